/*
 * Checks that the tick timer never re-enters its handler when a tick falls due inside a nested
 * event loop. It also checks that a throwing handler shows one error box while the timer keeps
 * ticking behind it.
 */
#include "app/window/tick_timer.h"

#include "app/window/error_display.h"
#include "message_box_driver.h"
#include "platform/in_out_error.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace kyr {
namespace {

using test::MessageBoxDriver;

constexpr int kShortInterval = 5; // ms
constexpr int kPatience = 5000; // ms; only reached when the test fails

class TickTimerTest : public testing::Test
{
protected:
    ErrorDisplay m_errors{nullptr};
};

TEST_F(TickTimerTest, TickThatFallsDueWhileTheHandlerRunsIsDropped)
{
    int calls = 0;
    int depth = 0;
    int deepest = 0;
    TickTimer timer(
        QStringLiteral("GetTimer"),
        [&] {
            ++calls;
            deepest = std::max(deepest, ++depth);
            if (calls == 1)
                QTest::qWait(20 * kShortInterval); // a dialog's event loop inside the handler
            --depth;
        },
        m_errors, nullptr);
    EXPECT_EQ(timer.objectName(), QStringLiteral("GetTimer"));

    timer.start(kShortInterval);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, kPatience));
    timer.stop();
    EXPECT_EQ(deepest, 1);
}

TEST_F(TickTimerTest, TimerTicksOnBehindTheErrorBoxWithoutStackingBoxes)
{
    int ticksBehindTheBox = 0;
    TickTimer timer(
        QStringLiteral("SaveTimer"),
        [&] {
            if (m_errors.IsShowing())
                ++ticksBehindTheBox;
            throw EInOutError(kInOutAccessDenied);
        },
        m_errors, nullptr);
    MessageBoxDriver driver([&](QMessageBox &box) {
        // The driver answers from inside the box's event loop, so it can wait there for ticks
        // behind the box. It stops the timer before clicking so no later tick opens another box.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticksBehindTheBox >= 3; }, kPatience));
        timer.stop();
        box.button(QMessageBox::Ok)->click();
    });

    timer.start(kShortInterval);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.isActive() && !m_errors.IsShowing(); }, kPatience));
    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen().front().text, QStringLiteral("File access denied."));
}

} // namespace
} // namespace kyr
