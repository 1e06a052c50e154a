#include "x_driver.h"

#include <xcb/xtest.h>

#include <QThread>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kyr::e2e {

namespace {

// Replies of xcb are allocated with malloc and freed by the caller.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

constexpr std::chrono::milliseconds kPollStep{50};

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(kPollStep.count());
    }
}

} // namespace

XDriver::XDriver(const QString &display)
{
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to X display " + display.toStdString());
    }
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
}

XDriver::~XDriver()
{
    xcb_disconnect(m_connection);
}

xcb_atom_t XDriver::Atom(const char *name)
{
    const auto reply = Owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString XDriver::Title(xcb_window_t window)
{
    const auto reply = Owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024),
        nullptr));
    if (!reply || reply->format != 8)
        return QString();
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

bool XDriver::IsShown(xcb_window_t window)
{
    const auto reply = Owned(
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t XDriver::FindWindow(const QString &title)
{
    // Without a window manager, top-level windows are the root window's children.
    const auto tree = Owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_screen->root), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (IsShown(children[i]) && Title(children[i]) == title)
            return children[i];
    }
    return XCB_WINDOW_NONE;
}

xcb_window_t XDriver::WaitForWindow(const QString &title, std::chrono::milliseconds patience)
{
    xcb_window_t window = XCB_WINDOW_NONE;
    WaitUntil([&] { return (window = FindWindow(title)) != XCB_WINDOW_NONE; }, patience);
    return window;
}

bool XDriver::WaitUntilGone(const QString &title, std::chrono::milliseconds patience)
{
    return WaitUntil([&] { return FindWindow(title) == XCB_WINDOW_NONE; }, patience);
}

void XDriver::RequestClose(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

xcb_keycode_t XDriver::KeycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = Owned(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!mapping)
        throw std::runtime_error("no keyboard mapping");
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKeycode = mapping->keysyms_per_keycode;
    for (int i = 0; i < count * perKeycode; ++i) {
        if (keysyms[i] == keysym)
            return xcb_keycode_t(setup->min_keycode + i / perKeycode);
    }
    throw std::runtime_error("no key for keysym " + std::to_string(keysym));
}

void XDriver::SendKeyEvent(xcb_window_t window, std::uint8_t type, xcb_keycode_t keycode, std::uint16_t modifiers)
{
    xcb_key_press_event_t event{};
    event.state = modifiers;
    event.response_type = type;
    event.detail = keycode;
    event.time = XCB_CURRENT_TIME;
    event.root = m_screen->root;
    event.event = window;
    event.child = XCB_WINDOW_NONE;
    event.same_screen = 1;
    const std::uint32_t mask = type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
    xcb_send_event(m_connection, 0, window, mask, reinterpret_cast<const char *>(&event));
}

void XDriver::TypeKey(xcb_window_t window, xcb_keysym_t keysym, std::uint16_t modifiers)
{
    const xcb_keycode_t keycode = KeycodeOf(keysym);
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    SendKeyEvent(window, XCB_KEY_PRESS, keycode, modifiers);
    SendKeyEvent(window, XCB_KEY_RELEASE, keycode, modifiers);
    xcb_flush(m_connection);
}

void XDriver::TypeText(xcb_window_t window, const QString &text)
{
    for (const QChar c : text)
        TypeKey(window, xcb_keysym_t(c.unicode())); // such characters are their own keysyms
}

void XDriver::Click(xcb_window_t window, QPoint at)
{
    const auto place = Owned(xcb_translate_coordinates_reply(
        m_connection,
        xcb_translate_coordinates(m_connection, window, m_screen->root, std::int16_t(at.x()), std::int16_t(at.y())),
        nullptr));
    if (!place)
        return;
    constexpr std::uint8_t kLeftButton = 1;
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, place->dst_x,
                        place->dst_y, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
}

QImage XDriver::Grab(xcb_window_t window)
{
    const auto geometry = Owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return QImage();
    // Taken from the screen, as it is seen, at the place of the window (whose own depth may differ).
    const auto place = Owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_screen->root, 0, 0), nullptr));
    const auto image = Owned(xcb_get_image_reply(m_connection,
                                                 xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root,
                                                               place ? place->dst_x : 0, place ? place->dst_y : 0,
                                                               geometry->width, geometry->height, ~0u),
                                                 nullptr));
    if (!image || image->depth != 24)
        return QImage();
    // A 24-bit screen stores each pixel in 32 bits, blue first: Qt's RGB32 on a little-endian host.
    return QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height, QImage::Format_RGB32).copy();
}

} // namespace kyr::e2e
