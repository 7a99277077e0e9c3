#include "shell/ui/input_hold.h"

#include "link/send_run.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <private/qcoreapplication_p.h>
#include <private/qeventpoint_p.h>
#include <private/qguiapplication_p.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kvx {

namespace {

using Wse = QWindowSystemInterfacePrivate;

template <class Event> std::unique_ptr<Wse::WindowSystemEvent> copyAs(const Wse::WindowSystemEvent *event)
{
    return std::make_unique<Event>(*static_cast<const Event *>(event));
}

// A copy of the user's input as the window system handed it over, or none for the
// kinds this platform never sends (they pass as they come).
std::unique_ptr<Wse::WindowSystemEvent> copyOfInput(const Wse::WindowSystemEvent *event)
{
    switch (event->type) {
    case Wse::Close: return copyAs<Wse::CloseEvent>(event);
    case Wse::Enter: return copyAs<Wse::EnterEvent>(event);
    case Wse::Leave: return copyAs<Wse::LeaveEvent>(event);
    case Wse::Mouse: return copyAs<Wse::MouseEvent>(event);
    case Wse::Wheel: return copyAs<Wse::WheelEvent>(event);
    case Wse::Key: return copyAs<Wse::KeyEvent>(event);
    case Wse::Touch: return copyAs<Wse::TouchEvent>(event);
    case Wse::Tablet: return copyAs<Wse::TabletEvent>(event);
    case Wse::TabletEnterProximity: return copyAs<Wse::TabletEnterProximityEvent>(event);
    case Wse::TabletLeaveProximity: return copyAs<Wse::TabletLeaveProximityEvent>(event);
#ifndef QT_NO_CONTEXTMENU
    case Wse::ContextMenu: return copyAs<Wse::ContextMenuEvent>(event);
#endif
#ifndef QT_NO_GESTURES
    case Wse::Gesture: return copyAs<Wse::GestureEvent>(event);
#endif
    default: return nullptr;
    }
}

QWindow *windowOf(const Wse::WindowSystemEvent *event)
{
    switch (event->type) {
    case Wse::Close: return static_cast<const Wse::CloseEvent *>(event)->window;
    case Wse::Enter: return static_cast<const Wse::EnterEvent *>(event)->enter;
    case Wse::Leave: return static_cast<const Wse::LeaveEvent *>(event)->leave;
#ifndef QT_NO_CONTEXTMENU
    case Wse::ContextMenu: return static_cast<const Wse::ContextMenuEvent *>(event)->window;
#endif
    default: return static_cast<const Wse::UserEvent *>(event)->window;
    }
}

// Kept input given back is marked, so that it is told from new input when Qt takes it.
constexpr int GivenBack = 0x40000000;

// The window the input was for is still shown as Qt takes the input. One that has gone
// or was hidden meanwhile (a dialog closed, an earlier kept click hid it) would not have
// got it from the window system at this moment: Qt would hand it to the hidden window,
// or to whatever window lies under the pointer.
bool shown(const QWindow *window)
{
    return window && window->visibility() != QWindow::Hidden && window->visibility() != QWindow::Minimized;
}

bool windowStillShown(const Wse::WindowSystemEvent *event)
{
    return event->nullWindow() || shown(windowOf(event));
}

bool takesInputNow(QWindow *window)
{
    return shown(window) && !QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}

// Where input kept for `to` goes as Qt would take it now, none while the window is gone,
// hidden or behind a modal dialog: an input method's text kept for a widget's window to
// that window's focus widget, what was kept for a window to the window.
QObject *receiverNow(QObject *to)
{
    if (auto *window = qobject_cast<QWindow *>(to))
        return takesInputNow(window) ? window : nullptr;
    auto *widget = qobject_cast<QWidget *>(to);
    return widget && takesInputNow(widget->windowHandle()) ? widget->focusWidget() : nullptr;
}

// What the window system tells a window about itself (shown, moved, painted, given the
// focus, a new screen or theme), none of it the user's input: it is taken during a run
// whatever way it comes. Every other event Qt makes for a window from what the window
// system hands over counts as input.
bool aboutTheWindow(QEvent::Type type)
{
    switch (type) {
    case QEvent::Expose:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::FocusAboutToChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::PlatformSurface:
    case QEvent::ThemeChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ApplicationFontChange:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default: return false;
    }
}

bool isDragAndDrop(QEvent::Type type)
{
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::DragLeave || type == QEvent::Drop;
}

// An input method (fcitx5, ibus) takes the keys before the window system's queue and
// hands its text (commit and preedit) straight to the focus widget as it comes over its
// own connection, served in the rounds of a run; the keys it does not use go back to
// the queue (fcitx5) or straight to Qt's handling of the window system's input, past
// the queue (ibus, the Menu key's context menu with them). Its text and whatever input
// Qt is handed past the queue (also a platform's synchronous delivery) are kept too, in
// the same list as the window system's input, so that all of it is taken after the run
// in the order it came.
class InputHold final : public QObject, public SendRun::Rounds, public QWindowSystemEventHandler
{
public:
    // The one instance, made on first use; it lives as long as the application.
    static InputHold &instance();
    void neverHoldClose(QWidget *window);

    void runRound() override;
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    InputHold();
    ~InputHold() override;

    using WindowSystemEvent = QWindowSystemInterfacePrivate::WindowSystemEvent;
    // One of: the window system's input (or a key handed past it), kept; the same given
    // back to Qt's queue and not yet taken (known by its address); input handed over
    // directly in its turn (receiverNow): an input method's text for a widget's window,
    // or other input handed to a window past the queue, as Qt made it.
    struct Held
    {
        int level; // the level of event loops the input came at
        std::unique_ptr<WindowSystemEvent> event{};
        const WindowSystemEvent *givenBack = nullptr;
        std::unique_ptr<QEvent> direct{};
        QPointer<QObject> to{};
        std::shared_ptr<QMimeData> data{}; // what a drag's event carries
    };
    // A drag's event (enter, move, leave, drop) kept for direct delivery, on a copy of the
    // drag's data kept in `data`, and answered now.
    std::unique_ptr<QEvent> keepDrag(QEvent *event, std::shared_ptr<QMimeData> &data);
    bool holds(const WindowSystemEvent *event) const;
    // Input that comes now is kept: a run is under way at this level (in a round of it,
    // or in its handler, should input come there), or input kept at it has not been
    // taken yet (kept still, or gone back to Qt's queue).
    bool keepsNow() const;
    bool isMainWindow(const QWindow *window) const;
    // A close of the window is taken at once, never kept: the main window's (closing it
    // ends the program), and the program's own close of any window (QWidget::close(), and
    // Qt closing every window still shown as the program ends), which Qt hands over as
    // the window system's close request but is no input of the user's. Kept, that window
    // would stay up, and Qt 6.8 would try to close it again and again as it quits.
    bool closesAtOnce(QWindow *window) const;
    bool isCloseAtOnce(const WindowSystemEvent *event) const;
    // Qt takes now what this hold passes on (an event of the window system's queue, or
    // kept input handed over), at this level of event loops, and no run began since (none
    // is in a round, a dialog or the send its handler runs): what Qt and the widgets make
    // of it comes that way, not past the queue.
    bool passingNow() const;
    // Runs take() as what passes `what` on.
    bool passOn(const void *what, const std::function<bool()> &take);
    // Gives back what the runs that kept it, now over, kept.
    void deliverHeld();
    // Hands over the input kept for direct delivery that nothing kept before it waits
    // for any more.
    void handOver();
    // The first of what was kept that no run under way waits for any more.
    std::vector<Held>::iterator firstFree()
    {
        return std::find_if(m_held.begin(), m_held.end(),
                            [](const Held &h) { return !SendRun::busyAtOrAbove(h.level); });
    }

    QWindowSystemEventHandler *m_previous = nullptr;
    QList<QPointer<QWidget>> m_mainWindows;
    std::vector<Held> m_held;
    QEvent *m_handingOver = nullptr;
    struct Passing
    {
        const void *what = nullptr;
        int level = 0;
        bool inRun = false;
    };
    Passing m_passing;
    bool m_handOverPosted = false;
    // The data of the drag whose events are being kept.
    std::shared_ptr<QMimeData> m_dragData;
};

const QEvent::Type HandOver = QEvent::Type(QEvent::registerEventType());

InputHold &InputHold::instance()
{
    static QPointer<InputHold> hold;
    if (!hold)
        hold = new InputHold;
    return *hold;
}

void InputHold::neverHoldClose(QWidget *window)
{
    m_mainWindows.removeAll(nullptr);
    m_mainWindows << window;
}

InputHold::InputHold() : QObject(QCoreApplication::instance())
{
    m_previous = Wse::eventHandler;
    Wse::eventHandler = this;
    SendRun::setRounds(this);
    QCoreApplication::instance()->installEventFilter(this);
    // Kept input goes back as soon as an event loop takes events again once the run
    // that kept it is over (its handler has returned, or waits in a dialog of its own):
    // Qt then takes it as it would have taken it at that moment.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &InputHold::deliverHeld);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &InputHold::deliverHeld);
    }
}

InputHold::~InputHold()
{
    SendRun::dropRounds(this);
    if (Wse::eventHandler == this)
        Wse::eventHandler = m_previous;
}

void InputHold::runRound()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool InputHold::isMainWindow(const QWindow *window) const
{
    return window && std::any_of(m_mainWindows.begin(), m_mainWindows.end(), [window](const QPointer<QWidget> &w) {
               return w && w->windowHandle() == window;
           });
}

bool InputHold::closesAtOnce(QWindow *window) const
{
    return window && (isMainWindow(window) || QWindowPrivate::get(window)->inClose);
}

bool InputHold::isCloseAtOnce(const WindowSystemEvent *event) const
{
    return event->type == Wse::Close && closesAtOnce(static_cast<const Wse::CloseEvent *>(event)->window);
}

bool InputHold::passingNow() const
{
    return m_passing.what && m_passing.level == SendRun::loopLevel() && m_passing.inRun == SendRun::active();
}

bool InputHold::passOn(const void *what, const std::function<bool()> &take)
{
    const Passing outer = std::exchange(m_passing, Passing{what, SendRun::loopLevel(), SendRun::active()});
    const bool result = take();
    m_passing = outer;
    return result;
}

bool InputHold::holds(const WindowSystemEvent *event) const
{
    if (!(event->type & Wse::UserInputEvent) || isCloseAtOnce(event))
        return false;
    // Input is kept in the rounds of a run, and after them while what was kept at the
    // same level has not gone back yet, or has gone back to Qt's queue and not been
    // taken, so that later input does not overtake it. (Input from the queue is behind
    // what went back there anyway; Qt 6.8 hands a platform's synchronous input over at
    // once, ahead of the queue.) A modal dialog opened meanwhile runs one level up and
    // takes its input as usual.
    return keepsNow();
}

bool InputHold::keepsNow() const
{
    const int level = SendRun::loopLevel();
    return SendRun::busyAtOrAbove(level)
        || std::any_of(m_held.begin(), m_held.end(), [level](const Held &h) { return h.level == level; });
}

bool InputHold::sendEvent(WindowSystemEvent *event)
{
    const bool givenBack = event->flags & GivenBack;
    event->flags &= ~GivenBack;
    const auto pass = [this, event] {
        return passOn(event, [this, event] {
            return m_previous ? m_previous->sendEvent(event) : QWindowSystemEventHandler::sendEvent(event);
        });
    };
    if (!(event->type & Wse::UserInputEvent))
        return pass();
    // What was kept for direct delivery before this input goes first.
    handOver();
    const auto place =
        std::find_if(m_held.begin(), m_held.end(), [event](const Held &h) { return h.givenBack == event; });
    const bool inPlace = givenBack && place != m_held.end();
    if (givenBack && !windowStillShown(event)) {
        if (inPlace)
            m_held.erase(place);
        handOver();
        return true;
    }
    // Given back, and taken in a round of a run that started meanwhile: kept again, in
    // its place, ahead of what came after it.
    if (givenBack ? SendRun::roundRunsAt(SendRun::loopLevel()) && !isCloseAtOnce(event) : holds(event)) {
        if (auto copy = copyOfInput(event)) {
            Held held{SendRun::loopLevel(), std::move(copy)};
            if (inPlace)
                *place = std::move(held);
            else
                m_held.push_back(std::move(held));
            return true;
        }
    }
    if (inPlace)
        m_held.erase(place);
    const bool accepted = pass();
    // What was kept for direct delivery right after this input follows it.
    handOver();
    return accepted;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    if (event == m_handingOver) {
        // Input kept for a window reaches it as it came, from the window system.
        if (watched->isWindowType())
            QCoreApplicationPrivate::setEventSpontaneous(event, true);
        return false;
    }
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    // An input method's text for the focus widget, and the keys it sends the focus widget
    // itself (ibus's forwarded keys; a widget handing a key on does so while what it
    // handles is passed on).
    const bool text = (type == QEvent::InputMethod && watched->isWidgetType())
        || (key && !event->spontaneous() && watched->isWidgetType() && watched == QGuiApplication::focusObject()
            && !passingNow());
    // Input Qt was handed past the queue, seen as Qt makes it into an event for the
    // window; a close taken at once is so whichever way it comes (Qt 6.4 hands the
    // program's own close to the window past the queue).
    // Qt hands the window system's drag and drop (text another application drops) to the
    // window as events of its own making, not marked as the window system's.
    const bool pastQueue = (event->spontaneous() || isDragAndDrop(type)) && watched->isWindowType()
        && !aboutTheWindow(type) && !passingNow()
        && !(type == QEvent::Close && closesAtOnce(static_cast<QWindow *>(watched)));
    if (!text && !pastQueue)
        return false;
    // Kept as the window system's input is.
    if (!keepsNow()) {
        // A drag taken as it comes needs no copy of its data any more.
        if (isDragAndDrop(type))
            m_dragData.reset();
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // No shortcut now: it is looked for when the key goes back.
        event->accept();
        return true;
    }
    Held held{SendRun::loopLevel()};
    if (key && !text) {
        // Kept as the window system would have handed the key over, to go back the same
        // way, its shortcut looked for then.
        const auto *k = static_cast<QKeyEvent *>(event);
        held.event = std::make_unique<Wse::KeyEvent>(static_cast<QWindow *>(watched), k->timestamp(), type, k->key(),
                                                     k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                                                     k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
    } else if (isDragAndDrop(type)) {
        held.direct = keepDrag(event, held.data);
        held.to = watched;
    } else {
        held.direct.reset(event->clone());
        // A pointer event's points share their data with the device's own, which the
        // next event from the device overwrites: the copy keeps them as they were.
        if (held.direct->isPointerEvent()) {
            auto *points = static_cast<QPointerEvent *>(held.direct.get());
            for (qsizetype i = 0; i < points->pointCount(); ++i)
                QMutableEventPoint::detach(points->point(i));
        }
        held.to = text ? static_cast<QWidget *>(watched)->window() : watched;
    }
    m_held.push_back(std::move(held));
    return true;
}

std::unique_ptr<QEvent> InputHold::keepDrag(QEvent *event, std::shared_ptr<QMimeData> &data)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragLeave) {
        m_dragData.reset();
        return std::make_unique<QDragLeaveEvent>();
    }
    auto *drag = static_cast<QDropEvent *>(event);
    // The window system's data goes with the drag: a copy of it, one for the whole drag.
    if (!m_dragData || type == QEvent::DragEnter) {
        m_dragData = std::make_shared<QMimeData>();
        if (const QMimeData *from = drag->mimeData()) {
            // (Qt's own name for a picture in any of the formats, not one of them.)
            for (const QString &format : from->formats())
                if (format != QLatin1String("application/x-qt-image"))
                    m_dragData->setData(format, from->data(format));
        }
    }
    data = m_dragData;
    // The other application is answered now, before the window has seen anything: the
    // drop is taken as a copy, so the other application keeps its own whatever the
    // window makes of it later (it may take nothing there).
    const bool copies = drag->possibleActions() & Qt::CopyAction;
    drag->setDropAction(copies ? Qt::CopyAction : Qt::IgnoreAction);
    drag->setAccepted(copies);
    const QPoint at = drag->position().toPoint();
    switch (type) {
    case QEvent::DragEnter:
        return std::make_unique<QDragEnterEvent>(at, Qt::CopyAction, data.get(), drag->buttons(), drag->modifiers());
    case QEvent::DragMove:
        return std::make_unique<QDragMoveEvent>(at, Qt::CopyAction, data.get(), drag->buttons(), drag->modifiers());
    default:
        m_dragData.reset();
        return std::make_unique<QDropEvent>(at, Qt::CopyAction, data.get(), drag->buttons(), drag->modifiers());
    }
}

void InputHold::customEvent(QEvent *event)
{
    if (event->type() != HandOver)
        return;
    m_handOverPosted = false;
    handOver();
}

void InputHold::handOver()
{
    for (;;) {
        const auto first = firstFree();
        if (first == m_held.end() || !first->direct)
            return;
        // Out of the list before it goes: its receiver may run a send of its own.
        const Held held = std::move(*first);
        m_held.erase(first);
        if (QObject *to = receiverNow(held.to)) {
            QEvent *outer = std::exchange(m_handingOver, held.direct.get());
            passOn(held.direct.get(), [to, &held] { return QCoreApplication::sendEvent(to, held.direct.get()); });
            m_handingOver = outer;
        }
    }
}

void InputHold::deliverHeld()
{
    if (m_held.empty())
        return;
    // What is kept for direct delivery first in line goes from the event loop (not from
    // inside the dispatcher's signal), before the input kept after it: the first of
    // that, taken from the queue, hands it over first in any case.
    const auto first = firstFree();
    if (first != m_held.end() && first->direct && !std::exchange(m_handOverPosted, true))
        QCoreApplication::postEvent(this, new QEvent(HandOver));
    // Back at the head of the queue in the order it came, before anything that came
    // after it; what came in a round still under way (or in a dialog a run still under
    // way opened) waits for that run, and what came after input still in the queue waits
    // for that to be taken.
    std::vector<Held *> back;
    for (Held &h : m_held) {
        if (h.givenBack)
            break;
        if (h.event && !SendRun::busyAtOrAbove(h.level))
            back.push_back(&h);
    }
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        Held &h = **it;
        h.event->flags |= GivenBack;
        // Qt may take an enter event out of its queue with the leave before it, without
        // handing it over: nothing waits for that one.
        if (h.event->type != Wse::Enter)
            h.givenBack = h.event.get();
        Wse::windowSystemEventQueue.prepend(h.event.release());
    }
    if (back.empty())
        return;
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                [](const Held &h) { return !h.event && !h.givenBack && !h.direct; }),
                 m_held.end());
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace

void keepInputDuringSends(QWidget *mainWindow)
{
    InputHold::instance().neverHoldClose(mainWindow);
}

} // namespace kvx
