#include "shell/ui/named_widgets.h"

#include "shell/ui/readable_colour.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace kvx {

namespace {

// The ground role (a QPalette::ColorRole) of a widget that shows the desktop's colours.
const char *const DesktopGroundProperty = "kvxDesktopGround";
// The colour a widget's text shows, as far as it stands out from its ground.
const char *const TextColourProperty = "kvxTextColour";

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The text colour drawn on a ground of the role.
QPalette::ColorRole textRoleOn(QPalette::ColorRole ground)
{
    switch (ground) {
    case QPalette::Button: return QPalette::ButtonText;
    case QPalette::Base:
    case QPalette::AlternateBase: return QPalette::Text;
    default: return QPalette::WindowText;
    }
}

// Black or white text on the colour, greyed as far as it stays readable while disabled.
QColor textOn(const QColor &colour, QPalette::ColorGroup group)
{
    return group == QPalette::Disabled ? greyedTextOn(colour) : readableTextOn(colour);
}

// The ground and its text in one colour group: the window colour and the widget's own
// background role (buttons and check boxes fill theirs with the button colour), each
// with its text.
void setGround(QPalette &p, const QWidget *w, QPalette::ColorGroup group, const QColor &ground, const QColor &text)
{
    for (const QPalette::ColorRole role : {QPalette::Window, w->backgroundRole()}) {
        p.setColor(group, role, ground);
        p.setColor(group, textRoleOn(role), text);
    }
}

void showDesktopColours(QWidget *w, QPalette::ColorRole ground)
{
    const QPalette desktop = QApplication::palette();
    QPalette p = w->palette();
    for (const QPalette::ColorGroup group : Groups)
        setGround(p, w, group, desktop.color(group, ground), desktop.color(group, textRoleOn(ground)));
    w->setPalette(p);
}

void showTextShade(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    // What shows behind the text: the widget's own background, or (inherited) the
    // colour of the frame it stands on.
    const QPalette::ColorRole ground = w->autoFillBackground() ? w->backgroundRole() : QPalette::Window;
    for (const QPalette::ColorGroup group : Groups)
        p.setColor(group, w->foregroundRole(), readableShade(colour, p.color(group, ground)));
    w->setPalette(p);
}

// Keeps the colours that depend on the desktop's palette in step with it. A widget's
// palette keeps the colours set on it when the desktop's palette changes; Qt hands it
// the new colours only for what it inherits.
class ColourFollower : public QObject
{
public:
    static void ensure()
    {
        static QPointer<ColourFollower> follower;
        if (!follower) {
            follower = new ColourFollower;
            follower->setParent(qApp);
            qApp->installEventFilter(follower);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp) {
            // Sent as the application takes the new palette, before its windows do.
            const QWidgetList widgets = QApplication::allWidgets();
            for (QWidget *w : widgets) {
                const QVariant ground = w->property(DesktopGroundProperty);
                if (ground.isValid())
                    showDesktopColours(w, QPalette::ColorRole(ground.toInt()));
            }
        } else if (event->type() == QEvent::PaletteChange && watched->isWidgetType()) {
            // The widget's palette changed, its ground with it (the frame it stands on
            // took other colours, or the desktop's palette changed). Setting the
            // shade changes the palette once more, to a palette that needs no change.
            const QVariant colour = watched->property(TextColourProperty);
            if (colour.isValid())
                showTextShade(static_cast<QWidget *>(watched), colour.value<QColor>());
        }
        return false;
    }
};

} // namespace

void fillBackground(QWidget *w, const QColor &colour)
{
    w->setProperty(DesktopGroundProperty, QVariant());
    QPalette p = w->palette();
    for (const QPalette::ColorGroup group : Groups)
        setGround(p, w, group, colour, textOn(colour, group));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void fillDesktopColours(QWidget *w, QPalette::ColorRole ground)
{
    ColourFollower::ensure();
    w->setProperty(DesktopGroundProperty, int(ground));
    showDesktopColours(w, ground);
    w->setAutoFillBackground(true);
}

void showFaceColour(QAbstractButton *b, const QColor &colour)
{
    QPalette p; // no colour of its own: the colours of its surroundings
    // The face in the button colour, its outline drawn from the window colour.
    if (colour.isValid())
        for (const QPalette::ColorGroup group : Groups)
            setGround(p, b, group, colour, textOn(colour, group));
    b->setPalette(p);
}

void showTextColour(QWidget *w, const QColor &colour)
{
    ColourFollower::ensure();
    w->setProperty(TextColourProperty, colour);
    showTextShade(w, colour);
}

} // namespace kvx
