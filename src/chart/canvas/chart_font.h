/*
 * Declares a text style in which name, size, character set, colour, style flags and spacing are
 * plain values, while the outline pen and drop shadow are owned sub-objects. Those sub-objects are
 * built with the font as their owner, so their changes repaint through it. Each setter goes
 * through Change, which repaints only when the value really differs. OutLine and Shadow are never
 * swapped for other objects; their setters copy values into the existing ones.
 */
#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/chart_shadow.h"
#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"

#include <QString>

#include <memory>

namespace kyr {

// A text style: the typeface with its size in points, colour and style, extra pixels between
// characters, an outline pen (hidden by default) and a drop shadow.
class TChartFont : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(kyr::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(kyr::canvas_enums::TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(int InterCharSize READ InterCharSize WRITE SetInterCharSize)
    Q_PROPERTY(kyr::TChartPen *OutLine READ OutLine WRITE SetOutLine)
    Q_PROPERTY(kyr::TChartShadow *Shadow READ Shadow WRITE SetShadow)

public:
    static constexpr const char *DefaultName = "Arial";
    static constexpr int DefaultSize = 8;
    // The platform's default character set.
    static constexpr int DefaultCharset = 1;

    explicit TChartFont(TChartRepaintTarget *owner = nullptr);
    ~TChartFont() override;

    QString Name() const { return m_name; }
    void SetName(const QString &value) { Change(m_name, value); }
    int Size() const { return m_size; }
    void SetSize(int value) { Change(m_size, value); }
    int Charset() const { return m_charset; }
    void SetCharset(int value) { Change(m_charset, value); }
    TColor Color() const { return m_color; }
    void SetColor(TColor value) { Change(m_color, value); }
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles value) { Change(m_style, value); }
    int InterCharSize() const { return m_interCharSize; }
    void SetInterCharSize(int value) { Change(m_interCharSize, value); }
    TChartPen *OutLine() const { return m_outLine.get(); }
    void SetOutLine(const TChartPen *value);
    TChartShadow *Shadow() const { return m_shadow.get(); }
    void SetShadow(const TChartShadow *value);

private:
    // Converted from the Latin-1 constant each time a font is built.
    QString m_name = QString::fromLatin1(DefaultName);
    int m_size = DefaultSize;
    int m_charset = DefaultCharset;
    TColor m_color = clBlack;
    TFontStyles m_style;
    // At 0, no extra space is added between characters.
    int m_interCharSize = 0;
    // Held as the hidden-pen variant, but OutLine() hands it out as a plain TChartPen, and
    // SetOutLine copies from any TChartPen.
    std::unique_ptr<TChartHiddenPen> m_outLine;
    std::unique_ptr<TChartShadow> m_shadow;
};

} // namespace kyr
