#include "shell/ui/fixed_size.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace kvx {

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// One per top-level widget, watching its native window.
class SizeKeeper : public QObject
{
public:
    explicit SizeKeeper(QWidget &window) : QObject(&window), m_window(window) {}

    void watch(QWindow *handle)
    {
        if (handle == m_handle)
            return;
        m_handle = handle;
        handle->installEventFilter(this);
        // Qt's title bar asks through the native window, and no event says so: the size is
        // let go then, before the window system answers with the size it gives.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state & Enlarged)
                letGo();
        });
    }

    // What the window system says of the window's state.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_handle || event->type() != QEvent::WindowStateChange || !event->spontaneous())
            return false;
        if (!(m_handle->windowStates() & Enlarged)) {
            if (m_own.isValid())
                m_window.setFixedSize(std::exchange(m_own, QSize()));
            return false;
        }
        letGo();
        // Asked as the title bar asks, once the state has reached the widget.
        if (m_own.isValid())
            QMetaObject::invokeMethod(
                this, [this] { m_handle->setWindowStates(m_handle->windowStates() & ~Enlarged); },
                Qt::QueuedConnection);
        return false;
    }

private:
    void letGo()
    {
        if (m_own.isValid() || m_window.minimumSize() != m_window.maximumSize())
            return;
        m_own = m_window.maximumSize();
        // The size given may be smaller too (a small screen). (A minimum of none would
        // leave it to the window's layout.)
        m_window.setMinimumSize(1, 1);
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    QWidget &m_window;
    QPointer<QWindow> m_handle;
    // The window's own size while it is let go.
    QSize m_own;
};

// Finds each top-level widget as it is shown (its native window may be new).
class ShownWindows : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || !widget->windowHandle())
            return false;
        SizeKeeper *keeper = nullptr;
        for (QObject *child : widget->children())
            if (auto *k = dynamic_cast<SizeKeeper *>(child))
                keeper = k;
        (keeper ? keeper : new SizeKeeper(*widget))->watch(widget->windowHandle());
        return false;
    }
};

} // namespace

void keepFixedSizesThroughMaximising()
{
    static QPointer<ShownWindows> one;
    if (!one) {
        one = new ShownWindows(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(one);
    }
}

} // namespace kvx
