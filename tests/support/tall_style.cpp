// The style is built in as a static plugin.
#define QT_STATICPLUGIN

#include "support/tall_style.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStylePlugin>
#include <QWidget>

namespace {

// Breeze's sizes at the program's font (DejaVu Sans 9 pt), where Fusion's are smaller:
// a button 30 pixels high where Fusion's is 22, a text box 28, a list 32, a tab 30, a
// frame's title 4 pixels higher, option buttons 20 high, scroll bars 21 wide; layouts
// keep 10 pixels free at a window's edges and 6 at a frame's.
class TallStyle final : public QProxyStyle
{
public:
    TallStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
        switch (type) {
        case CT_PushButton: return size + QSize(4, 8);
        case CT_LineEdit: return size + QSize(10, 6);
        case CT_ComboBox: return size + QSize(1, 10);
        case CT_TabBarTab: return size + QSize(0, 4);
        case CT_Slider: return size + QSize(0, 5);
        default: return size;
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 19;
        case PM_ScrollBarExtent: return 21;
        case PM_LayoutLeftMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutBottomMargin: return widget && widget->isWindow() ? 10 : 6;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxContents)
            rect.setTop(rect.top() + 4);
        return rect;
    }
};

} // namespace

class TallStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "tall_style.json")
public:
    QStyle *create(const QString &key) override
    {
        return key.compare(QLatin1String("kvxtall"), Qt::CaseInsensitive) == 0 ? new TallStyle : nullptr;
    }
};

#include "tall_style.moc"
