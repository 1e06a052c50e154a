// The export form's buttons: copy, save and send the current page's file.

#include "chart/editor/editor_errors.h"
#include "chart/export/chart_export_form.h"
#include "chart/export/mail_sender.h"
#include "chart/export/series_data_html.h"
#include "chart/export/series_data_text.h"
#include "chart/export/series_data_xls.h"
#include "chart/export/series_data_xml.h"
#include "chart/file/native_file_format.h"
#include "chart/render/chart.h"
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace kyr {
namespace {

// Base name of the temporary file sent by mail; the current page's extension is added to it.
const QString MailFileName = QStringLiteral("Plotwise");

// The hourglass while a file or the clipboard is written.
class BusyCursorScope
{
public:
    BusyCursorScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Restored in the destructor, so a write that throws still gives the normal cursor back.
    ~BusyCursorScope() { QApplication::restoreOverrideCursor(); }
    BusyCursorScope(const BusyCursorScope &) = delete;
    BusyCursorScope &operator=(const BusyCursorScope &) = delete;
};

// Removes the file when the scope ends, however it ends.
class FileRemover
{
public:
    explicit FileRemover(QString fileName) : m_fileName(std::move(fileName)) {}
    // Runs during unwinding too, so the mail file is removed even when writing or sending throws.
    ~FileRemover() { QFile::remove(m_fileName); }
    FileRemover(const FileRemover &) = delete;
    FileRemover &operator=(const FileRemover &) = delete;

private:
    QString m_fileName;
};

QString TempFolder()
{
    const QString folder = QDir::tempPath();
    // An empty or missing temp path stops sending with an error before any file is written.
    if (folder.isEmpty() || !QDir(folder).exists())
        throw ChartException(QStringLiteral("Can not find Temp folder"));
    return folder;
}

} // namespace

void TChartExportForm::PrepareFormat() const
{
    TChartExportFormat &format = SelectedFormat();
    // The format takes the size from the spin boxes just before each copy or save, not while they
    // change.
    format.SetWidth(m_width->value());
    format.SetHeight(m_height->value());
}

std::unique_ptr<TSeriesData> TChartExportForm::MakeDataWriter() const
{
    if (!m_chart)
        throw ChartException(QStringLiteral("Panel property is not set in Export format"));
    // "(all)" gives -1, and so a null series; an index past the list also gives null.
    const int seriesIndex = m_series->currentIndex() - 1;
    const TChartSeries *series = seriesIndex >= 0 && seriesIndex < m_chart->SeriesList().Count()
        ? m_chart->SeriesList().At(seriesIndex)
        : nullptr;
    std::unique_ptr<TSeriesData> writer;
    switch (SelectedDataFormat()) {
    case TDataFormat::Text: {
        auto text = std::make_unique<TSeriesDataText>(*m_chart, series);
        // Only the text writer takes a separator; with Custom it comes from the one-character
        // field.
        text->SetSeparator(
            DelimiterCharacter(static_cast<TDelimiter>(m_delimiter->currentIndex()), m_customDelimiter->text()));
        writer = std::move(text);
        break;
    }
    case TDataFormat::XML:
        writer = std::make_unique<TSeriesDataXML>(*m_chart, series);
        break;
    case TDataFormat::HTML:
        writer = std::make_unique<TSeriesDataHTML>(*m_chart, series);
        break;
    case TDataFormat::Excel:
        writer = std::make_unique<TSeriesDataXLS>(*m_chart, series);
        break;
    }
    // The include options go to every writer, the header one even while the form disables it for
    // XML.
    writer->SetIncludeLabels(m_includeLabels->isChecked());
    writer->SetIncludeIndex(m_includeIndex->isChecked());
    writer->SetIncludeHeader(m_includeHeader->isChecked());
    return writer;
}

void TChartExportForm::CopyClicked()
{
    // Anything thrown inside goes to WriteOrReport, and the form stays open.
    WriteOrReport([this] {
        const BusyCursorScope busy;
        if (m_pages->currentIndex() == PicturePage) {
            PrepareFormat();
            SelectedFormat().CopyToClipboard();
            return;
        }
        const std::unique_ptr<TSeriesData> writer = MakeDataWriter();
        // Only writers derived from TTextSeriesData give text, so for Excel nothing is copied; the
        // Copy button is disabled for that case anyway.
        if (auto *text = dynamic_cast<TTextSeriesData *>(writer.get()))
            QApplication::clipboard()->setText(text->AsString());
    });
}

TSaveRequest TChartExportForm::SaveRequest() const
{
    switch (m_pages->currentIndex()) {
    case PicturePage: {
        TSaveRequest request;
        // The picture save dialog lists the filters of every format, so the user can change format
        // in it; TakeSaveChoice maps the choice back.
        for (const auto &format : m_formats)
            request.filters += format->FileFilters();
        request.selectedFilter = SelectedFormat().SelectedFilter();
        request.defaultSuffix = SelectedFormat().FileExtension();
        return request;
    }
    case NativePage:
        return {{QStringLiteral("KyrGraph charts (*.plw)")}, 0, QString::fromLatin1(native_file::Extension)};
    default:
        return {DataFileFilters(),
                DataFilterIndex(SelectedDataFormat(), static_cast<TDelimiter>(m_delimiter->currentIndex())),
                QStringLiteral("txt")};
    }
}

// The dialog's filter entry chooses the format that owns it.
void TChartExportForm::TakeSaveChoice(const TSaveChoice &choice)
{
    if (choice.filter < 0)
        return;
    if (m_pages->currentIndex() == PicturePage) {
        for (std::size_t i = 0; i < m_formats.size(); ++i) {
            TChartExportFormat &format = *m_formats[i];
            // Each format's filters form a run starting at its FilterIndex: a format at 3 with two
            // filters owns entries 3 and 4.
            if (choice.filter >= format.FilterIndex()
                && choice.filter < format.FilterIndex() + format.FileFilters().size()) {
                m_formatButtons->button(static_cast<int>(i))->setChecked(true);
                format.FilterChosen(choice.filter);
                // Called directly because setChecked does not fire idClicked.
                FormatChosen();
            }
        }
    } else if (m_pages->currentIndex() != NativePage) {
        // The native page has one filter, so only the data page takes the choice.
        m_dataFormat->setCurrentIndex(static_cast<int>(DataFormatOfFilter(choice.filter)));
    }
}

QString TChartExportForm::FileExtension() const
{
    switch (m_pages->currentIndex()) {
    case PicturePage:
        return SelectedFormat().FileExtension();
    case NativePage:
        return QString::fromLatin1(native_file::Extension);
    default:
        return DataFilterExtension(
            DataFilterIndex(SelectedDataFormat(), static_cast<TDelimiter>(m_delimiter->currentIndex())));
    }
}

void TChartExportForm::WriteFile(const QString &fileName)
{
    const BusyCursorScope busy;
    switch (m_pages->currentIndex()) {
    case PicturePage:
        PrepareFormat();
        SelectedFormat().SaveToFile(fileName);
        break;
    case NativePage:
        if (!m_chart)
            throw ChartException(QStringLiteral("Panel property is not set in Export format"));
        SaveChartToFile(*m_chart, fileName, NativeContent());
        break;
    default:
        // The writer is a temporary, destroyed once the file is saved.
        MakeDataWriter()->SaveToFile(fileName);
        break;
    }
}

void TChartExportForm::SaveClicked()
{
    WriteOrReport([this] {
        const std::optional<TSaveChoice> choice = AskSaveFileName(this, SaveRequest());
        if (!choice)
            return;
        // Taken before writing, so WriteFile uses the format the dialog's filter picked.
        TakeSaveChoice(*choice);
        WriteFile(choice->fileName);
    });
}

void TChartExportForm::SendClicked()
{
    WriteOrReport([this] {
        // The name is fixed, so each send reuses the same temporary file for a given extension.
        const QString fileName = TempFolder() + u'/' + MailFileName + u'.' + FileExtension();
        // Set up before writing, so a partly written file is removed as well.
        const FileRemover remover(fileName);
        WriteFile(fileName);
        MailAttachment(fileName);
    });
}

} // namespace kyr
