#pragma once

#include "chart/export/chart_export_format.h"

#include <QImage>

namespace kyr {

// The colour depths of the "&Colors:" list, in its order.
enum class TBMPColors { Default, Bits1, Bits4, Bits8, Bits15, Bits16, Bits24, Bits32 };

// Bitmap files, at the colour depth the options choose ("Default" is the screen's true colour).
class TBMPExportFormat : public TChartExportFormat
{
public:
    QString Description() const override { return QStringLiteral("as &Bitmap"); }
    QStringList FileFilters() const override { return {QStringLiteral("Bitmaps (*.bmp)")}; }
    QString FileExtension() const override { return QStringLiteral("bmp"); }

    TBMPColors Colors() const { return m_colors; }
    void SetColors(TBMPColors colors) { m_colors = colors; }
    bool Monochrome() const { return m_monochrome; }
    void SetMonochrome(bool on) { m_monochrome = on; }
    // The image format the options stand for.
    QImage::Format ImageFormat() const;

    // The picture at the chosen depth.
    QImage Bitmap(TChart &chart, QSize size) const;

protected:
    QWidget *CreateOptions(QWidget *parent) override;
    QByteArray Encode(TChart &chart, QSize size) override;
    void FillMimeData(QMimeData &data, TChart &chart, QSize size) override;

private:
    TBMPColors m_colors = TBMPColors::Default;
    bool m_monochrome = false;
};

// PNG files, in true colour.
class TPNGExportFormat : public TChartExportFormat
{
public:
    QString Description() const override { return QStringLiteral("as &PNG"); }
    QStringList FileFilters() const override { return {QStringLiteral("PNG pictures (*.png)")}; }
    QString FileExtension() const override { return QStringLiteral("png"); }

protected:
    QByteArray Encode(TChart &chart, QSize size) override;
    void FillMimeData(QMimeData &data, TChart &chart, QSize size) override;
};

} // namespace kyr
