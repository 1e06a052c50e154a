// The chart editor of the real program: opened from a chart page, it restyles the chart on screen
// while the monitors go on being polled and logged.
#include "end_to_end_fixture.h"
#include "screen_probes.h"

#include <QImage>

#include <chrono>

namespace kyr::e2e {
namespace {

constexpr xcb_keysym_t kKeyLeft = 0xff51;
constexpr xcb_keysym_t kKeyUp = 0xff52;
constexpr xcb_keysym_t kKeyRight = 0xff53;
constexpr xcb_keysym_t kKeyEnd = 0xff57;

// The middle of the voltage page's "Edit Chart" button (75 × 25 at 12, 16 on the page), with the
// page below the outer tab row of the window (the page control at 8, 24).
constexpr QPoint kEditChartButton(8 + 2 + 12 + 37, 24 + 24 + 16 + 12);
// The band of the chart's title, above its legend.
constexpr QRect kTitleBand(16, 50, 1100, 40);

QImage Band(const QImage &window, const QRect &band)
{
    return window.copy(band);
}

// Waits until the band of the window differs from `before`; false when patience runs out.
bool WaitForChange(XDriver &x, xcb_window_t window, const QRect &band, const QImage &before)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Band(x.Grab(window), band) != before)
            return true;
    }
    return false;
}

TEST_F(EndToEndTest, ChartEditorRestylesTheVoltageChartWhileTheMonitorsArePolled)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 4}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    ASSERT_GE(WaitForDataLines(2).size(), 2);
    ShowNextPage(*m_x, window, kRed);
    const QImage voltagePage = ShowNextPage(*m_x, window, kBlue);
    ASSERT_GE(PixelsOfColor(voltagePage, kBlue, kBelowLegends), 200) << "on the voltage page";

    m_x->Click(window, kEditChartButton);
    const xcb_window_t editor = m_x->WaitForWindow(QStringLiteral("Editing ctVoltage"), kPatience);
    ASSERT_NE(editor, XCB_WINDOW_NONE);
    const qsizetype linesWhenOpened = DataLines().size();

    // The editor opens on the series list with the page tabs focused: three to the right is
    // "Titles", where Alt+T goes to the title's "Text:".
    const QImage titleBefore = Band(m_x->Grab(window), kTitleBand);
    m_x->TypeKey(editor, kKeyRight);
    m_x->TypeKey(editor, kKeyRight);
    m_x->TypeKey(editor, kKeyRight);
    m_x->TypeKey(editor, 't', XCB_MOD_MASK_1);
    m_x->TypeKey(editor, kKeyEnd, XCB_MOD_MASK_CONTROL);
    m_x->TypeText(editor, QStringLiteral(" lab 3"));
    EXPECT_TRUE(WaitForChange(*m_x, window, kTitleBand, titleBefore)) << "the new title is drawn";
    SaveScreenshot(m_x->Grab(editor), QStringLiteral("e2e_chart_editor_titles.png"));
    SaveScreenshot(m_x->Grab(window), QStringLiteral("e2e_chart_editor_behind.png"));

    EXPECT_GE(WaitForDataLines(int(linesWhenOpened) + 2).size(), linesWhenOpened + 2)
        << "the log goes on while the editor is open";

    m_x->TypeKey(editor, kKeyEscape);
    ASSERT_TRUE(m_x->WaitUntilGone(QStringLiteral("Editing ctVoltage"), kPatience));
    const qsizetype linesWhenClosed = DataLines().size();
    EXPECT_GE(WaitForDataLines(int(linesWhenClosed) + 2).size(), linesWhenClosed + 2);
    EXPECT_EQ(m_program.state(), QProcess::Running);
    const QImage after = m_x->Grab(window);
    SaveScreenshot(after, QStringLiteral("e2e_chart_editor_closed.png"));
    EXPECT_NE(Band(after, kTitleBand), titleBefore) << "closing keeps the change";
    EXPECT_GE(PixelsOfColor(after, kBlue, kBelowLegends), 200) << "the chart is still drawn";
}

// The editor's series commands on the live voltage chart: one line deleted, another turned into
// bars, while the four monitors are polled. The plot feed then finds fewer lines than monitors
// and a line of another type; the program must neither stop nor show an error.
TEST_F(EndToEndTest, DeletingAndRetypingVoltageLinesWhileThePollingGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 2, 3, 4}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    const xcb_window_t window = m_x->WaitForWindow(kMainWindow, kPatience);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    ASSERT_GE(WaitForDataLines(2).size(), 2);
    ShowNextPage(*m_x, window, kRed);
    ShowNextPage(*m_x, window, kBlue);

    m_x->Click(window, kEditChartButton);
    const xcb_window_t editor = m_x->WaitForWindow(QStringLiteral("Editing ctVoltage"), kPatience);
    ASSERT_NE(editor, XCB_WINDOW_NONE);
    SaveScreenshot(m_x->Grab(editor), QStringLiteral("e2e_series_list.png"));

    // The list opens on the first line, Kyr1: "&Delete" asks, and Return says Yes.
    m_x->TypeKey(editor, 'd', XCB_MOD_MASK_1);
    const xcb_window_t question = m_x->WaitForWindow(QStringLiteral("Confirm"), kPatience);
    ASSERT_NE(question, XCB_WINDOW_NONE);
    SaveScreenshot(m_x->Grab(question), QStringLiteral("e2e_series_delete.png"));
    m_x->TypeKey(question, kKeyReturn);
    ASSERT_TRUE(m_x->WaitUntilGone(QStringLiteral("Confirm"), kPatience));

    // Now Kyr2 is first and selected: "&Change..." opens the gallery on its type, the fast line
    // (third row, third column); up and left is "Bar", and Return chooses it.
    m_x->TypeKey(editor, 'c', XCB_MOD_MASK_1);
    const xcb_window_t gallery = m_x->WaitForWindow(QStringLiteral("Gallery"), kPatience);
    ASSERT_NE(gallery, XCB_WINDOW_NONE);
    m_x->TypeKey(gallery, kKeyUp);
    m_x->TypeKey(gallery, kKeyLeft);
    SaveScreenshot(m_x->Grab(gallery), QStringLiteral("e2e_series_gallery.png"));
    m_x->TypeKey(gallery, kKeyReturn);
    ASSERT_TRUE(m_x->WaitUntilGone(QStringLiteral("Gallery"), kPatience));
    SaveScreenshot(m_x->Grab(editor), QStringLiteral("e2e_series_changed.png"));

    const qsizetype linesWhileOpen = DataLines().size();
    EXPECT_GE(WaitForDataLines(int(linesWhileOpen) + 2).size(), linesWhileOpen + 2);
    m_x->TypeKey(editor, kKeyEscape);
    ASSERT_TRUE(m_x->WaitUntilGone(QStringLiteral("Editing ctVoltage"), kPatience));

    const qsizetype linesWhenClosed = DataLines().size();
    EXPECT_GE(WaitForDataLines(int(linesWhenClosed) + 3).size(), linesWhenClosed + 3);
    EXPECT_EQ(m_program.state(), QProcess::Running);
    EXPECT_EQ(m_x->FindWindow(QStringLiteral("kyrgraph")), XCB_WINDOW_NONE) << "no error box";
    const QImage after = m_x->Grab(window);
    SaveScreenshot(after, QStringLiteral("e2e_series_after.png"));
    EXPECT_EQ(PixelsOfColor(after, kRed, kBelowLegends), 0) << "Kyr1's red line is gone";
    EXPECT_GE(PixelsOfColor(after, kBlue, kBelowLegends), 200) << "Kyr4's line is still drawn";
}

} // namespace
} // namespace kyr::e2e
