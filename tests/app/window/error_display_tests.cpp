/*
 * Checks ErrorBoxText and ErrorDisplay::Run, which runs a handler and turns an exception thrown
 * from it into a critical message box. MessageBoxDriver records every box that opens, and can act
 * through a callback while a box is open. EInOutError and std::exception are shown by their text,
 * and anything else as an unexpected error. Errors raised while a box is open are dropped, not
 * queued.
 */
#include "app/window/error_display.h"

#include "app/window/message_dialog.h"
#include "message_box_driver.h"
#include "platform/in_out_error.h"
#include "support/qt_printers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kyr {
namespace {

using test::MessageBoxDriver;

TEST(ErrorBoxText, AddsAFullStopAfterCharactersBeyondIt)
{
    struct Case
    {
        QString message;
        QString shown;
    };
    // A full stop is added only when the last character's code is above that of '.', which is 46.
    // '/' at 47 and '?' at 63 get one, but '-' at 45, '!' and ')' do not, and an empty message
    // stays empty.
    const Case cases[] = {
        {QStringLiteral("File access denied"), QStringLiteral("File access denied.")},
        {QStringLiteral("I/O error 28"), QStringLiteral("I/O error 28.")}, // digit
        {QStringLiteral("Is it on?"), QStringLiteral("Is it on?.")}, // "?" comes after "."
        {QStringLiteral("Unit m³"), QStringLiteral("Unit m³.")}, // beyond ASCII
        {QStringLiteral("Already one."), QStringLiteral("Already one.")},
        {QStringLiteral("Stop!"), QStringLiteral("Stop!")},
        {QStringLiteral("(see above)"), QStringLiteral("(see above)")},
        {QStringLiteral("path a/b/"), QStringLiteral("path a/b/.")}, // "/" is 47
        {QStringLiteral("range -"), QStringLiteral("range -")}, // "-" is 45
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message.toStdString();
}

class ErrorDisplayTest : public testing::Test
{
protected:
    // The display has no parent widget.
    ErrorDisplay m_display{nullptr};
};

TEST_F(ErrorDisplayTest, ShowsTheErrorInAnErrorBoxAtTheDialogPosition)
{
    MessageBoxDriver driver;
    m_display.Run([] { throw EInOutError(kInOutAccessDenied); });

    ASSERT_EQ(driver.Seen().size(), 1u);
    const test::SeenMessageBox &box = driver.Seen().front();
    EXPECT_EQ(box.title, QCoreApplication::applicationName());
    EXPECT_EQ(box.text, QStringLiteral("File access denied."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.position, MessageDialogPosition);
    // Run returns only after its box has closed, so nothing is left showing.
    EXPECT_FALSE(m_display.IsShowing());
}

TEST_F(ErrorDisplayTest, HandlerEndsAtTheErrorAndTheProgramRunsOn)
{
    MessageBoxDriver driver;
    bool reachedAfterError = false;
    m_display.Run([&] {
        throw std::runtime_error("Disk full");
        reachedAfterError = true;
    });
    // A thrown int is not an exception class, and it still shows a box: "Unexpected error.".
    m_display.Run([] { throw 42; });

    EXPECT_FALSE(reachedAfterError);
    ASSERT_EQ(driver.Seen().size(), 2u);
    EXPECT_EQ(driver.Seen()[0].text, QStringLiteral("Disk full."));
    EXPECT_EQ(driver.Seen()[1].text, QStringLiteral("Unexpected error."));
}

TEST_F(ErrorDisplayTest, HandlerThatRunsThroughShowsNothing)
{
    MessageBoxDriver driver;
    bool ran = false;
    m_display.Run([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(driver.Seen().empty());
}

TEST_F(ErrorDisplayTest, ErrorsWhileTheBoxIsOpenAreNotStacked)
{
    int boxesOpened = 0;
    int errorsWhileOpen = 0;
    // The callback runs while the first box is open, standing for other handlers that raise errors
    // behind it.
    MessageBoxDriver driver([&](QMessageBox &box) {
        // Errors of other handlers that run behind the first box, as timer ticks do.
        if (++boxesOpened == 1) {
            for (int i = 0; i < 3; ++i) {
                m_display.Run([] { throw EInOutError(kInOutDiskFull); });
                ++errorsWhileOpen;
            }
        }
        box.button(QMessageBox::Ok)->click();
    });
    m_display.Run([] { throw EInOutError(kInOutAccessDenied); });

    EXPECT_EQ(errorsWhileOpen, 3);
    // The three errors raised while the box was open get no box of their own, then or later.
    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen().front().text, QStringLiteral("File access denied."));

    // Once the box is closed, the next error is shown again.
    m_display.Run([] { throw EInOutError(kInOutDiskFull); });
    ASSERT_EQ(driver.Seen().size(), 2u);
    EXPECT_EQ(driver.Seen().back().text, QStringLiteral("Disk full."));
}

} // namespace
} // namespace kyr
