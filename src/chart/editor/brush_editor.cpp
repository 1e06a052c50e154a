/*
 * Builds the brush editor widget and its modal dialog. The editor shows the list of fills with
 * samples in the current brush colour, a colour button linked to the brush's Color property, and
 * an image button that loads a picture file or clears the brush's own picture. Pattern and image
 * changes go through the base editor's Write. ShowUnboundControls redraws the samples and
 * reselects the list entry from the brush's state, with the list's signals blocked while it does.
 */
#include "chart/editor/brush_editor.h"

#include "chart/editor/brush_patterns.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/style_buttons.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace kyr {
namespace {

constexpr QSize SampleSize(24, 16);
constexpr int VisibleRows = 10;

// Builds one "*.ext" pattern per format QImageReader supports, joins them with blanks, and puts
// them under the "Pictures" caption.
QString ImageFileFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Pictures (%1)").arg(patterns.join(u' '));
}

} // namespace

TBrushEditor::TBrushEditor(QWidget *parent)
    : TStyleEditor(parent)
    , m_patterns(new QListWidget(this))
    , m_color(new TButtonColor(QStringLiteral("&Color..."), this))
    , m_image(new QPushButton(this))
{
    m_patterns->setObjectName(QStringLiteral("PatternList"));
    m_patterns->setIconSize(SampleSize);
    for (int index = 0; index < BrushPatternCount; ++index)
        m_patterns->addItem(BrushPatternName(index));
    // Tall enough for ten rows without scrolling: one row's height times ten, plus the frame at
    // the top and bottom.
    m_patterns->setMinimumHeight(m_patterns->sizeHintForRow(0) * VisibleRows + 2 * m_patterns->frameWidth());
    m_color->setObjectName(QStringLiteral("ColorButton"));
    m_image->setObjectName(QStringLiteral("ImageButton"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_patterns, 0, 0, 3, 1);
    layout->addWidget(m_color, 0, 1);
    layout->addWidget(m_image, 1, 1);
    layout->setRowStretch(2, 1);

    connect(m_patterns, &QListWidget::currentRowChanged, this, &TBrushEditor::ChoosePattern);
    connect(m_color, &TButtonColor::Changed, this, &TBrushEditor::Changed);
    connect(m_image, &QPushButton::clicked, this, &TBrushEditor::ChooseOrClearImage);
    // Starts unbound, the state the header gives for a null brush.
    SetBrush(nullptr);
}

void TBrushEditor::SetBrush(TChartBrush *brush)
{
    m_brush = brush;
    // The colour button is linked by property name, so it writes Color without going through this
    // class.
    m_color->Link(brush, "Color");
    Follow(brush);
}

bool TBrushEditor::HasOwnImage() const
{
    // A brush has its own picture when BrushPatternOf matches none of the entries and gives -1. A
    // null brush has none.
    return m_brush && BrushPatternOf(*m_brush) < 0;
}

void TBrushEditor::ShowUnboundControls()
{
    // Without the block, setting the current row below would fire ChoosePattern and write the
    // shown entry back into the brush.
    const QSignalBlocker blocker(m_patterns);
    m_patterns->setEnabled(m_brush != nullptr);
    m_image->setEnabled(m_brush != nullptr);
    // The samples are drawn in the brush colour, or black without a brush, so they are redrawn on
    // every call.
    const TColor ink = m_brush ? m_brush->Color() : clBlack;
    for (int index = 0; index < BrushPatternCount; ++index)
        m_patterns->item(index)->setIcon(QPixmap::fromImage(BrushPatternSample(index, ink, SampleSize)));
    // A brush with its own picture gives -1 and selects no row, as a null brush does.
    m_patterns->setCurrentRow(m_brush ? BrushPatternOf(*m_brush) : -1);
    m_image->setText(HasOwnImage() ? QStringLiteral("Clea&r Image") : QStringLiteral("&Image..."));
}

void TBrushEditor::ChoosePattern(int index)
{
    // Row -1 arrives when the selection is cleared, for example for a brush with its own picture.
    // Nothing is written then.
    if (!m_brush || index < 0)
        return;
    Write([this, index] { ApplyBrushPattern(*m_brush, index); });
}

void TBrushEditor::ChooseOrClearImage()
{
    if (!m_brush)
        return;
    QImage image;
    // When the brush already has its own picture, the click clears it: `image` stays null and is
    // passed to SetImage as it is.
    if (!HasOwnImage()) {
        QFileDialog dialog(this, QStringLiteral("Open Picture"), QString(), ImageFileFilter());
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Cancel, or no file selected, leaves the brush untouched.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString file = dialog.selectedFiles().constFirst();
        QImageReader reader(file);
        image = reader.read();
        // An unreadable file is reported with the reader's reason, and the brush keeps its state.
        if (image.isNull()) {
            ReportEditorError(QStringLiteral("Cannot read the picture %1: %2").arg(file, reader.errorString()));
            return;
        }
    }
    Write([this, &image] {
        m_brush->SetImage(image);
        // A loaded picture also sets a solid style. Clearing the picture leaves the style as it
        // was.
        if (!image.isNull())
            m_brush->SetStyle(bsSolid);
    });
}

TBrushDialog::TBrushDialog(TChartBrush *brush, QWidget *parent)
    : TStyleDialog(QStringLiteral("Pattern Color Editor"), brush, std::make_unique<TChartBrush>(), parent)
    , m_editor(new TBrushEditor(this))
{
    m_editor->SetBrush(brush);
    SetEditor(m_editor);
}

bool EditChartBrush(QWidget *parent, TChartBrush *brush)
{
    return RunStyleDialog<TBrushDialog>(parent, brush);
}

} // namespace kyr
