/*
 * Feeds made-up mouse, key, input-method, drag-and-drop, close and focus input into Qt through
 * QWindowSystemInterface, the entry a platform plugin uses. Asynchronous delivery puts events in
 * the window system's queue, which is handled when the event loop next processes it; synchronous
 * delivery handles them inside the call. The paced functions only schedule work on single-shot
 * timers at growing offsets and return the total, so the caller must run the event loop at least
 * that long. Positions are given in the top-level window's coordinates, because the QWindow handle
 * belongs to that window.
 */
#include "support/queued_input.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace kvx::test {

namespace {

using Queue = QWindowSystemInterface;

// One click takes HeldMs + GapMs = 800 ms, so three widgets make postPacedClicks return 2400.
constexpr int HeldMs = 400;
constexpr int GapMs = 400;

// Presses or releases the left button at the widget's centre, mapped into its top-level window,
// since that window owns the QWindow the event goes to; the button state is LeftButton while down
// and none after the release.
void postButton(QWidget *widget, bool down, bool straight = false)
{
    QWidget *top = widget->window();
    const QPoint centre = widget->rect().center();
    const QPointF local = widget->mapTo(top, centre);
    const QPointF global = widget->mapToGlobal(centre);
    const Qt::MouseButtons buttons = down ? Qt::LeftButton : Qt::NoButton;
    const QEvent::Type type = down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    straight ? Queue::handleMouseEvent<Queue::SynchronousDelivery>(top->windowHandle(), local, global, buttons,
                                                                   Qt::LeftButton, type)
             : Queue::handleMouseEvent<Queue::AsynchronousDelivery>(top->windowHandle(), local, global, buttons,
                                                                    Qt::LeftButton, type);
}

// The small letter a letter key types.
QString letterOf(int key)
{
    // Only Key_A to Key_Z give text; Key_C is two past Key_A, so it gives "c", and any other key
    // gives an empty string, so nothing is typed.
    return key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 'a')) : QString();
}

// Another application's text dragged onto the middle of the focus widget and dropped
// there, handed to Qt as the window system hands a drag over, past the queue. The drag's
// data goes with the drop.
void dropOnFocusWidget(QWindow *window, const QString &text)
{
    // With no focus widget, or with a focus object that is not a widget, the drop lands at (1, 1)
    // of the window.
    auto *target = qobject_cast<QWidget *>(QGuiApplication::focusObject());
    const QPoint at = target ? target->mapTo(target->window(), target->rect().center()) : QPoint(1, 1);
    // Both calls are handled before they return, past the queue, so mime data on the stack lasts
    // as long as it is used.
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    Queue::handleDrag(window, &data, at, actions, Qt::LeftButton, Qt::NoModifier);
    // The drop carries no button, as the button has been released by then.
    Queue::handleDrop(window, &data, at, actions, Qt::NoButton, Qt::NoModifier);
}

} // namespace

void postClick(QWidget *widget)
{
    postButton(widget, true);
    postButton(widget, false);
}

void handButton(QWidget *widget, bool down)
{
    postButton(widget, down, true);
}

int postPacedClicks(const QList<QWidget *> &widgets, bool straight)
{
    int at = 0;
    for (QWidget *widget : widgets) {
        // QPointer makes a timer that fires after the widget is deleted do nothing instead of
        // touching a freed widget.
        const QPointer<QWidget> w(widget);
        QTimer::singleShot(at, [w, straight] {
            if (w)
                postButton(w, true, straight);
        });
        QTimer::singleShot(at + HeldMs, [w, straight] {
            if (w)
                postButton(w, false, straight);
        });
        // Presses start at 0, 800, 1600 ms and so on; the total returned includes the gap after
        // the last release.
        at += HeldMs + GapMs;
    }
    return at;
}

void postKey(QWidget *window, int key)
{
    QWindow *w = window->window()->windowHandle();
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(w, QEvent::KeyPress, key, Qt::NoModifier, letterOf(key));
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(w, QEvent::KeyRelease, key, Qt::NoModifier, letterOf(key));
}

void postText(QWidget *window, const QString &text)
{
    QWindow *w = window->window()->windowHandle();
    for (const QChar c : text) {
        // Letters and digits use their own key codes, since Qt's codes for them equal the
        // upper-case character values; any other character is sent as Key_Period. "b" gives Key_B
        // with text "b", and "B" gives Key_B with Shift and text "B".
        const char16_t u = c.toUpper().unicode();
        const int key = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ? int(u) : int(Qt::Key_Period);
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        Queue::handleKeyEvent<Queue::AsynchronousDelivery>(w, QEvent::KeyPress, key, shift, QString(c));
        Queue::handleKeyEvent<Queue::AsynchronousDelivery>(w, QEvent::KeyRelease, key, shift, QString(c));
    }
}

int postPacedTyping(QWidget *window, const QStringList &items)
{
    QWindow *w = window->window()->windowHandle();
    int at = 0;
    for (const QString &item : items) {
        bool isKey = false;
        // section(':', -1) takes the part after the last colon, so "straight:Key_Backspace" looks
        // up "Key_Backspace"; a name that is not a Qt::Key leaves isKey false, and the item
        // becomes a commit.
        const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(qPrintable(item.section(':', -1)), &isKey);
        const bool straight = item.startsWith(QLatin1String("straight:"));
        const bool forwarded = item.startsWith(QLatin1String("forwarded:"));
        // post captures copies of this item's window, key and flags, so each scheduled press and
        // release uses them however the loop goes on.
        const auto post = [w, key, straight, forwarded](QEvent::Type type) {
            if (forwarded) {
                QKeyEvent event(type, key, Qt::NoModifier, letterOf(key));
                // Sent to whatever has the focus when the timer fires, bypassing the window and
                // the queue.
                QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
                return;
            }
            // The window system asks for the context menu as the Menu key goes down, just
            // before the key itself.
            if (type == QEvent::KeyPress && key == Qt::Key_Menu) {
                const QPoint centre(w->width() / 2, w->height() / 2);
                // Synchronous mode is switched on only for this request when straight and switched
                // back after; in either mode the request is handled or queued before the key press
                // that follows.
                Queue::setSynchronousWindowSystemEvents(straight);
                Queue::handleContextMenuEvent(w, false, centre, w->mapToGlobal(centre), Qt::NoModifier);
                Queue::setSynchronousWindowSystemEvents(false);
            }
            straight ? Queue::handleKeyEvent<Queue::SynchronousDelivery>(w, type, key, Qt::NoModifier, letterOf(key))
                     : Queue::handleKeyEvent<Queue::AsynchronousDelivery>(w, type, key, Qt::NoModifier, letterOf(key));
        };
        if (item.startsWith(QLatin1String("drop:"))) {
            // mid(5) drops the "drop:" prefix; the rest, colons included, is the dropped text.
            QTimer::singleShot(at, [w, text = item.mid(5)] { dropOnFocusWidget(w, text); });
        } else if (isKey) {
            QTimer::singleShot(at, [post] { post(QEvent::KeyPress); });
            // The release follows 100 ms after the press, before the next item begins.
            QTimer::singleShot(at + 100, [post] { post(QEvent::KeyRelease); });
        } else {
            QTimer::singleShot(at, [item] {
                // A commit with no preedit text, sent straight to the current focus object.
                QInputMethodEvent commit;
                commit.setCommitString(item);
                QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
            });
        }
        // Items start 200 ms apart, so three items return 600.
        at += 200;
    }
    return at;
}

void postClose(QWidget *window)
{
    // Uses the given widget's own windowHandle(), not its top level's, so the widget passed must
    // be the window itself.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(window->windowHandle());
}

namespace {

// Qt 6.7 renamed the window system's activation to what it is, a change of the focus
// window.
template <class Delivery> void focusWindow(QWindow *window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged<Delivery>(window, Qt::ActiveWindowFocusReason);
#else
    QWindowSystemInterface::handleWindowActivated<Delivery>(window, Qt::ActiveWindowFocusReason);
#endif
}

} // namespace

void postActivate(QWidget *window)
{
    // Like postClose, the widget's own handle is used, so it must be a top-level window.
    focusWindow<QWindowSystemInterface::AsynchronousDelivery>(window->windowHandle());
}

void activateNow(QWidget *window)
{
    // Unlike postActivate, a child widget is accepted, because its top level's handle is used;
    // nullptr moves the focus to no window of this application.
    focusWindow<QWindowSystemInterface::SynchronousDelivery>(window ? window->window()->windowHandle() : nullptr);
}

} // namespace kvx::test
