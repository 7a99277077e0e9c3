/*
 * Walks a widget tree depth first, visiting each visible child that is not a window of its own
 * before its children. A tab widget is handled apart: each page is made current in turn, so hidden
 * pages are walked while shown, and the earlier page is then restored. Walk holds references to
 * the caller's two functions, so it must not outlive the forEachShownWidget call.
 */
#include "support/widget_walk.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QList>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace kvx::test {

namespace {

class Walk
{
public:
    Walk(const std::function<bool(QWidget *)> &visit, const std::function<void()> &pageShown)
        : m_visit(visit), m_pageShown(pageShown)
    {
    }

    void children(QWidget *parent)
    {
        // Switching tab pages may add or remove widgets on the way.
        QList<QPointer<QWidget>> widgets;
        // Children are gathered first as guarded pointers, so one deleted during the walk becomes
        // null and is skipped.
        for (QObject *o : parent->children())
            if (auto *w = qobject_cast<QWidget *>(o))
                widgets << w;
        for (QWidget *w : widgets)
            if (w && !w->isWindow() && w->isVisible())
                widget(w);
    }

private:
    void widget(QWidget *w)
    {
        if (!m_visit(w))
            return;
        // A tab widget's own children are not walked directly: its bar is visited on its own, and
        // only the children of each page are walked, so the page widgets themselves never reach
        // visit.
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabPages(tabs);
        children(w);
    }

    void tabPages(QTabWidget *tabs)
    {
        // Whatever visit returns for the bar, the pages are walked.
        m_visit(tabs->tabBar());
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            show(tabs, i);
            children(tabs->widget(i));
        }
        show(tabs, current);
    }

    void show(QTabWidget *tabs, int page)
    {
        tabs->setCurrentIndex(page);
        // Layout requests are handled, so the new page's widgets are sized and placed before
        // pageShown runs and before they are visited.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (m_pageShown)
            m_pageShown();
    }

    // References, not copies: they stay valid only while the caller's functions live.
    const std::function<bool(QWidget *)> &m_visit;
    const std::function<void()> &m_pageShown;
};

} // namespace

void forEachShownWidget(QWidget &window, const std::function<bool(QWidget *)> &visit,
                        const std::function<void()> &pageShown)
{
    Walk(visit, pageShown).children(&window);
}

QStyleOptionGroupBox groupBoxOption(const QGroupBox *box)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // A checkable box adds its check box sub-control, which changes where the style puts the
    // label.
    if (box->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    return opt;
}

} // namespace kvx::test
