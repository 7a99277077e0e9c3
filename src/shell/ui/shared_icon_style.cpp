#include "shell/ui/shared_icon_style.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionTab>

namespace kvx {

namespace {

// More looks of a face than the program's windows show at once: the recorder's, the
// display's and the tutorial's buttons, plain and coloured, on their areas' colours.
constexpr int KeptPalettes = 32;

} // namespace

SharedIconStyle::SharedIconStyle() : QProxyStyle(QApplication::style()->name()) {}

SharedIconStyle::SharedIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon SharedIconStyle::standardIcon(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const
{
    // A request with an option may depend on it; without one, only on the picture and
    // the layout direction.
    if (option)
        return QProxyStyle::standardIcon(picture, option, widget);
    const int key = 2 * int(picture) + (QGuiApplication::isRightToLeft() ? 1 : 0);
    {
        const QMutexLocker lock(&m_lock);
        if (const auto kept = m_icons.constFind(key); kept != m_icons.constEnd())
            return *kept;
    }
    // Made outside the lock: the base style asks this style again for the pictures
    // some of its icons are made of.
    const QIcon made = QProxyStyle::standardIcon(picture, nullptr, widget);
    const QMutexLocker lock(&m_lock);
    // Another thread may have made one meanwhile: the first one kept stays.
    auto kept = m_icons.find(key);
    if (kept == m_icons.end())
        kept = m_icons.insert(key, made);
    return *kept;
}

void SharedIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton face(*button);
            face.palette = sharedPalette(button->palette);
            QProxyStyle::drawPrimitive(element, &face, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedIconStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    // Fusion paints a tab control's tabs in the button colour and their captions in the
    // tab bar's text colour, the window text.
    if (element == CE_TabBarTabLabel && baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {
        const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
        if (tab && (tab->features & QStyleOptionTab::HasFrame)) {
            if (const std::optional<QPalette> face = faceTextPalette(tab->palette)) {
                QStyleOptionTab onFace(*tab);
                onFace.palette = *face;
                QProxyStyle::drawControl(element, &onFace, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedIconStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                         const QWidget *widget) const
{
    // Fusion draws a scroll bar's arrows in the window text colour, on faces of the
    // button colour.
    if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option); bar && control == CC_ScrollBar) {
        if (const std::optional<QPalette> face = faceTextPalette(bar->palette)) {
            QStyleOptionSlider onFace(*bar);
            onFace.palette = *face;
            QProxyStyle::drawComplexControl(control, &onFace, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int SharedIconStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    // A frame's title stands on the frame's ground: in its text colour, not in that of
    // the boxes' text (as Qt's common style has it).
    if (hint == SH_GroupBox_TextLabelColor && option)
        return int(option->palette.color(QPalette::WindowText).rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

std::optional<QPalette> SharedIconStyle::faceTextPalette(const QPalette &palette) const
{
    constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    if (std::all_of(std::begin(groups), std::end(groups), [&](QPalette::ColorGroup g) {
            return palette.color(g, QPalette::WindowText) == palette.color(g, QPalette::ButtonText);
        }))
        return std::nullopt;
    QPalette face = palette;
    for (const QPalette::ColorGroup g : groups)
        face.setColor(g, QPalette::WindowText, palette.color(g, QPalette::ButtonText));
    // The style keeps what it paints under the palette's identity: one for these colours.
    return sharedPalette(face);
}

QPalette SharedIconStyle::sharedPalette(const QPalette &palette) const
{
    // This very palette (most buttons keep theirs), or one of the same colours: the one
    // kept, whose pictures are in the cache.
    qsizetype at = 0;
    while (at < m_palettes.size() && m_palettes[at].cacheKey() != palette.cacheKey())
        ++at;
    if (at == m_palettes.size())
        at = m_palettes.indexOf(palette);
    if (at < 0) {
        m_palettes.prepend(palette);
        if (m_palettes.size() > KeptPalettes)
            m_palettes.removeLast();
        return palette;
    }
    m_palettes.move(at, 0);
    // The colours are the kept palette's, the state they are drawn for the button's
    // now: a palette keeps the colour group it was last drawn in, and neither its
    // identity nor its comparison looks at it.
    QPalette kept = m_palettes.first();
    kept.setCurrentColorGroup(palette.currentColorGroup());
    return kept;
}

void SharedIconStyle::install()
{
    if (!qobject_cast<SharedIconStyle *>(QApplication::style()))
        QApplication::setStyle(new SharedIconStyle);
}

} // namespace kvx
