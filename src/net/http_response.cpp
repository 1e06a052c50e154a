/*
 * Stores the status line and the raw header lines of one response. It answers header lookups by
 * scanning the lines on each call. The status code is parsed once, when the status line is set.
 * Clear returns the object to an empty state with code -1, so the same object can be reused for
 * the next response.
 */
#include "net/http_response.h"

#include <limits>
#include <utility>

namespace kyr {
namespace {

bool IsContinuation(const QByteArray &line)
{
    // A line that starts with a space or a tab continues the previous header, as in obsolete HTTP
    // line folding.
    return line.startsWith(' ') || line.startsWith('\t');
}

bool IsDecimal(QByteArrayView digits)
{
    if (digits.isEmpty())
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Decimal digits with an optional sign; saturates instead of overflowing.
std::optional<qint64> ParseDecimal(QByteArrayView text)
{
    bool negative = false;
    if (text.startsWith('+') || text.startsWith('-')) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    if (!IsDecimal(text))
        return std::nullopt;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const char c : text) {
        const int digit = c - '0';
        // The check comes before the multiply, so the value stops at the maximum: twenty nines
        // give 9223372036854775807 rather than wrapping.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    // Negating the saturated maximum is defined, so "-99999999999999999999" yields
    // -9223372036854775807.
    return negative ? -value : value;
}

int ParseStatusCode(const QByteArray &statusLine)
{
    const qsizetype space = statusLine.indexOf(' ');
    if (space < 0)
        return -1;
    // "HTTP/1.1 200 OK" gives "200": the text after the first space is trimmed and the reason
    // phrase is cut off at the next space.
    QByteArray code = statusLine.sliced(space + 1).trimmed();
    if (const qsizetype end = code.indexOf(' '); end >= 0)
        code.truncate(end);
    // At most nine digits keeps toInt within int. A longer code makes the status -1.
    if (!IsDecimal(code) || code.size() > 9)
        return -1;
    return code.toInt();
}

bool SaysClose(const std::optional<QByteArray> &value)
{
    return value && value->compare("close", Qt::CaseInsensitive) == 0;
}

} // namespace

void THttpResponse::Clear()
{
    m_statusLine.clear();
    m_statusCode = -1;
    m_headerLines.clear();
}

void THttpResponse::SetStatusLine(QByteArray line)
{
    m_statusLine = std::move(line);
    m_statusCode = ParseStatusCode(m_statusLine);
}

void THttpResponse::AddHeaderLine(QByteArray line)
{
    m_headerLines.append(std::move(line));
}

std::optional<QByteArray> THttpResponse::Header(QByteArrayView name) const
{
    for (qsizetype i = 0; i < m_headerLines.size(); ++i) {
        const QByteArray &line = m_headerLines[i];
        const qsizetype colon = line.indexOf(':');
        // Continuation lines are skipped here, so a folded value that contains a colon is not
        // taken for a header of its own.
        if (IsContinuation(line) || colon < 0 || line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray value = line.sliced(colon + 1).trimmed();
        // The shared index moves past the continuations and stops at the first line not starting
        // with a space or a tab: "X: a" followed by " b" gives "a b".
        for (++i; i < m_headerLines.size() && IsContinuation(m_headerLines[i]); ++i)
            value += ' ' + m_headerLines[i].trimmed();
        return value;
    }
    return std::nullopt;
}

qint64 THttpResponse::ContentLength() const
{
    const std::optional<QByteArray> value = Header("Content-Length");
    return value ? ParseDecimal(*value).value_or(-1) : -1;
}

bool THttpResponse::AsksToClose() const
{
    return SaysClose(Header("Connection")) || SaysClose(Header("Proxy-Connection"));
}

} // namespace kyr
