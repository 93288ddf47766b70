/*
 * Types Ctrl+V into a remembered X window through the XTEST extension, using the display and
 * connection of Qt's running X11 application. rememberTarget must run while the intended window
 * still has focus; pasteIntoTarget later rechecks availability, gives that window the focus again
 * and fakes the key presses and releases. Each failure is a translated error: no X11 application
 * or no XTEST, no remembered window, a window that no longer takes focus, or a keymap without the
 * keys.
 */
#include "linux/XTestPasteKeystroke.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <array>
#include <cstdlib>
#include <memory>
#include <ranges>

// Last: Xlib's macros (None, Bool, Status, ...) would reach into any header after it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

using Code = PasteKeystrokeError::Code;

// message must be a literal marked in the same translation context, so this lookup finds it.
std::unexpected<PasteKeystrokeError> failure(Code code, const char* message)
{
    return std::unexpected(PasteKeystrokeError {code, QCoreApplication::translate("XTestPasteKeystroke", message)});
}

QNativeInterface::QX11Application* x11()
{
    // Null when there is no GUI application or it is not running on X11.
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// The window with the input focus; none, or the pointer root, when no window has it.
xcb_window_t focusedWindow(xcb_connection_t* connection)
{
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    // A failed request gives no reply, which is treated as no focus.
    return reply ? reply->focus : XCB_NONE;
}

// Checked, so a window closed since it was remembered is an answer rather than an X error.
bool focus(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(
            connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)),
        &std::free);
    // Any error, such as one for a window that no longer exists, counts as a failed focus.
    return !error;
}

} // namespace

std::expected<void, PasteKeystrokeError> XTestPasteKeystroke::availability() const
{
    QNativeInterface::QX11Application* x = x11();
    if (!x || !x->display())
        return failure(Code::unsupported,
            QT_TRANSLATE_NOOP("XTestPasteKeystroke",
                "Only on X11: Wayland lets no app type into another app's window, so a picked tobble is only copied."));
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(x->display(), &event, &error, &major, &minor))
        return failure(Code::unsupported,
            QT_TRANSLATE_NOOP("XTestPasteKeystroke",
                "This X server lets no app type keys (it lacks XTEST), so a picked tobble is only copied."));
    return {};
}

void XTestPasteKeystroke::rememberTarget()
{
    QNativeInterface::QX11Application* x = x11();
    // Without an X11 connection the target is reset to none.
    m_target = x && x->connection() ? focusedWindow(x->connection()) : XCB_NONE;
}

std::expected<void, PasteKeystrokeError> XTestPasteKeystroke::pasteIntoTarget()
{
    if (auto available = availability(); !available)
        return available;
    QNativeInterface::QX11Application* x = x11();
    // PointerRoot means focus follows the pointer, with no fixed window to return to.
    if (m_target == XCB_NONE || m_target == XCB_INPUT_FOCUS_POINTER_ROOT)
        return failure(Code::noTarget,
            QT_TRANSLATE_NOOP(
                "XTestPasteKeystroke", "No window had the keyboard before the picker, so nothing was pasted."));
    if (!focus(x->connection(), m_target))
        return failure(Code::noTarget,
            QT_TRANSLATE_NOOP("XTestPasteKeystroke", "The window to paste into has closed, so nothing was pasted."));
    Display* display = x->display();
    const std::array keys {XKeysymToKeycode(display, XK_Control_L), XKeysymToKeycode(display, XK_v)};
    // XKeysymToKeycode returns 0 for a symbol the keymap lacks.
    if (keys[0] == 0 || keys[1] == 0)
        return failure(Code::refused,
            QT_TRANSLATE_NOOP("XTestPasteKeystroke", "The keyboard has no Ctrl or V key, so nothing was pasted."));
    // On Qt's own connection, after the focus change, so the server takes them in that order.
    for (const KeyCode key : keys)
        XTestFakeKeyEvent(display, key, True, CurrentTime);
    // Releases go in reverse, V before Ctrl, so Ctrl is held for the whole V press.
    for (const KeyCode key : std::views::reverse(keys))
        XTestFakeKeyEvent(display, key, False, CurrentTime);
    // The fake events wait in Xlib's output buffer until flushed.
    XFlush(display);
    return {};
}
