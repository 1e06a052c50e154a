// The print preview dialog: margins typed and dragged, the printer list, printing, and the
// editor's "Print" page.
#include "preview_test_support.h"

#include "chart/print/chart_preview.h"
#include "chart/print/print_preview_registration.h"
#include "chart/print/printer_choice.h"

#include "chart/editor/chart_edit_form.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/editor_page_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kyr::test {
namespace {

// Together with the QGroupBox overload, this lets ChildWithText compare a button's text or a box's
// title through one template.
QString CaptionOf(const QAbstractButton &button)
{
    return button.text();
}

QString CaptionOf(const QGroupBox &box)
{
    return box.title();
}

// Searches all descendants, not only direct children, and returns the first whose caption matches
// exactly, including the & mnemonic; returns null when none matches.
template <typename Widget>
Widget *ChildWithText(const QWidget &parent, const QString &text)
{
    for (Widget *child : parent.findChildren<Widget *>())
        if (CaptionOf(*child) == text)
            return child;
    return nullptr;
}

// Margin spin boxes are told apart only by their tool tip naming the side, such as "Top" or
// "Left"; returns null if none matches.
QSpinBox *MarginEdit(const QWidget &dialog, const QString &side)
{
    for (QSpinBox *edit : dialog.findChildren<QSpinBox *>())
        if (edit->toolTip() == side)
            return edit;
    return nullptr;
}

class ChartPreviewTest : public testing::Test
{
protected:
    // AskPdfFileName returns pdfFile instead of asking the user, so clearing pdfFile acts as a
    // cancelled file dialog. Editor errors are collected in a list instead of being shown.
    ChartPreviewTest()
    {
        MakeLineChart(chart, {400, 250});
        chart.setObjectName(QStringLiteral("ctVoltage"));
        preview.AskPdfFileName = [this](QWidget *) { return pdfFile; };
        SetEditorErrorHandler([this](const QString &message) { errors.append(message); });
    }
    // Clears the handler, because its lambda captures this fixture and must not outlive it.
    ~ChartPreviewTest() override { SetEditorErrorHandler(nullptr); }

    QCheckBox &Proportional() const { return *ChildWithText<QCheckBox>(preview, QStringLiteral("Proport&ional")); }
    QPushButton &Button(const QString &text) const { return *ChildWithText<QPushButton>(preview, text); }

    TChart chart;
    TChartPreview preview;
    QTemporaryDir dir;
    // This initializer uses dir, so dir has to stay declared above pdfFile; members are
    // initialized in declaration order.
    QString pdfFile = dir.filePath(QStringLiteral("chart.pdf"));
    QStringList errors;
};

TEST_F(ChartPreviewTest, AMarginThatLeavesNoRoomWithItsOppositeIsRefused)
{
    // The margins are not proportional, and the bottom is 40. A top of 60 would leave 100% with no
    // height, so it is put back to 15; a top of 55 leaves 5% and is kept.
    chart.SetPrintProportional(false);
    chart.SetPrintMargins({15, 15, 15, 40});
    preview.SetChart(&chart);
    QSpinBox &top = *MarginEdit(preview, QStringLiteral("Top"));
    EXPECT_EQ(top.value(), 15);
    // Reset Margins stays disabled while the margins equal those the dialog opened with. After a
    // change, clicking it restores them and the spin box follows.
    EXPECT_FALSE(Button(QStringLiteral("Reset &Margins")).isEnabled());

    top.setValue(60);
    EXPECT_EQ(top.value(), 15);
    EXPECT_EQ(chart.PrintMargins().Top, 15);

    top.setValue(55);
    EXPECT_EQ(chart.PrintMargins(), (TChartMargins{15, 55, 15, 40}));
    EXPECT_TRUE(Button(QStringLiteral("Reset &Margins")).isEnabled());

    Button(QStringLiteral("Reset &Margins")).click();
    EXPECT_EQ(chart.PrintMargins(), (TChartMargins{15, 15, 15, 40}));
    EXPECT_EQ(top.value(), 15);
    EXPECT_FALSE(Button(QStringLiteral("Reset &Margins")).isEnabled());
}

TEST_F(ChartPreviewTest, TypingAMarginOrDraggingClearsProportional)
{
    preview.SetChart(&chart);
    EXPECT_TRUE(Proportional().isChecked());
    MarginEdit(preview, QStringLiteral("Left"))->setValue(20);
    EXPECT_FALSE(Proportional().isChecked());
    EXPECT_FALSE(chart.PrintProportional());

    // Checking Proportional again brings back the proportional margins, so the 20 typed on the
    // left becomes 15 again.
    Proportional().setChecked(true);
    EXPECT_TRUE(chart.PrintProportional());
    EXPECT_EQ(chart.PrintMargins().Left, 15) << "proportional margins again";

    // The dialog has to be shown so the panel paints and has a chart rectangle to drag from.
    preview.show();
    TChartPreviewPanel &panel = preview.PreviewPanel();
    SaveScreenshot(preview.grab().toImage(), QStringLiteral("kyr_preview_dialog_before_drag.png"));
    // Pulling the right edge 40 pixels inward widens the right margin above 15, and the Right spin
    // box shows the new value.
    Drag(panel, RightEdgeMiddle(panel), {RightEdgeMiddle(panel) - QPoint(40, 0)});
    EXPECT_FALSE(Proportional().isChecked());
    EXPECT_FALSE(chart.PrintProportional());
    EXPECT_EQ(MarginEdit(preview, QStringLiteral("Right"))->value(), chart.PrintMargins().Right);
    EXPECT_GT(chart.PrintMargins().Right, 15);
    SaveScreenshot(preview.grab().toImage(), QStringLiteral("kyr_preview_dialog_after_drag.png"));
}

TEST_F(ChartPreviewTest, DetailSetsTheShrinkPercent)
{
    preview.SetChart(&chart);
    // Every slider starts at 100. Setting 30 stores 30 - 100 = -70 as the shrink percent.
    for (QSlider *detail : preview.findChildren<QSlider *>()) {
        EXPECT_EQ(detail->value(), 100);
        detail->setValue(30);
    }
    EXPECT_EQ(chart.PrintShrinkPercent(), -70);
}

TEST_F(ChartPreviewTest, ThePdfFileIsAlwaysOfferedAndCurrentWithoutPrinters)
{
    preview.SetChart(&chart);
    // The PDF choice is the last entry whether or not the system has printers. The rest of the
    // test needs it to be the current entry, so it skips on machines with printers.
    const QComboBox &printers = *preview.findChild<QComboBox *>(QStringLiteral("Printers"));
    EXPECT_EQ(printers.itemText(printers.count() - 1), PdfFileChoice);
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    EXPECT_EQ(printers.currentText(), PdfFileChoice);
    EXPECT_TRUE(Button(QStringLiteral("&Print")).isEnabled());
    EXPECT_TRUE(Button(QStringLiteral("&Setup...")).isEnabled());

    // Print writes the file that AskPdfFileName returned; a PDF file starts with the bytes
    // "%PDF-".
    Button(QStringLiteral("&Print")).click();
    QFile pdf(pdfFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), "%PDF-");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ChartPreviewTest, CancellingTheFileNamePrintsNothing)
{
    preview.SetChart(&chart);
    // An empty name stops printing before any file is written, and no error is reported.
    pdfFile.clear();
    preview.PrintChart();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ChartPreviewTest, APagedChartOpensThePrintDialogWithItsPages)
{
    // Points 0..10 plus 11..24 make 25 points; at 10 per page that is 3 pages.
    auto *line = static_cast<TChartSeries *>(chart.SeriesList().At(0));
    for (int x = 11; x < 25; ++x)
        line->AddPoint(x, 5);
    chart.SetMaxPointsPerPage(10);
    ASSERT_EQ(chart.PageCount(), 3);
    preview.SetChart(&chart);

    int minPage = 0;
    int maxPage = 0;
    // PrintChart blocks in a modal print dialog. The zero-delay timer fires inside that dialog's
    // event loop, reads its page range and accepts it, and the captured locals outlive the call.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        minPage = dialog->minPage();
        maxPage = dialog->maxPage();
        dialog->accept();
    });
    preview.PrintChart();
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 3);
    EXPECT_EQ(chart.Page(), 1);
    // Accepting the dialog still prints into the file that AskPdfFileName gave.
    EXPECT_TRUE(QFile::exists(pdfFile));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ChartPreviewTest, AFailedPrintIsReportedAndTheDialogStaysOpen)
{
    // A throw from drawing reaches the editor error handler with its message, and the dialog is
    // not closed. The handler is cleared at the end so later drawing of this chart does not throw.
    chart.OnAfterDraw = [](TCustomAxisPanel &) { throw std::runtime_error("Out of paper"); };
    preview.SetChart(&chart);
    preview.show();
    preview.PrintChart();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Out of paper")});
    EXPECT_TRUE(preview.isVisible());
    chart.OnAfterDraw = nullptr;
}

TEST_F(ChartPreviewTest, WithoutAChartOnlyThePrinterCanBeChosen)
{
    // Before SetChart is called, printing, Proportional and the detail slider are all disabled.
    EXPECT_FALSE(Button(QStringLiteral("&Print")).isEnabled());
    EXPECT_FALSE(Proportional().isEnabled());
    EXPECT_FALSE(preview.findChild<QSlider *>()->isEnabled());
}

TEST(ChartPreviewPageTest, TheEditorPageHidesMarginsResetAndClose)
{
    TChart chart;
    MakeLineChart(chart, {400, 250});
    // As an editor page, the preview hides Close, Reset Margins and the margins group, and keeps
    // Print visible.
    TChartPreview page(nullptr, TChartPreview::TPreviewEmbedding::EditorPage);
    page.SetChart(&chart);
    page.show();
    EXPECT_FALSE(page.isWindow() && page.parent());
    EXPECT_FALSE(ChildWithText<QPushButton>(page, QStringLiteral("Close"))->isVisible());
    EXPECT_FALSE(ChildWithText<QPushButton>(page, QStringLiteral("Reset &Margins"))->isVisible());
    EXPECT_FALSE(ChildWithText<QGroupBox>(page, QStringLiteral("Margins (%)"))->isVisible());
    EXPECT_TRUE(ChildWithText<QPushButton>(page, QStringLiteral("&Print"))->isVisible());
}

// The editor shows the preview as its "Print" page, and "Print &Preview..." opens the dialog.
TEST(ChartPreviewPageTest, TheEditorGetsItsPrintPageAndPreviewButton)
{
    TChart chart;
    MakeLineChart(chart, {400, 250});
    // Registers both the editor's Print page and the preview opener; the two calls at the end undo
    // them for other tests.
    RegisterPrintPreview();
    {
        TChartEditForm form(chart);
        form.show();
        auto &mainPages = *form.findChild<QTabWidget *>(QStringLiteral("MainPage"));
        // Selects the Print tab so its page is shown; exactly one preview then exists, and it
        // draws the edited chart.
        for (int i = 0; i < mainPages.count(); ++i)
            if (mainPages.tabText(i) == QStringLiteral("Print"))
                mainPages.setCurrentIndex(i);
        const QList<TChartPreview *> pages = form.findChildren<TChartPreview *>();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages.front()->PreviewPanel().Panel(), &chart);
    }
    TChartEditForm editor(chart);
    editor.show();
    QPushButton *previewButton = ChildWithText<QPushButton>(editor, QStringLiteral("Print &Preview..."));
    ASSERT_NE(previewButton, nullptr);
    ASSERT_TRUE(previewButton->isEnabled());
    TChartPreviewPanel *shown = nullptr;
    // The button opens the preview modally, so the same zero-delay timer checks it and accepts it.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TChartPreview *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = &dialog->PreviewPanel();
        EXPECT_EQ(shown->Panel(), &chart);
        dialog->accept();
    });
    previewButton->click();
    // A non-null pointer proves the timer found a TChartPreview as the active modal widget.
    EXPECT_NE(shown, nullptr);
    RegisterEditorPage(cetPrintPreview, nullptr);
    SetPrintPreviewOpener(nullptr);
}

TEST(ChartPreviewSizeTest, TheDialogIsDesignedAt543By379)
{
    TChartPreview preview;
    EXPECT_EQ(preview.size(), QSize(543, 379));
    SaveScreenshot(preview.grab().toImage(), QStringLiteral("kyr_preview_dialog_empty.png"));
}

} // namespace
} // namespace kyr::test
