/*
 * Gives a window a Fusion-based style with narrow layout margins and spacing, and push buttons
 * only as wide as their caption needs, then makes Qt work out again the sizes it kept from the
 * earlier style. apply() sets the single shared instance on the window and its own widgets, then
 * calls refreshSizes(). refreshSizes() resends a style change to each combo box, then invalidates
 * layouts, then updates widget geometry.
 */
#include "shell/ui/compact_style.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

namespace kvx {

namespace {

// Room left and right of a button's caption, and the narrowest captioned button.
constexpr int ButtonPadding = 6;
constexpr int ButtonMinimumWidth = 36;

} // namespace

CompactStyle::CompactStyle() : SharedIconStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("CompactStyle"));
}

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_LayoutLeftMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutBottomMargin:
        // A frame's caption already sets its contents apart from the frame above.
        return 4;
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing: return 3;
    case PM_TabBarTabHSpace: return 10;
    default: return SharedIconStyle::pixelMetric(metric, option, widget);
    }
}

QSize CompactStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                     const QWidget *widget) const
{
    QSize size = SharedIconStyle::sizeFromContents(type, option, contentsSize, widget);
    // Other kinds of contents, and buttons without a caption, keep the base style's size.
    if (type != CT_PushButton)
        return size;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || button->text.isEmpty())
        return size;
    const int frame = 2 * pixelMetric(PM_DefaultFrameWidth, option, widget);
    // For example, a caption 40 wide with a button margin of 6 and a frame width of 2 gives 40 + 6
    // + 4 + 12 = 62, which is above the minimum of 36.
    const int natural = contentsSize.width() + pixelMetric(PM_ButtonMargin, option, widget) + frame + 2 * ButtonPadding;
    size.setWidth(qMax(natural, ButtonMinimumWidth));
    return size;
}

void CompactStyle::apply(QWidget &window)
{
    // The QPointer makes a new instance if the old one was destroyed; parenting it to qApp keeps
    // it alive as long as the application.
    static QPointer<CompactStyle> style;
    if (!style) {
        style = new CompactStyle;
        style->setParent(qApp);
    }
    window.setStyle(style);
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    // Widgets inside a separate top-level window owned by this one are skipped.
    for (QWidget *w : widgets)
        if (w->window() == &window)
            w->setStyle(style);
    refreshSizes(window);
}

void CompactStyle::refreshSizes(QWidget &window)
{
    // A change of style is what makes a list forget both of its sizes.
    for (QComboBox *list : window.findChildren<QComboBox *>()) {
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(list, &styleChange);
    }
    for (QLayout *l : window.findChildren<QLayout *>())
        l->invalidate();
    for (QWidget *w : window.findChildren<QWidget *>())
        w->updateGeometry();
}

} // namespace kvx
