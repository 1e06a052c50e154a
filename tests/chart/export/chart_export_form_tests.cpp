// The export form: its enable rules, the aspect ratio, the delimiter, the file size, the save
// dialogs, the clipboard, and mail through a stand-in xdg-email.

#include "export_test_support.h"

#include "chart/editor/chart_edit_form.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/export/chart_export_form.h"
#include "chart/export/export_registration.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Walks every child of the form of the requested type and returns the first whose text equals
// `text` exactly, mnemonic ampersand included. Only buttons and labels are compared, so for any
// other widget type the loop matches nothing and the result is null.
template <typename Widget>
Widget *Find(const QWidget &form, const QString &text)
{
    for (Widget *widget : form.findChildren<Widget *>()) {
        if constexpr (std::is_base_of_v<QAbstractButton, Widget> || std::is_same_v<Widget, QLabel>) {
            if (widget->text() == text)
                return widget;
        }
    }
    return nullptr;
}

// Looks a push button up by its exact caption. A missing button is recorded as a non-fatal failure
// that names the caption, so a renamed button shows up in the test output.
QPushButton &Button(const QWidget &form, const char *text)
{
    QPushButton *button = Find<QPushButton>(form, QString::fromUtf8(text));
    EXPECT_NE(button, nullptr) << text;
    return *button;
}

// Finds a check box by its exact caption, ampersand included, the same way Button does, but
// without the failure message.
QCheckBox &Check(const QWidget &form, const char *text)
{
    return *Find<QCheckBox>(form, QString::fromUtf8(text));
}

// The combo box a label names.
QComboBox &Combo(const QWidget &form, const char *label)
{
    // Reaches the combo box through the label's buddy, so this works only while the form pairs
    // that label with its combo box. qobject_cast gives null if the buddy is some other widget.
    return *qobject_cast<QComboBox *>(Find<QLabel>(form, QString::fromUtf8(label))->buddy());
}

// Same lookup as Combo, through the label's buddy, for spin boxes.
QSpinBox &Spin(const QWidget &form, const char *label)
{
    return *qobject_cast<QSpinBox *>(Find<QLabel>(form, QString::fromUtf8(label))->buddy());
}

// Each test starts with the chart export registered, the two-series fixture chart sized 400 by
// 200, and editor errors collected in `errors` instead of shown. The destructor undoes both hooks.
class ExportFormTest : public testing::Test
{
protected:
    ExportFormTest()
    {
        RegisterChartExport();
        // The 400 by 200 size is what the aspect-ratio test starts from and what the copied
        // picture is checked against.
        fixture.chart.resize(400, 200);
        // The handler captures `this`, so it has to be cleared in the destructor before `errors`
        // goes away.
        SetEditorErrorHandler([this](const QString &message) { errors.append(message); });
    }
    ~ExportFormTest() override
    {
        // Both the error handler and the save dialog runner hold captures of objects local to this
        // test, so they are reset before those objects are destroyed.
        SetEditorErrorHandler({});
        SetSaveDialogRunner({});
    }

    // Switches the form's first tab widget by index. The tests use 0 for the picture page, 1 for
    // the native chart file and 2 for data.
    void ShowPage(TChartExportForm &form, int page) { form.findChild<QTabWidget *>()->setCurrentIndex(page); }

    // The shared chart with the series "Kyr "A" & B" and "Volt".
    test::DataFixture fixture;
    // Editor error messages in the order they arrived; comparing against an empty list proves a
    // step raised none.
    QStringList errors;
};

// ---- Enable rules and controls -------------------------------------------------------------------

TEST_F(ExportFormTest, ButtonsFollowThePageAndTheDataFormat)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    // One row per case: tab index, Format combo index, and whether Copy and Save should be
    // enabled. On the data page, formats 0 to 2 allow Copy and format 3 does not. The native page
    // never allows Copy. Save is on in every row.
    struct Row
    {
        int page;
        int dataFormat;
        bool copy;
        bool save;
    };
    for (const Row &row : {Row{0, 0, true, true}, Row{1, 0, false, true}, Row{2, 0, true, true}, Row{2, 1, true, true},
                           Row{2, 2, true, true}, Row{2, 3, false, true}}) {
        ShowPage(form, row.page);
        Combo(form, "&Format:").setCurrentIndex(row.dataFormat);
        EXPECT_EQ(Button(form, "&Copy").isEnabled(), row.copy) << row.page << row.dataFormat;
        EXPECT_EQ(Button(form, "&Save...").isEnabled(), row.save) << row.page << row.dataFormat;
    }
}

TEST_F(ExportFormTest, DataPageWithoutSeriesOffersNoCopy)
{
    // A chart without series gives the data page nothing to write, so both Copy and Save go off.
    TChart empty;
    TChartExportForm form(&empty, TExportFormPlacement::Standalone);
    ShowPage(form, 2);
    EXPECT_FALSE(Button(form, "&Copy").isEnabled());
    EXPECT_FALSE(Button(form, "&Save...").isEnabled());
}

TEST_F(ExportFormTest, DelimiterAndHeaderFollowTheFormat)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    QComboBox &delimiter = Combo(form, "&Delimiter:");
    // The first line edit of the form, taken here as the field for a custom delimiter.
    QLineEdit &custom = *form.findChild<QLineEdit *>();
    // Tab is the default delimiter. The custom field is enabled only while the delimiter combo is
    // on entry 4.
    EXPECT_EQ(delimiter.currentText(), QStringLiteral("Tab"));
    EXPECT_TRUE(delimiter.isEnabled());
    EXPECT_FALSE(custom.isEnabled());
    delimiter.setCurrentIndex(4);
    EXPECT_TRUE(custom.isEnabled());
    // Format entry 1 turns off the delimiter, the custom field and the header check. Entry 2 turns
    // the header check back on.
    Combo(form, "&Format:").setCurrentIndex(1);
    EXPECT_FALSE(delimiter.isEnabled());
    EXPECT_FALSE(custom.isEnabled());
    EXPECT_FALSE(Check(form, "&Header").isEnabled());
    Combo(form, "&Format:").setCurrentIndex(2);
    EXPECT_TRUE(Check(form, "&Header").isEnabled());
}

TEST_F(ExportFormTest, KeepingTheAspectRatioRoundsTheOtherSide)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    QSpinBox &width = Spin(form, "&Width:");
    QSpinBox &height = Spin(form, "&Height:");
    EXPECT_EQ(width.value(), 400);
    EXPECT_EQ(height.value(), 200);
    // The ratio is 2:1 from the fixture's 400 by 200, so doubling the width doubles the height.
    width.setValue(800);
    EXPECT_EQ(height.value(), 400);
    height.setValue(101);
    EXPECT_EQ(width.value(), 202);
    // 333 / 2 is 166.5 and the height becomes 167, so the other side is rounded, not cut.
    width.setValue(333);
    EXPECT_EQ(height.value(), 167);
    // With the ratio released, the width changes and the height keeps its last value of 167.
    Check(form, "&Keep aspect ratio").setChecked(false);
    width.setValue(100);
    EXPECT_EQ(height.value(), 167);
}

TEST_F(ExportFormTest, FileSizeIsTheNativeFileInMemory)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    QLabel &size = *form.findChild<QLabel *>(QStringLiteral("LSize"));
    // LSize shows "?" until the File size check is on. The size is then the byte count of the
    // native chart file built in memory.
    EXPECT_EQ(size.text(), QStringLiteral("?"));
    Check(form, "&File size:").setChecked(true);
    EXPECT_EQ(size.text(),
              QStringLiteral("%1 bytes").arg(ChartFileBytes(fixture.chart, TChartFileContent::WithPoints).size()));
    // Leaving out the series data switches the count to the look-only file. Unchecking File size
    // goes back to "?".
    Check(form, "&Include Series data").setChecked(false);
    EXPECT_EQ(size.text(),
              QStringLiteral("%1 bytes").arg(ChartFileBytes(fixture.chart, TChartFileContent::LookOnly).size()));
    Check(form, "&File size:").setChecked(false);
    EXPECT_EQ(size.text(), QStringLiteral("?"));
}

TEST_F(ExportFormTest, AsAnEditorPageTheCloseButtonIsHidden)
{
    // The export page has to be registered for the editor's export tab; RegisterChartExport in the
    // fixture does that.
    const TEditorPageFactory factory = RegisteredEditorPage(cetExport);
    ASSERT_TRUE(factory);
    TChartExportForm standalone(&fixture.chart, TExportFormPlacement::Standalone);
    standalone.show();
    EXPECT_TRUE(Button(standalone, "Close").isVisible());
    TChartExportForm page(&fixture.chart, TExportFormPlacement::EditorPage);
    page.show();
    // The same form class hides its Close button when placed as an editor page, and shows it when
    // standalone.
    EXPECT_FALSE(Button(page, "Close").isVisible());
    EXPECT_FALSE(page.isWindow() && page.parentWidget());
}

TEST_F(ExportFormTest, TheExportPageFitsTheEditorInTheWindowFont)
{
    QWidget window;
    // A small 8-point window font. The page's minimum size hint must still fit inside its parent
    // in both width and height.
    window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    TChartEditForm editor(fixture.chart, &window);
    editor.show();
    ASSERT_TRUE(editor.ShowTab(cetExport));
    QWidget *page = editor.PageForm(cetExport);
    ASSERT_NE(page, nullptr);
    EXPECT_LE(page->minimumSizeHint().width(), page->parentWidget()->width());
    EXPECT_LE(page->minimumSizeHint().height(), page->parentWidget()->height());
    EXPECT_FALSE(Button(*page, "Close").isVisible());
}

// ---- Clipboard -----------------------------------------------------------------------------------

TEST_F(ExportFormTest, CustomDelimiterLeftEmptyCopiesBlanks)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    ShowPage(form, 2);
    // Series entry 2 with the custom delimiter left empty and the point index on. The expected
    // text below holds the Volt series alone.
    Combo(form, "Se&ries:").setCurrentIndex(2);
    Combo(form, "&Delimiter:").setCurrentIndex(4);
    Check(form, "Point &Index").setChecked(true);
    Button(form, "&Copy").click();
    // An empty custom delimiter comes out as a single space between fields, rows end in CR LF, and
    // the text ends with an empty line. 1/3 is written with 15 significant digits.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Index Volt\r\n0 0.333333333333333\r\n1 2.5\r\n\r\n"));
    EXPECT_EQ(errors, QStringList());
}

TEST_F(ExportFormTest, CopyingTheVectorPicturePutsSvgAndAnImage)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    // Switches the picture to its vector kind. The clipboard then carries SVG data with an svg
    // element and a raster image the size of the chart.
    Find<QAbstractButton>(form, QStringLiteral("as &Metafile"))->click();
    Button(form, "&Copy").click();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(400, 200));
}

// ---- Save dialogs --------------------------------------------------------------------------------

struct DialogLook
{
    // The filter list, preselected filter and default suffix as the form set them up before the
    // dialog answered.
    QStringList filters;
    QString selected;
    QString suffix;
    // True unless the form set DontConfirmOverwrite.
    bool confirmsOverwrite = false;
    // The first selected file before the answer; with no proposed name this is the dialog's
    // folder.
    QString fileName;
};

// Records how the dialog was set up and chooses `fileName` with the filter entry `filter`.
void AnswerSaveDialog(DialogLook &look, const QString &fileName, int filter = -1)
{
    // Installs a runner that captures `look` by reference, so `look` must stay alive while a Save
    // click can reach it. The form's setup is recorded before the answer, so `selected` is the
    // form's preselection, not `filter`. A filter of -1 keeps that preselection; any other value
    // must index the recorded filters.
    SetSaveDialogRunner([&look, fileName, filter](QFileDialog &dialog) {
        look.filters = dialog.nameFilters();
        look.selected = dialog.selectedNameFilter();
        look.suffix = dialog.defaultSuffix();
        look.confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        look.fileName = dialog.selectedFiles().value(0);
        if (filter >= 0)
            dialog.selectNameFilter(look.filters.at(filter));
        dialog.selectFile(fileName);
        return true;
    });
}

TEST_F(ExportFormTest, DataSaveDialogPreselectsByDelimiterAndItsEntryChoosesTheFormat)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    ShowPage(form, 2);
    QTemporaryDir folder;
    DialogLook look;
    struct Row
    {
        int delimiter;
        int entry;
    };
    // Delimiter entries 0 to 3 preselect the filter entry of the same index. The custom delimiter,
    // entry 4, also preselects entry 3.
    for (const Row &row : {Row{0, 0}, Row{1, 1}, Row{2, 2}, Row{3, 3}, Row{4, 3}}) {
        Combo(form, "&Delimiter:").setCurrentIndex(row.delimiter);
        AnswerSaveDialog(look, folder.filePath(QStringLiteral("data.txt")));
        Button(form, "&Save...").click();
        EXPECT_EQ(look.filters.indexOf(look.selected), row.entry) << row.delimiter;
    }
    // `look` is overwritten on each pass, so these checks see the last dialog, the one opened with
    // the custom delimiter.
    EXPECT_EQ(look.filters.size(), 7);
    EXPECT_EQ(look.filters.at(6), QStringLiteral("Microsoft Excel files (*.xls)"));
    EXPECT_EQ(look.suffix, QStringLiteral("txt"));
    EXPECT_TRUE(look.confirmsOverwrite);
    // No file name is proposed: what the dialog holds before the choice is its folder.
    EXPECT_TRUE(QFileInfo(look.fileName).isDir()) << look.fileName.toStdString();

    // Choosing the XML entry writes XML and leaves the page on XML.
    AnswerSaveDialog(look, folder.filePath(QStringLiteral("data.xml")), 4);
    Button(form, "&Save...").click();
    EXPECT_EQ(Combo(form, "&Format:").currentText(), QStringLiteral("XML"));
    // The file begins with an XML declaration, so the chosen filter entry decided the format.
    QFile xml(folder.filePath(QStringLiteral("data.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().startsWith("<?xml"));
    EXPECT_EQ(errors, QStringList());
}

TEST_F(ExportFormTest, PictureSaveDialogOffersEveryFormatAndWritesTheChosenOne)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    QTemporaryDir folder;
    DialogLook look;
    // The form preselects Bitmaps with suffix bmp, but the answer picks entry 3. The PDF signature
    // in the written file shows the chosen entry wins over the preselected one.
    AnswerSaveDialog(look, folder.filePath(QStringLiteral("chart.pdf")), 3);
    Button(form, "&Save...").click();
    EXPECT_EQ(
        look.filters,
        QStringList({"Bitmaps (*.bmp)", "PNG pictures (*.png)", "SVG pictures (*.svg)", "PDF documents (*.pdf)"}));
    EXPECT_EQ(look.selected, QStringLiteral("Bitmaps (*.bmp)"));
    EXPECT_EQ(look.suffix, QStringLiteral("bmp"));
    QFile pdf(folder.filePath(QStringLiteral("chart.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(ExportFormTest, NativeSaveWritesTheChartFile)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    ShowPage(form, 1);
    QTemporaryDir folder;
    DialogLook look;
    AnswerSaveDialog(look, folder.filePath(QStringLiteral("look.plw")));
    Button(form, "&Save...").click();
    EXPECT_EQ(look.filters, QStringList({"KyrGraph charts (*.plw)"}));
    QFile file(folder.filePath(QStringLiteral("look.plw")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The native save writes the file with its points, byte for byte what ChartFileBytes gives
    // with WithPoints.
    EXPECT_EQ(file.readAll(), ChartFileBytes(fixture.chart, TChartFileContent::WithPoints));
}

TEST_F(ExportFormTest, AFileThatCannotBeWrittenIsReportedAndTheFormStaysOpen)
{
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    form.show();
    QTemporaryDir folder;
    DialogLook look;
    // The folder "missing" does not exist, so the write fails. Exactly one error is reported, and
    // the form is still visible afterwards.
    AnswerSaveDialog(look, folder.filePath(QStringLiteral("missing/chart.bmp")));
    Button(form, "&Save...").click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(form.isVisible());
}

// ---- Mail ----------------------------------------------------------------------------------------

// A stand-in xdg-email first on PATH that records its arguments and whether the attachment exists,
// and exits with the given code; the temporary folder is a fresh one.
class MailTest : public ExportFormTest
{
protected:
    // The original PATH and TMPDIR are kept so the destructor can put them back. The fake mailer
    // folder goes first on PATH so it is found before any real xdg-email.
    MailTest() : m_path(qgetenv("PATH")), m_temp(qgetenv("TMPDIR"))
    {
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_path);
        qputenv("TMPDIR", m_tempFolder.path().toLocal8Bit());
    }
    ~MailTest() override
    {
        qputenv("PATH", m_path);
        qputenv("TMPDIR", m_temp);
    }

    // Writes a shell script named xdg-email that prints each argument on its own line into the
    // record file. It appends "attached" when its fourth argument names a non-empty file, then
    // exits with `exitCode`. The owner-execute bit lets PATH lookup run it.
    void InstallMailer(int exitCode)
    {
        QFile script(m_bin.filePath(QStringLiteral("xdg-email")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "printf '%s\\n' \"$@\" > '%1'\n"
                                    "[ -s \"$4\" ] && echo attached >> '%1'\n"
                                    "exit %2\n")
                         .arg(Record(), QString::number(exitCode))
                         .toLocal8Bit());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    // The file the fake mailer writes its arguments into, next to the script.
    QString Record() const { return m_bin.filePath(QStringLiteral("record")); }
    QString TempFile(const char *extension) const
    {
        // Where the form is expected to put its attachment: "Plotwise." plus the extension, in the
        // fresh TMPDIR.
        return m_tempFolder.filePath(QStringLiteral("Plotwise.") + QString::fromLatin1(extension));
    }
    QStringList Recorded() const
    {
        QFile file(Record());
        // No record file means the mailer never ran, which gives an empty list.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    // PATH and TMPDIR as they were before the test.
    QByteArray m_path;
    QByteArray m_temp;
    // Holds the fake xdg-email and its record.
    QTemporaryDir m_bin;
    // The folder TMPDIR points at during the test.
    QTemporaryDir m_tempFolder;
};

TEST_F(MailTest, SendWritesPlotwiseMailsItAndRemovesIt)
{
    InstallMailer(0);
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    ShowPage(form, 2);
    // With delimiter entry 2 on the data page, the attachment is Plotwise.csv. The "attached" line
    // proves the file existed while the mailer ran; afterwards it must be gone.
    Combo(form, "&Delimiter:").setCurrentIndex(2);
    ASSERT_TRUE(Button(form, "S&end...").isEnabled());
    Button(form, "S&end...").click();
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(Recorded(), QStringList({"--subject", "Plotwise", "--attach", TempFile("csv"), "attached"}));
    EXPECT_FALSE(QFile::exists(TempFile("csv")));
}

TEST_F(MailTest, AFailingMailerIsReportedWithItsCodeAndTheFileIsStillRemoved)
{
    InstallMailer(3);
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    // The form stays on the picture page, so the attachment is a bmp. The mailer's exit code 3
    // appears in the message, and the file is removed even on failure.
    Button(form, "S&end...").click();
    EXPECT_EQ(errors, QStringList({"Can not email Plotwise. Mapi Error: 3"}));
    EXPECT_FALSE(QFile::exists(TempFile("bmp")));
}

TEST_F(MailTest, WithoutATemporaryFolderNothingIsMailed)
{
    InstallMailer(0);
    // Set after the fixture, so TMPDIR names a folder that does not exist. The form reports it and
    // never starts the mailer.
    qputenv("TMPDIR", "/nonexistent/temp");
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    Button(form, "S&end...").click();
    EXPECT_EQ(errors, QStringList({"Can not find Temp folder"}));
    EXPECT_EQ(Recorded(), QStringList());
}

TEST_F(MailTest, WithoutXdgEmailSendIsDisabled)
{
    // PATH is changed before the form is built, so the form's own lookup finds no xdg-email and
    // leaves Send off.
    qputenv("PATH", "/nonexistent");
    TChartExportForm form(&fixture.chart, TExportFormPlacement::Standalone);
    EXPECT_FALSE(Button(form, "S&end...").isEnabled());
}

} // namespace
} // namespace kyr
