#include "shell/ui/focus_return.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

namespace kvx {

namespace {

// Qt's connection to the X server, none on another platform.
xcb_connection_t *xConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A property of one 32-bit number (a desktop's index), none where it is not set.
std::optional<quint32> numberProperty(xcb_connection_t *x, xcb_window_t window, const char *name)
{
    // A name nobody has used yet is no property either.
    xcb_intern_atom_reply_t *named =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = named ? named->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(named);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<quint32> value;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const quint32 *>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

// The window is on the desktop the user looks at, as the window manager says: the one
// shown, or every desktop. Some window managers (KDE's) keep the windows of the other
// desktops mapped, so the map state does not tell. Without desktops (none kept, or the
// window not given one yet) there is only the one shown.
bool onTheDesktopShown(xcb_connection_t *x, xcb_window_t window)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::optional<quint32> shown = numberProperty(x, root, "_NET_CURRENT_DESKTOP");
    const std::optional<quint32> its = numberProperty(x, window, "_NET_WM_DESKTOP");
    constexpr quint32 EveryDesktop = 0xFFFFFFFF;
    return !shown || !its || *its == EveryDesktop || *its == *shown;
}

bool isProgramWindow(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [id](const QWindow *w) { return w->handle() && w->winId() == id; });
}

// The X server gave a window the input focus: not the focus of the window under the
// pointer while nobody has it, nor a grab's temporary move.
bool givesTheFocus(const xcb_focus_in_event_t *event)
{
    return event->detail <= XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL
        && (event->mode == XCB_NOTIFY_MODE_NORMAL || event->mode == XCB_NOTIFY_MODE_WHILE_GRABBED);
}

// One return, a child of the window that asked. It ends with the window system's answer,
// when the window is hidden, or when the next dialog closes.
//
// On X it also corrects the window manager once: when the X server's first move of the
// focus after the dialog, the window manager's own choice, is to another window of the
// program, the window asks again. xfwm4 turns down a request made before its own choice
// (and Qt reports the window focused all the same); asked again, it grants it. Nothing
// after that first move is corrected.
class FocusWatch final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit FocusWatch(QWidget *window) : QObject(window), m_widget(window), m_window(window->windowHandle())
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FocusWatch::focusMoved);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            m_xWindow = m_window->winId();
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }
    ~FocusWatch() override
    {
        if (m_xWindow)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool ended() const { return m_ended; }
    void end()
    {
        if (std::exchange(m_ended, true))
            return;
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (m_ended || type != "xcb_generic_event_t")
            return false;
        if ((static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto *focusIn = static_cast<const xcb_focus_in_event_t *>(message);
        if (!givesTheFocus(focusIn))
            return false;
        const bool first = !std::exchange(m_moved, true);
        if (focusIn->event != m_xWindow) {
            if (first && isProgramWindow(focusIn->event))
                QMetaObject::invokeMethod(this, &FocusWatch::askAgain, Qt::QueuedConnection);
            return false;
        }
        // The answer. Qt reports what these events say once it has taken them all (the
        // window focused again, after the window manager's own choice, or nothing new
        // when it took its own request for granted); whoever looks at those reports sees
        // the focus still on its way, and what comes after them is the user's.
        QMetaObject::invokeMethod(this, &FocusWatch::end, Qt::QueuedConnection);
        return false;
    }

private:
    void askAgain()
    {
        if (m_ended || !standsOnTheScreen(m_widget) || QGuiApplication::modalWindow())
            return;
        m_widget->activateWindow();
    }
    void focusMoved(QWindow *now)
    {
        if (m_ended)
            return;
        if (!m_window || !m_window->isVisible()) {
            end();
            return;
        }
        if (m_xWindow || now != m_window)
            return;
        // The answer. The windows that look at the reports were made before this dialog
        // closed, so they have seen this one as still on its way (a signal's slots run in
        // the order they were connected); every report after it is the user's.
        end();
    }

    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
    WId m_xWindow = 0;    // on X: the window whose focus event answers
    bool m_moved = false; // the X server has moved the focus since the dialog closed
    bool m_ended = false;
};

// The one return under way: a new dialog ends the one before.
QPointer<FocusWatch> s_watch;

void endWatch()
{
    if (s_watch)
        s_watch->end();
}

} // namespace

bool programHasTheFocus()
{
    if (!QGuiApplication::focusWindow())
        return false;
    xcb_connection_t *x = xConnection();
    if (!x)
        return true;
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    if (!reply)
        return true;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    // The user has gone to another desktop and left the focus where it was (or the window
    // manager does): the program is not where the user is.
    return isProgramWindow(focus) && onTheDesktopShown(x, focus);
}

bool standsOnTheScreen(const QWidget *window)
{
    if (!window || !window->isVisible() || window->isMinimized() || !window->windowHandle())
        return false;
    QWindow *handle = window->windowHandle();
    xcb_connection_t *x = xConnection();
    if (!x || !handle->handle())
        return handle->isExposed();
    // Viewable: mapped, and so is the frame the window manager put it in (most window
    // managers unmap the windows of the desktops not shown), and on the desktop shown.
    const auto id = xcb_window_t(handle->winId());
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable && onTheDesktopShown(x, id);
}

FocusReturn::FocusReturn(QWidget *window) : m_window(window)
{
    endWatch();
}

FocusReturn::~FocusReturn()
{
    endWatch();
    QWidget *window = m_window;
    if (!standsOnTheScreen(window))
        return;
    // Already there (the dialog never had the focus): no answer is coming.
    if (QGuiApplication::focusWindow() != window->windowHandle())
        s_watch = new FocusWatch(window);
    window->activateWindow();
}

bool FocusReturn::returning()
{
    return s_watch && !s_watch->ended();
}

} // namespace kvx
