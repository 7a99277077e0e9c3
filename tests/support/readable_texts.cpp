/*
 * Judges how well texts stand out, from a grab of the window's pixels. Checker grabs the window,
 * walks every shown widget with forEachShownWidget, and for each text-bearing widget works out the
 * rectangle its text fills; it then compares the commonest colour there with the colour that
 * contrasts with it most. A new grab is taken after each change of tab page, so later widgets are
 * judged on what is actually shown. The palette helpers fill the same colours into every colour
 * group and grey only the disabled text.
 */
#include "support/readable_texts.h"

#include "support/widget_walk.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QtMath>

#include <map>

namespace kvx::test {

namespace {

QPalette desktop(const QColor &window, const QColor &button, const QColor &base, const QColor &text,
                 const QColor &greyed, const QColor &highlight)
{
    // QPalette(button, window) derives the light, dark, mid and shadow shades from the button
    // colour; the loop then overrides the roles it sets, in all three groups.
    QPalette p(button, window); // the shades of the frames' lines from these two
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor t = g == QPalette::Disabled ? greyed : text;
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText, QPalette::BrightText})
            p.setColor(g, role, t);
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::Button, button);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, base);
        p.setColor(g, QPalette::ToolTipBase, base);
        p.setColor(g, QPalette::PlaceholderText, greyed);
        p.setColor(g, QPalette::Highlight, highlight);
        // Highlighted text is white in every group, whatever the highlight colour.
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb c)
{
    // Converts an sRGB channel to linear light: values up to 0.04045 scale linearly, and higher
    // ones follow the 2.4 power curve.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : qPow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 for equal luminances to 21: white (1.0) on black (0.0) gives 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

class Checker
{
public:
    explicit Checker(QWidget &window) : m_window(window) {}

    QStringList run()
    {
        // A first grab before the walk is needed, since the walk calls shoot only after changing a
        // tab page.
        shoot();
        forEachShownWidget(
            m_window,
            [this](QWidget *w) {
                text(w);
                return true;
            },
            [this] { shoot(); });
        return m_problems;
    }

private:
    void shoot()
    {
        // Pending layout requests are handled first, so the grab shows widgets where their layouts
        // put them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_shot = m_window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The text of `w` drawn in `area` (the widget's coordinates) stands out there.
    void judge(const QWidget *w, const QString &text, const QRect &area, double least = 4.5)
    {
        // The area is moved into window coordinates and clipped to the widget and the image, so
        // only pixels that are actually drawn are counted.
        const QRect at = QRect(w->mapTo(&m_window, area.topLeft()), area.size())
            & QRect(w->mapTo(&m_window, QPoint(0, 0)), w->size()) & m_shot.rect();
        if (at.isEmpty())
            return;
        // Every pixel is counted by colour with alpha masked off; the colour with the highest
        // count is taken as the ground.
        std::map<QRgb, int> counts;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                ++counts[m_shot.pixel(x, y) & RGB_MASK];
        const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                                return a.second < b.second;
                            })->first;
        // Starting from the ground itself means an area of one colour only gives 1 : 1, which
        // fails any limit above 1.
        QRgb most = ground;
        for (const auto &[colour, count] : counts)
            if (contrast(colour, ground) > contrast(most, ground))
                most = colour;
        if (contrast(most, ground) < least)
            m_problems << QStringLiteral("%1: %2 \"%3\" %4 : 1, %5 on %6")
                              .arg(nameOf(&m_window), nameOf(w), text)
                              .arg(contrast(most, ground), 0, 'f', 1)
                              .arg(QColor(most).name(), QColor(ground).name());
    }

    // The text's own rectangle in the room the style gives it.
    void judgeIn(const QWidget *w, const QString &text, const QRect &room, int alignment)
    {
        // The bounding rectangle inside room places the text with the widget's alignment, so the
        // area covers the glyphs and not the empty rest; TextShowMnemonic measures "&" as a
        // marker, as buttons and labels draw it.
        const QRect need = w->fontMetrics().boundingRect(room, alignment | Qt::TextShowMnemonic, text);
        judge(w, text, need & room);
    }

    void text(QWidget *w)
    {
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // Rich text is skipped, since its layout does not follow these plain font metrics.
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText
                || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
                return;
            const int margin = l->margin();
            const int wrap = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
            // The label's margin is taken off every side of its contents rectangle.
            judgeIn(l, l->text(), l->contentsRect().adjusted(margin, margin, -margin, -margin),
                    int(l->alignment()) | wrap);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            button(b, QStyle::SE_PushButtonContents, Qt::AlignCenter);
        } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
            button(c, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            button(r, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                return;
            const QStyleOptionGroupBox opt = groupBoxOption(g);
            judge(g, g->title(), g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g));
        } else if (auto *scroll = qobject_cast<QScrollBar *>(w); scroll && scroll->isEnabled()) {
            // A scroll bar's arrows are pictures, not texts: 3 : 1 (WCAG's least for
            // those, on a control that can be used), inside the buttons' outlines.
            QStyleOptionSlider opt;
            // The option is filled from the bar's state, so the style places the arrow buttons
            // where it drew them.
            opt.initFrom(scroll);
            opt.orientation = scroll->orientation();
            if (scroll->orientation() == Qt::Horizontal)
                opt.state |= QStyle::State_Horizontal;
            opt.minimum = scroll->minimum();
            opt.maximum = scroll->maximum();
            opt.sliderPosition = scroll->sliderPosition();
            opt.sliderValue = scroll->value();
            opt.singleStep = scroll->singleStep();
            opt.pageStep = scroll->pageStep();
            opt.upsideDown = scroll->invertedAppearance();
            opt.subControls = QStyle::SC_All;
            // Each arrow button is shrunk by 3 pixels per side to leave out its outline, and only
            // 3.0 : 1 is needed.
            for (const QStyle::SubControl arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
                judge(scroll, QStringLiteral("arrow"),
                      scroll->style()->subControlRect(QStyle::CC_ScrollBar, &opt, arrow, scroll).adjusted(3, 3, -3, -3),
                      3.0);
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            // Each tab's text is measured inside its tab rectangle, shrunk by 3 pixels per side.
            for (int i = 0; i < bar->count(); ++i)
                judgeIn(bar, bar->tabText(i), bar->tabRect(i).adjusted(3, 3, -3, -3), Qt::AlignCenter);
        }
    }

    void button(const QAbstractButton *b, QStyle::SubElement contents, int alignment)
    {
        // Buttons without text, or with an icon, are skipped.
        if (b->text().isEmpty() || !b->icon().isNull())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The contents sub-element is the space the style gives the label, beside a check or radio
        // mark or inside a push button's bevel.
        judgeIn(b, b->text(), b->style()->subElementRect(contents, &opt, b), alignment);
    }

    QWidget &m_window;
    QImage m_shot;
    QStringList m_problems;
};

} // namespace

// The disabled text here is light grey, lighter than the enabled text's ground, so disabled texts
// still stand out on the dark grounds.
QPalette darkDesktop()
{
    return desktop(QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35), QColor(0x1e, 0x1e, 0x1e), QColor(Qt::white),
                   QColor(0xe0, 0xe0, 0xe0), QColor(0x2a, 0x82, 0xda));
}

QPalette lightDesktop()
{
    return desktop(QColor(0xf0, 0xf0, 0xf0), QColor(0xe8, 0xe8, 0xe8), QColor(Qt::white), QColor(Qt::black),
                   QColor(0x40, 0x40, 0x40), QColor(0x30, 0x70, 0xc0));
}

QPalette blackDesktop()
{
    return desktop(QColor(Qt::black), QColor(Qt::black), QColor(Qt::black), QColor(Qt::white), QColor(0xe0, 0xe0, 0xe0),
                   QColor(0x1c, 0x5f, 0xb0));
}

double wcagContrast(const QColor &a, const QColor &b)
{
    // rgb() drops alpha, so the ratio treats both colours as opaque.
    return contrast(a.rgb(), b.rgb());
}

QStringList unreadableTexts(QWidget &window)
{
    return Checker(window).run();
}

} // namespace kvx::test
