/*
 * Checks a shown window for layout faults and returns one message per fault. It looks for a window
 * larger than LargestWindow, a child lying outside its parent, caption text that does not fit the
 * room its style gives it, a toolbar that overflows and menu bar entries that are off the bar.
 * windowFitProblems first delivers pending layout requests, then a fresh Checker walks the shown
 * widgets through forEachShownWidget. For each widget, widget() checks its geometry, text() sends
 * it by type to one measuring method, and the return value decides whether its children are
 * walked. Every message has the form "window: widget: what" and is added to m_problems in walk
 * order.
 */
#include "support/window_fit.h"

#include "shell/captions.h"
#include "support/widget_walk.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOption>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace kvx::test {

namespace {

// The line edits whose text is a caption, not the user's data.
const QSet<QString> &captionBoxes()
{
    // Built once, on first use, from both caption tables. Only entries whose property is BoxText
    // add a name, so any other line edit is treated as user data and skipped by lineEdit().
    static const QSet<QString> names = [] {
        QSet<QString> n;
        for (const auto table : {captionTable(), ownCaptionTable()})
            for (const ControlText &e : table)
                if (e.property == TextProperty::BoxText)
                    n.insert(ControlRef{QString::fromLatin1(e.name), e.index}.objectName());
        return n;
    }();
    return names;
}

QString nameOf(const QWidget *w)
{
    // Falls back to the class name when the object has no name, so a message still points at
    // something.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QSize textSize(const QFontMetrics &fm, const QString &text)
{
    return fm.size(Qt::TextShowMnemonic, text);
}

QSize withSlack(const QWidget *w, QSize need)
{
    // The tenth is rounded up and added only on an axis where the widget is already at its maximum
    // size, so it cannot grow. Example: a need of 95 at maximum width becomes 95 + (95 + 9) / 10 =
    // 105.
    if (w->maximumWidth() <= w->width())
        need.rwidth() += (need.width() + 9) / 10;
    if (w->maximumHeight() <= w->height())
        need.rheight() += (need.height() + 9) / 10;
    return need;
}

class Checker
{
public:
    explicit Checker(QWidget &window) : m_window(window) {}

    QStringList run()
    {
        // Each axis is compared on its own, so being too wide or too tall is enough for a report.
        if (m_window.width() > LargestWindow.width() || m_window.height() > LargestWindow.height())
            add(&m_window,
                QStringLiteral("window %1 is larger than %2").arg(sizeText(m_window.size()), sizeText(LargestWindow)));
        // The lambda returns widget()'s answer, which tells the walk whether to descend into the
        // widget's children.
        forEachShownWidget(m_window, [this](QWidget *w) { return widget(w); });
        return m_problems;
    }

private:
    void add(const QWidget *w, const QString &what)
    {
        m_problems << QStringLiteral("%1: %2: %3").arg(nameOf(&m_window), nameOf(w), what);
    }

    // The text needs `need` and gets `room`. A widget that cannot grow with its text
    // needs a tenth more: another machine's font may well be that much larger.
    void measure(const QWidget *w, const QString &text, QSize need, QSize room)
    {
        need = withSlack(w, need);
        // Overflow on either axis gives one message that shows both sizes, after the slack is
        // added.
        if (need.width() > room.width() || need.height() > room.height())
            add(w, QStringLiteral("\"%1\" needs %2, has %3").arg(text, sizeText(need), sizeText(room)));
    }

    // Checks the widget; true when its children are to be checked too.
    bool widget(QWidget *w)
    {
        const QRect inParent = w->geometry();
        // geometry() is in parent coordinates, so it is compared with the parent's rect at origin
        // 0,0. Sticking out by even one pixel is reported.
        if (!w->parentWidget()->rect().contains(inParent))
            add(w,
                QStringLiteral("at %1,%2 size %3 lies outside its parent (%4)")
                    .arg(inParent.x())
                    .arg(inParent.y())
                    .arg(sizeText(inParent.size()), sizeText(w->parentWidget()->size())));
        // A widget with a true "elidesText" property gets no text check, but its geometry and
        // children are still checked.
        if (!w->property("elidesText").toBool())
            text(w);
        // What scrolls or is typed in holds data; its parts are not captions.
        return !qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QAbstractSpinBox *>(w)
            && !qobject_cast<QComboBox *>(w);
    }

    void text(QWidget *w)
    {
        const QFontMetrics fm = w->fontMetrics();
        // The first cast that succeeds picks the check. A widget that is none of these types gets
        // its geometry checked only.
        if (auto *l = qobject_cast<QLabel *>(w))
            label(l, fm);
        else if (auto *b = qobject_cast<QPushButton *>(w))
            button(b, QStyle::SE_PushButtonContents, fm);
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            button(check, QStyle::SE_CheckBoxContents, fm);
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            button(r, QStyle::SE_RadioButtonContents, fm);
        else if (auto *t = qobject_cast<QToolButton *>(w))
            toolButton(t);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            groupBox(g, fm);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            lineEdit(e, fm);
        else if (auto *list = qobject_cast<QComboBox *>(w))
            comboBox(list, fm);
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            tabBar(tabs, fm);
        else if (auto *tools = qobject_cast<QToolBar *>(w))
            toolBar(tools);
        else if (auto *menus = qobject_cast<QMenuBar *>(w))
            menuBar(menus);
    }

    void label(const QLabel *l, const QFontMetrics &fm)
    {
        // Rich text is skipped because its laid-out size is not what the metrics measure from the
        // raw string.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return;
        // The room is the contents rect less the margin on every side, and less the indent on the
        // left only. Example: 100x20 with margin 2 gives 96x16; an indent of 5 leaves 91 wide.
        QRect room = l->contentsRect();
        const int margin = l->margin();
        room.adjust(margin, margin, -margin, -margin);
        if (l->indent() > 0)
            room.setLeft(room.left() + l->indent());
        if (l->wordWrap()) {
            // The width is held to the room while the height is left practically unbounded. The
            // returned height then counts the wrapped lines, and a single word longer than the
            // room shows up as extra width.
            const QRect need =
                fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, l->text());
            measure(l, l->text(), need.size(), room.size());
        } else {
            // Without a buddy the label shows an ampersand as it is.
            measure(l, l->text(), l->buddy() ? textSize(fm, l->text()) : fm.size(0, l->text()), room.size());
        }
    }

    // A button's label goes into the style's contents rectangle: icon, a gap, then
    // the text (beside a check box's or radio button's indicator); a push button's
    // menu arrow takes room of its own.
    void button(const QAbstractButton *b, QStyle::SubElement contents, const QFontMetrics &fm)
    {
        if (b->text().isEmpty())
            return;
        // The option is filled the way the button draws itself, so the style returns the same
        // contents rect. Auto-default and flat can change that rect.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const auto *push = qobject_cast<const QPushButton *>(b);
        if (push && push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push && push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        QSize need = textSize(fm, b->text());
        // An icon adds its width plus a 4 px gap to what the text needs.
        if (!b->icon().isNull())
            need.rwidth() += b->iconSize().width() + 4;
        QSize room = b->style()->subElementRect(contents, &opt, b).size();
        // The menu indicator's width comes out of the room, not out of the need.
        if (push && push->menu())
            room.rwidth() -= b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
        measure(b, b->text(), need, room);
    }

    // A tool button lays out its icon and text its own way; it gets its size hint
    // wherever it shows text (toolbars give it that).
    void toolButton(const QToolButton *t)
    {
        // An icon-only button shows no text, so there is nothing to measure.
        if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        // The size hint is taken as the need and the actual size as the room; measure() adds the
        // slack when the button cannot grow.
        measure(t, t->text(), t->sizeHint(), t->size());
    }

    // The style places the title (and its check box) from the text's size; the text
    // then has to lie inside the frame.
    void groupBox(const QGroupBox *g, const QFontMetrics &fm)
    {
        if (g->title().isEmpty())
            return;
        const QStyleOptionGroupBox opt = groupBoxOption(g);
        const QStyle *style = g->style();
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The need starts at the style's label position. Its size is the larger of the label rect
        // and the text with slack, and it must lie wholly inside the group box's rect.
        QRect need(label.topLeft(), label.size().expandedTo(withSlack(g, textSize(fm, g->title()))));
        if (g->isCheckable())
            need |= style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g);
        if (!g->rect().contains(need))
            add(g,
                QStringLiteral("title \"%1\" needs %2 at %3,%4, the frame is %5")
                    .arg(g->title(), sizeText(need.size()))
                    .arg(need.x())
                    .arg(need.y())
                    .arg(sizeText(g->size())));
    }

    void lineEdit(const QLineEdit *e, const QFontMetrics &fm)
    {
        // Only line edits named in captionBoxes() are checked, and only when they have text.
        if (e->text().isEmpty() || !captionBoxes().contains(e->objectName()))
            return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        // The frame width is set so that the style takes the frame out of the contents rect it
        // returns.
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        // The text's room: the frame's contents less the box's own side margins.
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        const QMargins m = e->textMargins();
        const int sideMargin = 2; // the box keeps this much free beside the text
        // Example: contents 120x22 with no text margins gives a room of 116x22.
        const QSize room(contents.width() - m.left() - m.right() - 2 * sideMargin,
                         contents.height() - m.top() - m.bottom());
        // Measured without mnemonic handling, so an ampersand counts as a shown character.
        measure(e, e->text(), QSize(fm.horizontalAdvance(e->text()), fm.height()), room);
    }

    void comboBox(const QComboBox *c, const QFontMetrics &fm)
    {
        // An editable combo box holds the user's text, so it is not checked as a caption.
        if (c->isEditable() || c->currentText().isEmpty())
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = false;
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        opt.subControls = QStyle::SC_All;
        QSize need = textSize(fm, c->currentText());
        // The current item's icon adds its width plus 4 px, as it does for buttons.
        if (!c->itemIcon(c->currentIndex()).isNull())
            need.rwidth() += c->iconSize().width() + 4;
        measure(c, c->currentText(), need,
                c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).size());
    }

    // A tab's text goes into the style's text rectangle of the tab (the bar elides
    // what does not fit); every tab shows without the scroll buttons.
    void tabBar(const QTabBar *bar, const QFontMetrics &fm)
    {
        for (int i = 0; i < bar->count(); ++i) {
            // Hidden tabs are skipped. Each visible tab is checked both for lying inside the bar
            // and for its text fitting.
            if (!bar->isTabVisible(i))
                continue;
            QStyleOptionTab opt;
            opt.initFrom(bar);
            opt.rect = bar->tabRect(i);
            opt.shape = bar->shape();
            opt.text = bar->tabText(i);
            opt.icon = bar->tabIcon(i);
            opt.iconSize = bar->iconSize();
            opt.documentMode = bar->documentMode();
            // The sizes of the tab's own buttons go into the option so the style leaves room for
            // them beside the text.
            opt.leftButtonSize =
                bar->tabButton(i, QTabBar::LeftSide) ? bar->tabButton(i, QTabBar::LeftSide)->size() : QSize();
            opt.rightButtonSize =
                bar->tabButton(i, QTabBar::RightSide) ? bar->tabButton(i, QTabBar::RightSide)->size() : QSize();
            const QString what = QStringLiteral("tab %1").arg(i);
            if (!bar->rect().contains(opt.rect))
                add(bar, QStringLiteral("%1 \"%2\" lies outside the bar").arg(what, opt.text));
            QSize room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar).size();
            // On a vertical bar the text runs along the rect's height, so the rect is transposed
            // to compare it with a horizontal text size.
            if (opt.shape == QTabBar::RoundedEast || opt.shape == QTabBar::RoundedWest
                || opt.shape == QTabBar::TriangularEast || opt.shape == QTabBar::TriangularWest)
                room.transpose();
            measure(bar, opt.text, textSize(fm, opt.text), room);
        }
    }

    void toolBar(const QToolBar *bar)
    {
        // A visible direct child tool button with this object name is reported; each such button
        // gives one message.
        for (const QToolButton *t : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (t->objectName() == QLatin1String("qt_toolbar_ext_button") && t->isVisible())
                add(bar, QStringLiteral("hides items behind its extension button"));
    }

    void menuBar(const QMenuBar *bar)
    {
        for (QAction *a : bar->actions()) {
            if (!a->isVisible())
                continue;
            const QRect r = bar->actionGeometry(a);
            // An action with empty geometry, or geometry reaching past the bar, is reported as not
            // on the bar.
            if (r.isEmpty() || !bar->rect().contains(r))
                add(bar, QStringLiteral("menu \"%1\" is not on the bar").arg(a->text()));
        }
    }

    // Held by reference, so a Checker must not outlive the window it checks.
    QWidget &m_window;
    QStringList m_problems;
};

} // namespace

QStringList windowFitProblems(QWidget &window)
{
    // A null receiver delivers posted layout requests to every object, so layouts settle before
    // any geometry is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A new Checker is made for each call, so problems from an earlier call do not carry over.
    return Checker(window).run();
}

} // namespace kvx::test
