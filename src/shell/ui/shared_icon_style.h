#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMutex>
#include <QPalette>
#include <QProxyStyle>

#include <optional>

namespace kvx {

// The application's style as Qt chose it, painting each look of a thing once. The
// style keeps what it paints in the application's pixmap cache, under keys that name
// the picture's icon or the palette's identity:
// - it hands out one icon for each of its standard pictures. Qt's styles make a new
//   icon at every request, and the pictures of each new icon went into the cache under
//   keys of their own when it was painted: every window made afresh (the macro editor
//   at each opening, each file dialog and message box) left its buttons' pictures in
//   the cache once more;
// - a push button's face is painted under one palette for each set of colours. A
//   button that changes its face colour (the recorder's Play and Pause, the display's
//   Power) gets a palette of a new identity at each change, even back to a colour it
//   had, so each play left the pictures of a red and a plain Play button in the cache.
// It also draws what stands on a face in the face's own text colour, where the base
// style takes the window's text colour for it, and a frame's title in the text colour of
// the ground it stands on: a frame in a colour of the program's carries a text colour
// readable on it, which the scroll bars and tabs on that frame inherit, but they draw
// their faces in the desktop's button colour.
class SharedIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // On a style of the application's kind (the one given with -style, too).
    SharedIconStyle();
    // On the given style, which it takes.
    explicit SharedIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Makes it the application's style, before the first window is made.
    static void install();

private:
    QPalette sharedPalette(const QPalette &palette) const;
    // The palette with the button text as the window text, one for each set of colours;
    // none (invalid) where the two are the same already.
    std::optional<QPalette> faceTextPalette(const QPalette &palette) const;

    // The file dialogs' models ask for their files' icons from a thread of their own.
    mutable QMutex m_lock;
    mutable QHash<int, QIcon> m_icons;
    // The palettes of the faces painted last, the latest first (painting is the
    // window thread's).
    mutable QList<QPalette> m_palettes;
};

} // namespace kvx
