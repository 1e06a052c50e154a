// A chart's look edited in the real program's chart editor is kept when the dialog closes and comes
// back when the program starts again.
#include "end_to_end_fixture.h"
#include "screen_probes.h"

#include <QFile>
#include <QImage>

#include <chrono>

namespace kyr::e2e {
namespace {

constexpr xcb_keysym_t kKeyRight = 0xff53;
constexpr xcb_keysym_t kKeyEnd = 0xff57;
// The voltage page's "Edit Chart" button and the band of the chart's title (as in the editor test).
constexpr QPoint kEditChartButton(8 + 2 + 12 + 37, 24 + 24 + 16 + 12);
constexpr QRect kTitleBand(16, 50, 1100, 40);

// Waits until the title band of the window is `expected`; false when patience runs out.
bool WaitForTitle(XDriver &x, xcb_window_t window, const QImage &expected)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline)
        if (x.Grab(window).copy(kTitleBand) == expected)
            return true;
    return false;
}

xcb_window_t StartOnTheVoltagePage(XDriver &x)
{
    const xcb_window_t window = x.WaitForWindow(kMainWindow, kPatience);
    if (window == XCB_WINDOW_NONE)
        return window;
    ShowNextPage(x, window, kRed);
    ShowNextPage(x, window, kBlue);
    return window;
}

TEST_F(EndToEndTest, ChartLookEditedInTheEditorComesBackAtTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(StartSimulator());
    ASSERT_NO_FATAL_FAILURE(WriteSettings({1, 4}));
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    xcb_window_t window = StartOnTheVoltagePage(*m_x);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    const QImage designed = m_x->Grab(window).copy(kTitleBand);

    m_x->Click(window, kEditChartButton);
    const xcb_window_t editor = m_x->WaitForWindow(QStringLiteral("Editing ctVoltage"), kPatience);
    ASSERT_NE(editor, XCB_WINDOW_NONE);
    // "Titles" is two tabs to the right of "General"; Alt+T goes to the title's text.
    m_x->TypeKey(editor, kKeyRight);
    m_x->TypeKey(editor, kKeyRight);
    m_x->TypeKey(editor, 't', XCB_MOD_MASK_1);
    m_x->TypeKey(editor, kKeyEnd, XCB_MOD_MASK_CONTROL);
    m_x->TypeText(editor, QStringLiteral(" kept"));
    m_x->TypeKey(editor, kKeyEscape);
    ASSERT_TRUE(m_x->WaitUntilGone(QStringLiteral("Editing ctVoltage"), kPatience));
    const QString lookFile = BasePath() + QStringLiteral("settings/ctVoltage.plw");
    EXPECT_TRUE(QFile::exists(lookFile));
    const QImage edited = m_x->Grab(window).copy(kTitleBand);
    ASSERT_NE(edited, designed);

    m_program.kill();
    m_program.waitForFinished();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    window = StartOnTheVoltagePage(*m_x);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    EXPECT_TRUE(WaitForTitle(*m_x, window, edited)) << "the edited title is back";
    SaveScreenshot(m_x->Grab(window), QStringLiteral("e2e_chart_look_restarted.png"));
}

} // namespace
} // namespace kyr::e2e
