// The main window as it opens: its control tree, names, places, captions and fonts.
#include "app/window/window_fonts.h"
#include "main_window_fixture.h"
#include "support/qt_printers.h"
#include "widgets/figure_shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <vector>

namespace kyr {
namespace {

using test::MainWindowTest;

// Each test starts from an opened but not yet shown window built on the QuietDevices settings.
class MainWindowLayoutTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteSettings(QuietDevices());
        OpenWindow();
    }

    // The label on the setup page with this text (some labels have no name).
    QLabel &LabelWithText(const QString &text)
    {
        // findChildren searches the whole page, not just direct children. The match is on the
        // exact text, trailing spaces included, and the first match wins.
        for (QLabel *label : Find(QStringLiteral("TabSheet4")).findChildren<QLabel *>()) {
            if (label->text() == text)
                return *label;
        }
        throw std::runtime_error("no label " + text.toStdString());
    }
};

// One row of the expected layout: the control's object name, its parent widget's object name, and
// its geometry in the parent's coordinates.
struct Placed
{
    QString name;
    QString parent;
    QRect geometry;
};

// Every named control with a size of its own, in the places of the window's design.
std::vector<Placed> DesignedPlaces()
{
    // Controls that appear once, at fixed places.
    std::vector<Placed> places{
        {"PageControl1", "frmMain", {8, 24, 1137, 601}},   {"PageControl2", "TabSheet3", {8, 0, 1129, 577}},
        {"ctVoltage", "TabSheet2", {8, 8, 1121, 569}},     {"ctVoltageEdit", "TabSheet2", {12, 16, 75, 25}},
        {"FigureShape1", "TabSheet4", {16, 48, 369, 161}}, {"btnSave", "TabSheet4", {272, 176, 75, 25}},
    };
    // Monitor n's chart sits on TabSheet n+4. Its setup row lies 24 pixels below the one before,
    // so monitor 3's address edit is at y 70 + 48 = 118. Reply boxes step 160 pixels to the right,
    // so monitor 4's is at x 472 + 480 = 952.
    for (int n = 1; n <= 4; ++n) {
        const QString page = QStringLiteral("TabSheet%1").arg(n + 4);
        const int row = 24 * (n - 1);
        places.push_back({QStringLiteral("ctActKyr%1").arg(n), page, {0, 0, 1113, 553}});
        places.push_back({QStringLiteral("ctActKyr%1Edit").arg(n), page, {12, 16, 75, 25}});
        places.push_back({QStringLiteral("cb_Kyr%1").arg(n), "TabSheet4", {36, 72 + row, 65, 17}});
        places.push_back({QStringLiteral("IPKyr%1").arg(n), "TabSheet4", {112, 70 + row, 97, 21}});
        places.push_back({QStringLiteral("TagKyr%1").arg(n), "TabSheet4", {216, 70 + row, 57, 21}});
        places.push_back({QStringLiteral("cbKyr%1").arg(n), "TabSheet4", {281, 70 + row, 72, 21}});
        places.push_back({QStringLiteral("MemoKyr%1").arg(n), "TabSheet4", {472 + 160 * (n - 1), 100, 145, 317}});
    }
    return places;
}

TEST_F(MainWindowLayoutTest, NamedControlsSitInTheirDesignedPlaces)
{
    for (const Placed &placed : DesignedPlaces()) {
        SCOPED_TRACE(placed.name.toStdString());
        const QWidget &control = Find(placed.name);
        EXPECT_EQ(control.geometry(), placed.geometry);
        // This asserts, not expects, because the next line dereferences the parent.
        ASSERT_TRUE(control.parentWidget());
        EXPECT_EQ(control.parentWidget()->objectName(), placed.parent);
    }
}

TEST_F(MainWindowLayoutTest, WindowOpensOnTheSetupPageWithTheFirstActivityPageChosen)
{
    TfrmMain &window = Window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kyr Graph"));
    // Place and size are checked on the unshown window, as it was constructed.
    EXPECT_EQ(window.pos(), QPoint(477, 181));
    EXPECT_EQ(window.size(), QSize(1167, 667));
    EXPECT_EQ(window.font(), WindowFont());

    struct Page
    {
        QString name;
        QString caption;
    };
    // Checks the page count, then each page's object name and tab caption in order, then which
    // page is current.
    const auto expectPages = [this](const QString &tabsName, const std::vector<Page> &pages, const QString &current) {
        auto &tabs = Find<QTabWidget>(tabsName);
        ASSERT_EQ(tabs.count(), int(pages.size())) << tabsName.toStdString();
        for (int i = 0; i < tabs.count(); ++i) {
            EXPECT_EQ(tabs.widget(i)->objectName(), pages[i].name);
            EXPECT_EQ(tabs.tabText(i), pages[i].caption);
        }
        EXPECT_EQ(tabs.currentWidget()->objectName(), current);
    };
    expectPages(QStringLiteral("PageControl1"),
                {{"TabSheet3", "Activity Graphs"}, {"TabSheet2", "Voltage"}, {"TabSheet4", "Setup"}},
                QStringLiteral("TabSheet4"));
    expectPages(QStringLiteral("PageControl2"),
                {{"TabSheet5", "Kyr1"}, {"TabSheet6", "Kyr2"}, {"TabSheet7", "Kyr3"}, {"TabSheet8", "Kyr4"}},
                QStringLiteral("TabSheet5"));
}

TEST_F(MainWindowLayoutTest, SetupControlsCarryTheirCaptionsAndChoices)
{
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("btnSave")).text(), QStringLiteral("Save"));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Find<QCheckBox>(QStringLiteral("cb_Kyr%1").arg(n)).text(), QStringLiteral("Kyr %1").arg(n));
        auto &chartUnit = Find<QComboBox>(QStringLiteral("cbKyr%1").arg(n));
        EXPECT_TRUE(chartUnit.isEditable());
        ASSERT_EQ(chartUnit.count(), 3);
        EXPECT_EQ(chartUnit.itemText(0), QStringLiteral("mCi/m³"));
        EXPECT_EQ(chartUnit.itemText(1), QStringLiteral("Ci/m³"));
        EXPECT_EQ(chartUnit.itemText(2), QStringLiteral("kCi/m³"));
        EXPECT_EQ(Find<QPushButton>(QStringLiteral("ctActKyr%1Edit").arg(n)).text(), QStringLiteral("Edit Chart"));
    }
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("ctVoltageEdit")).text(), QStringLiteral("Edit Chart"));
}

TEST_F(MainWindowLayoutTest, LabelsShowTheirTextsInTheirFonts)
{
    // The values index the fonts array below, so their order must stay Window, Bold, Heading.
    enum Style { Regular, Bold, Heading };
    struct Text
    {
        QString text;
        QString name; // empty for the labels without one
        QPoint position;
        Style style;
    };
    // Labels with an empty name can only be found by their text.
    const Text texts[] = {
        {"Kyr Setup:", "Label2", {32, 24}, Heading},
        {"Enabled?", "Label3", {40, 52}, Bold},
        {"IP Address:", "Label1", {128, 52}, Bold},
        {"Tag:", "Label10", {232, 52}, Bold},
        {"Chart As:", "", {297, 52}, Bold},
        {"* Chart Scale resets all plotted data", "", {24, 192}, Regular},
        {"Get Errors:  ", "Label11", {16, 240}, Heading},
        {"0", "lbl_error", {120, 240}, Heading},
        {"Incoming Data", "Label4", {720, 40}, Heading},
        {"Kyr 1", "Label5", {528, 80}, Bold},
        {"Kyr 2", "Label6", {688, 80}, Bold},
        {"Kyr 3", "Label7", {848, 80}, Bold},
        {"Kyr 4", "Label8", {1008, 80}, Bold},
    };
    const QFont fonts[] = {WindowFont(), BoldFont(), HeadingFont()};
    for (const Text &expected : texts) {
        SCOPED_TRACE(expected.text.toStdString());
        const QLabel &label = LabelWithText(expected.text);
        EXPECT_EQ(label.objectName(), expected.name);
        EXPECT_EQ(label.pos(), expected.position);
        EXPECT_EQ(label.font(), fonts[expected.style]);
        // Sized to its text, so nothing of it is cut off.
        EXPECT_GE(label.width(), QFontMetrics(label.font()).horizontalAdvance(expected.text.trimmed()));
    }
    // QFontInfo reports the font actually resolved, so this checks the heading really comes out at
    // 12 points.
    EXPECT_EQ(QFontInfo(HeadingFont()).pointSize(), 12);
    EXPECT_TRUE(BoldFont().bold());
}

TEST_F(MainWindowLayoutTest, FrameFigureIsAPlainFaceColouredRectangleBehindTheLabels)
{
    auto &figure = Find<TFigureShape>(QStringLiteral("FigureShape1"));
    EXPECT_EQ(figure.Shape(), fkRectangle);
    EXPECT_EQ(figure.Brush().color(), figure.palette().color(QPalette::Button));
    EXPECT_EQ(figure.Pen(), QPen(Qt::black, 1));
    EXPECT_FALSE(figure.Active());
    EXPECT_EQ(figure.GradientColor(), QColor(Qt::black));
    EXPECT_EQ(figure.FillDirection(), fdUp);
    EXPECT_EQ(std::tuple(figure.CaptionX(), figure.CaptionY(), figure.CaptionAngle()), std::tuple(0, 0, 0));
    EXPECT_TRUE(figure.CaptionCentered());
    EXPECT_FALSE(figure.byUser());

    // Every other control of the page is stacked in front of it.
    const QObjectList stacking = Find(QStringLiteral("TabSheet4")).children();
    // Qt paints sibling widgets in child order, so child 0 is painted first and everything else
    // covers it.
    EXPECT_EQ(stacking.indexOf(&figure), 0);
}

TEST_F(MainWindowLayoutTest, SetupPageDrawsTheFrameAndItsControls)
{
    TfrmMain &window = Window();
    window.show();
    QWidget &page = Find(QStringLiteral("TabSheet4"));
    // grab renders the page and its children off screen. When KYR_SCREENSHOT_DIR is set, a copy is
    // saved there for inspection.
    const QImage image = page.grab().toImage();
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + QStringLiteral("/setup_page.png"));

    // The frame's outline, where no control covers it.
    const QRect frame = Find(QStringLiteral("FigureShape1")).geometry();
    // The frame is at 16,48 and 369 by 161 in page coordinates, so right() is 384 and bottom() is
    // 208. Points 150 below the top on both sides, and 350 along the bottom, must be the one-pixel
    // black pen.
    EXPECT_EQ(image.pixel(frame.left(), frame.top() + 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(frame.right(), frame.top() + 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(frame.left() + 350, frame.bottom()), qRgb(0, 0, 0));
    // Inside the outline the fill must be the palette's Button colour, which is the same colour as
    // the brush checked in the test above.
    EXPECT_EQ(image.pixelColor(frame.left() + 350, frame.top() + 150), page.palette().color(QPalette::Button));
}

TEST_F(MainWindowLayoutTest, PollTimerRunsFromTheStartAndTheLogTimerFromTheShowing)
{
    auto &getTimer = Find<QTimer>(QStringLiteral("GetTimer"));
    auto &saveTimer = Find<QTimer>(QStringLiteral("SaveTimer"));
    // Both timers tick once a second.
    EXPECT_EQ(getTimer.interval(), 1000);
    EXPECT_EQ(saveTimer.interval(), 1000);
    EXPECT_TRUE(getTimer.isActive());
    // No log line can be written before the window is shown.
    EXPECT_FALSE(saveTimer.isActive());

    // Showing the window is what starts the log timer.
    Window().show();
    EXPECT_TRUE(saveTimer.isActive());
}

} // namespace
} // namespace kyr
