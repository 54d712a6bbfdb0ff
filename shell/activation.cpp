// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/activation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if VOLTERNA_HAS_XCB
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace volterna {

namespace {

#if VOLTERNA_HAS_XCB
// Asks the server for the atom with only_if_exists set to 1, so a name the server does not know
// yet gives XCB_ATOM_NONE rather than a new atom; a failed request gives no reply and also
// XCB_ATOM_NONE. The reply is allocated by xcb and must be freed here.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return result;
}

// The window manager's activation request (_NET_ACTIVE_WINDOW), from an application, stamped
// with the current time.
void requestActivationNow(QWindow* window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without an X11 connection or a native window there is nothing to address the request to, so
    // only the toolkit's own activation stands.
    if (!x11 || !x11->connection() || !window || !window->handle())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow == XCB_ATOM_NONE)
        return;
    // The request goes to the first screen's root window, where an EWMH window manager listens for
    // _NET_ACTIVE_WINDOW client messages.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = activeWindow;
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Propagate is 0 and the substructure masks are what a window manager on the root selects, so
    // it receives the message and no client takes it first.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Flushes so the request leaves now rather than with the toolkit's next flush.
    xcb_flush(connection);
}

class FocusWatcher : public QAbstractNativeEventFilter {
public:
    explicit FocusWatcher(void (*focused)(unsigned long)) : m_focused(focused) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent by another client; masking it off lets
        // such FocusIn events through as well.
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto* focusIn = static_cast<const xcb_focus_in_event_t*>(message);
        // Focus that only follows the pointer, or moves inside a window, is not a new focus.
        if (focusIn->detail == XCB_NOTIFY_DETAIL_POINTER ||
            focusIn->detail == XCB_NOTIFY_DETAIL_INFERIOR)
            return false;
        m_focused(focusIn->event);
        // Returning false lets the toolkit handle the event as it would without the watcher.
        return false;
    }

private:
    void (*m_focused)(unsigned long);
};
#endif

}  // namespace

void watchDesktopFocus(void (*focused)(unsigned long nativeId)) {
#if VOLTERNA_HAS_XCB
    // The watcher is created on the first call on the xcb platform and never removed, so later
    // callbacks are ignored.
    static FocusWatcher* watcher = nullptr;
    if (watcher || QGuiApplication::platformName() != u"xcb")
        return;
    watcher = new FocusWatcher(focused);
    QCoreApplication::instance()->installNativeEventFilter(watcher);
#else
    Q_UNUSED(focused);
#endif
}

void activateOnDesktop(QWidget* window) {
    if (!window)
        return;
    // Raising before activating puts the window on top when the window manager grants the focus.
    window->raise();
    window->activateWindow();
#if VOLTERNA_HAS_XCB
    if (QGuiApplication::platformName() == u"xcb")
        requestActivationNow(window->windowHandle());
#endif
}

}  // namespace volterna
