#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>

namespace kyr::e2e {

// Drives the windows of an X display the way a person and a window manager would: finds
// top-level windows by title, asks a window to close (as a title bar's close button does),
// types keys into a window and takes screenshots.
class XDriver
{
public:
    // Throws std::runtime_error when the display cannot be reached.
    explicit XDriver(const QString &display);
    ~XDriver();

    XDriver(const XDriver &) = delete;
    XDriver &operator=(const XDriver &) = delete;

    // The shown top-level window with this title, or XCB_WINDOW_NONE.
    xcb_window_t FindWindow(const QString &title);
    // Waits until such a window is shown; XCB_WINDOW_NONE when patience runs out.
    xcb_window_t WaitForWindow(const QString &title, std::chrono::milliseconds patience);
    // Waits until no such window is shown; false when patience runs out.
    bool WaitUntilGone(const QString &title, std::chrono::milliseconds patience);

    // Sends the window manager's close request (WM_DELETE_WINDOW).
    void RequestClose(xcb_window_t window);
    // Gives the window the keyboard focus, then presses and releases the key (an X keysym)
    // with the modifier keys of `modifiers` (XCB_MOD_MASK_CONTROL ...) held.
    void TypeKey(xcb_window_t window, xcb_keysym_t keysym, std::uint16_t modifiers = 0);
    // Types lower-case letters, digits and blanks, one key each.
    void TypeText(xcb_window_t window, const QString &text);
    // Moves the pointer to a point of the window and clicks the left button there, through the
    // XTEST extension, so that the program gets the click as from a real mouse.
    void Click(xcb_window_t window, QPoint at);
    QImage Grab(xcb_window_t window);

private:
    xcb_atom_t Atom(const char *name);
    QString Title(xcb_window_t window);
    bool IsShown(xcb_window_t window);
    xcb_keycode_t KeycodeOf(xcb_keysym_t keysym);
    void SendKeyEvent(xcb_window_t window, std::uint8_t type, xcb_keycode_t keycode, std::uint16_t modifiers);

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
};

inline constexpr xcb_keysym_t kKeyTab = 0xff09;
inline constexpr xcb_keysym_t kKeyReturn = 0xff0d;
inline constexpr xcb_keysym_t kKeyEscape = 0xff1b;

} // namespace kyr::e2e
