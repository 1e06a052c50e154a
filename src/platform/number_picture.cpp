/*
 * Formats a double by a picture of up to three sections. FormatFloat splits the picture at
 * unquoted semicolons and picks a section by the value's sign. It then reads that section twice
 * with the same tokenizer: AnalyzeSection collects the layout, RoundForSection rounds the digits
 * to it, and SectionWriter walks the tokens again to write digits, separators, exponent and text.
 * Both passes must tokenize alike, so each tells NextToken whether an exponent has been seen.
 */
#include "platform/number_picture.h"

#include "platform/decimal_digits.h"
#include "platform/general_number.h"
#include "platform/text_append.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kyr {
namespace {

// Digits taken from the double before any section rounding, and the precision of the general
// format fallback.
constexpr int kGeneralDigits = 15;
constexpr double kLargestFixedValue = 1e18;
constexpr int kMaxExponentDigits = 4;
constexpr int kThousandsGroup = 3;

enum class TokenKind { Literal, Quoted, Zero, Hash, Point, Comma, Exponent };

struct Token
{
    TokenKind kind = TokenKind::Literal;
    QStringView text; // Literal, Quoted: what prints
    QChar exponentLetter; // Exponent: "E" or "e"
    bool alwaysSigned = false; // Exponent: "E+" rather than "E-"
    int exponentDigits = 0; // Exponent: minimum digits
};

// Only an 'E' with a sign after it starts an exponent; a bare 'E' prints as text.
bool IsExponentAt(QStringView section, qsizetype at)
{
    const QChar c = section[at];
    return (c == u'E' || c == u'e') && at + 1 < section.size() && (section[at + 1] == u'+' || section[at + 1] == u'-');
}

// Reads the token at `at` and advances it. Placeholders, points and commas
// mean something only before the exponent; after it they are plain text.
Token NextToken(QStringView section, qsizetype &at, bool exponentSeen)
{
    Token token;
    const QChar c = section[at];
    if (c == u'"' || c == u'\'') {
        const qsizetype close = section.indexOf(c, at + 1);
        const qsizetype end = close < 0 ? section.size() : close;
        token.kind = TokenKind::Quoted;
        token.text = section.sliced(at + 1, end - at - 1);
        at = close < 0 ? section.size() : close + 1;
        return token;
    }
    if (!exponentSeen) {
        switch (c.unicode()) {
        case u'0':
            token.kind = TokenKind::Zero;
            ++at;
            return token;
        case u'#':
            token.kind = TokenKind::Hash;
            ++at;
            return token;
        case u'.':
            token.kind = TokenKind::Point;
            ++at;
            return token;
        case u',':
            token.kind = TokenKind::Comma;
            ++at;
            return token;
        default:
            break;
        }
        if (IsExponentAt(section, at)) {
            token.kind = TokenKind::Exponent;
            token.exponentLetter = c;
            token.alwaysSigned = section[at + 1] == u'+';
            at += 2;
            // The zeros after the sign give the minimum width: "E+000" gives three.
            while (at < section.size() && section[at] == u'0') {
                ++token.exponentDigits;
                ++at;
            }
            return token;
        }
    }
    // Any other character, or a placeholder after the exponent, becomes a one-character literal.
    token.text = section.sliced(at, 1);
    ++at;
    return token;
}

// What a section asks for, read before any digit is written.
struct SectionLayout
{
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int minFractionDigits = 0;
    bool grouping = false;
    bool scientific = false;

    bool HasPlaceholders() const { return integerPlaceholders + fractionPlaceholders > 0; }
};

SectionLayout AnalyzeSection(QStringView section)
{
    SectionLayout layout;
    bool pointSeen = false;
    int firstIntegerZero = -1;
    for (qsizetype at = 0; at < section.size();) {
        // Passing layout.scientific as exponentSeen makes placeholders after the first exponent
        // literal, as Write does.
        const Token token = NextToken(section, at, layout.scientific);
        switch (token.kind) {
        case TokenKind::Zero:
        case TokenKind::Hash:
            if (pointSeen) {
                ++layout.fractionPlaceholders;
                // The fraction minimum reaches the last '0': in ".0#0#" it is 3, so the '#'
                // between the zeros always prints.
                if (token.kind == TokenKind::Zero)
                    layout.minFractionDigits = layout.fractionPlaceholders;
            } else {
                if (token.kind == TokenKind::Zero && firstIntegerZero < 0)
                    firstIntegerZero = layout.integerPlaceholders;
                ++layout.integerPlaceholders;
            }
            break;
        case TokenKind::Point:
            pointSeen = true;
            break;
        case TokenKind::Comma:
            // Only a comma before the point turns grouping on; one after it the writer prints as
            // text.
            layout.grouping = layout.grouping || !pointSeen;
            break;
        case TokenKind::Exponent:
            layout.scientific = true;
            break;
        default:
            break;
        }
    }
    // Every integer position from the first '0' to the point prints: "#0#" gives a minimum of 2.
    if (firstIntegerZero >= 0)
        layout.minIntegerDigits = layout.integerPlaceholders - firstIntegerZero;
    return layout;
}

// The rounded digits of |value| as the section shows them; for scientific
// sections the exponent moves so the mantissa fills the integer positions.
struct ShownNumber
{
    DecimalDigits digits;
    int exponent = 0; // scientific sections only
};

ShownNumber RoundForSection(double value, const SectionLayout &layout)
{
    ShownNumber shown;
    shown.digits = ToDecimalDigits(value, kGeneralDigits);
    // The sign is dropped here; FormatFloat shows it by its choice of section or by a leading '-'.
    shown.digits.negative = false;
    if (!layout.scientific) {
        // Fixed sections round at the last fraction placeholder: 2.345 at "0.##" becomes 2.35.
        RoundToPower(shown.digits, -layout.fractionPlaceholders);
        return shown;
    }
    // 12345 at "00.0E+0" keeps 3 digits, 123 with exponent 4; shown.exponent is 4 - 2 + 1 = 3 and
    // digits.exponent becomes 1, printing 12.3E+3.
    RoundToSignificant(shown.digits, std::max(layout.integerPlaceholders + layout.fractionPlaceholders, 1));
    if (!shown.digits.IsZero()) {
        shown.exponent = shown.digits.exponent - std::max(layout.integerPlaceholders, 1) + 1;
        shown.digits.exponent -= shown.exponent;
    }
    return shown;
}

class SectionWriter
{
public:
    SectionWriter(QString &out, const SectionLayout &layout, const ShownNumber &shown, const FormatSettings &settings)
        : m_out(out)
        , m_layout(layout)
        , m_shown(shown)
        , m_settings(settings)
    {
        const DecimalDigits &digits = shown.digits;
        // A zero has no integer digits of its own, only the minIntegerDigits padding, so 0.5 at
        // "#.##" prints ".5".
        m_integerDigits = std::max(digits.IsZero() ? 0 : digits.exponent + 1, layout.minIntegerDigits);
        m_fractionDigits = layout.minFractionDigits;
        // Fraction digits extend past the minimum to the last nonzero digit within the
        // placeholders: 1.5 at "0.###" shows one.
        for (int place = layout.fractionPlaceholders; place > m_fractionDigits; --place) {
            if (digits.DigitAt(-place) != 0) {
                m_fractionDigits = place;
                break;
            }
        }
    }

    void Write(QStringView section);

private:
    void WriteIntegerPlaceholder();
    void WriteIntegerDigit(int power);
    void WriteExponent(const Token &token);

    QString &m_out;
    const SectionLayout &m_layout;
    const ShownNumber &m_shown;
    const FormatSettings &m_settings;
    int m_integerDigits = 0; // digits before the separator, padding included
    int m_fractionDigits = 0; // digits after it
    int m_integerSeen = 0;
    int m_fractionSeen = 0;
    bool m_pointSeen = false;
};

void SectionWriter::Write(QStringView section)
{
    bool exponentSeen = false;
    for (qsizetype at = 0; at < section.size();) {
        const Token token = NextToken(section, at, exponentSeen);
        switch (token.kind) {
        case TokenKind::Zero:
        case TokenKind::Hash:
            if (!m_pointSeen) {
                WriteIntegerPlaceholder();
            } else if (++m_fractionSeen <= m_fractionDigits) {
                m_out += QLatin1Char(static_cast<char>('0' + m_shown.digits.DigitAt(-m_fractionSeen)));
            }
            break;
        case TokenKind::Point:
            if (m_pointSeen) {
                m_out += u'.';
            } else {
                m_pointSeen = true;
                if (m_integerSeen == 0) { // ".##": the integer digits go before the point
                    // Reached only when the section has no integer placeholders, since all of them
                    // come before the first point.
                    for (int power = m_integerDigits - 1; power >= 0; --power)
                        WriteIntegerDigit(power);
                }
                // The separator is left out when no fraction digit follows: 3 at "0.##" is "3".
                if (m_fractionDigits > 0)
                    m_out += m_settings.decimalSeparator;
            }
            break;
        case TokenKind::Comma:
            if (m_pointSeen)
                m_out += u',';
            break;
        case TokenKind::Exponent:
            exponentSeen = true;
            WriteExponent(token);
            break;
        case TokenKind::Literal:
        case TokenKind::Quoted:
            m_out += token.text;
            break;
        }
    }
}

// The first integer placeholder also takes the digits that have no
// placeholder of their own; each later one stands for one power of ten.
void SectionWriter::WriteIntegerPlaceholder()
{
    // Powers count down from the leftmost placeholder. 12345 at "#,##0": the first placeholder has
    // power 3, writes the extra digit at power 4, then its own; the rest write powers 2 to 0,
    // giving "12,345".
    const int power = m_layout.integerPlaceholders - 1 - m_integerSeen;
    ++m_integerSeen;
    if (m_integerSeen == 1) {
        for (int extra = m_integerDigits - 1; extra > power; --extra)
            WriteIntegerDigit(extra);
    }
    // Placeholders above the shown digits print nothing: 5 at "#,##0" writes only power 0.
    if (power < m_integerDigits)
        WriteIntegerDigit(power);
}

void SectionWriter::WriteIntegerDigit(int power)
{
    m_out += QLatin1Char(static_cast<char>('0' + m_shown.digits.DigitAt(power)));
    // The separator follows digits at powers 3, 6 and so on, so it falls between groups and never
    // after the units digit.
    if (m_layout.grouping && power > 0 && power % kThousandsGroup == 0 && !m_settings.thousandsSeparator.isNull())
        m_out += m_settings.thousandsSeparator;
}

void SectionWriter::WriteExponent(const Token &token)
{
    m_out += token.exponentLetter;
    // The '-' comes from the value whatever the token; '+' only from "E+".
    if (m_shown.exponent < 0)
        m_out += u'-';
    else if (token.alwaysSigned)
        m_out += u'+';
    AppendDecimal(m_out, std::abs(m_shown.exponent), std::clamp(token.exponentDigits, 1, kMaxExponentDigits));
}

struct Sections
{
    std::array<QStringView, 3> text;
    int count = 0;

    // A missing or empty section falls back to the first.
    QStringView Get(int index) const { return index < count && !text[index].isEmpty() ? text[index] : text[0]; }
    bool Has(int index) const { return index < count && !text[index].isEmpty(); }
};

Sections SplitSections(QStringView picture)
{
    Sections sections;
    qsizetype start = 0;
    QChar quote;
    // The loop runs one past the end to close the last section; semicolons inside quotes do not
    // split.
    for (qsizetype at = 0; at <= picture.size(); ++at) {
        if (at < picture.size() && !quote.isNull()) {
            if (picture[at] == quote)
                quote = QChar();
        } else if (at < picture.size() && (picture[at] == u'"' || picture[at] == u'\'')) {
            quote = picture[at];
        } else if (at == picture.size() || picture[at] == u';') {
            sections.text[sections.count++] = picture.sliced(start, at - start);
            start = at + 1;
            if (sections.count == static_cast<int>(sections.text.size()))
                break;
        }
    }
    return sections;
}

} // namespace

QString FormatFloat(QStringView picture, double value, const FormatSettings &settings)
{
    const Sections sections = SplitSections(picture);
    // A picture starting with ';' also has an empty first section and takes the general format.
    if (!std::isfinite(value) || sections.text[0].isEmpty() || std::fabs(value) >= kLargestFixedValue)
        return FloatToStrGeneral(value, kGeneralDigits, settings);

    constexpr int kPositive = 0, kNegative = 1, kZero = 2;
    // -0.0 compares equal to zero and takes the zero section.
    int index = value > 0 ? kPositive : value < 0 ? kNegative : kZero;
    QStringView section = sections.Get(index);
    SectionLayout layout = AnalyzeSection(section);
    ShownNumber shown = RoundForSection(value, layout);
    // A nonzero value that rounds to zero is formatted again as 0.0 with the zero section's
    // layout: -0.0004 at "0.00" gives "0.00" without a sign.
    if (shown.digits.IsZero() && index != kZero) {
        index = kZero;
        section = sections.Get(kZero);
        layout = AnalyzeSection(section);
        shown = RoundForSection(0.0, layout);
    }
    // The '-' is added only when a negative value fell back to the first section and that section
    // shows digits; an explicit negative section gets none.
    const bool minusSign = index == kNegative && !sections.Has(kNegative) && layout.HasPlaceholders();

    QString text;
    text.reserve(section.size() + 24);
    if (minusSign)
        text += u'-';
    SectionWriter(text, layout, shown, settings).Write(section);
    return text;
}

} // namespace kyr
