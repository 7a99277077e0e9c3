#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace kvx {

// A screen as the window system reports it: its name, its whole area and the area left
// free by panels and task bars.
struct ScreenArea
{
    QString name;
    QRect geometry;
    QRect available;
};

// Where a window the program hides comes back to when it is shown again: the top-left
// corner of its frame, as the user last saw it. The window system is asked for the
// client area's position and draws the frame around it; the offset between the two is
// the frame's left and top width, which is known only while the window manager frames
// the window. A window just mapped again may report no frame yet, or a client
// position shifted by the frame, so the place is judged by the frame alone, and only
// once the frame offset is the one the window had.
class WindowReturn
{
public:
    // As the window is hidden: its frame, its client area, and the screens there are then.
    void remember(const QRect &frame, const QRect &client, const QList<ScreenArea> &screens = {});
    bool holdsPlace() const { return m_place.has_value(); }
    // Where to ask for the client area: the remembered frame with the frame offset it
    // had (the same window manager draws the same frame).
    QPoint clientPlace() const;

    // As the window is shown again, before it is mapped: the kept place is the user's
    // wish, held against the screens there are now. A screen the window stood on that
    // has moved (a monitor before it unplugged) takes the place along. The place is
    // kept while its title bar (the frame's top edge down to the client area) stands on
    // the screens' free areas as far as it did when the window was hidden, and some of
    // it does: a window the user left partly off a screen comes back so. Where less of
    // it does (its monitor unplugged, a screen made smaller) the window comes whole onto
    // the screen nearest to it, or to `home` where given (the frame of the window it
    // stands beside), as near its place as that screen allows. `size` is its client
    // size now.
    void keepOnScreens(const QList<ScreenArea> &screens, QSize size, const QRect &home = {});

    enum class Settle {
        FrameUnknown, // the frame offset reported is not the remembered one
        InPlace,      // the frame stands where it stood
        MoveBack,     // framed elsewhere: ask for clientPlace() again
    };
    // Once the window is shown and framed, from its frame's and client area's top-left.
    Settle settle(QPoint frame, QPoint client) const;

private:
    struct Place
    {
        QPoint frame;
        QPoint offset;       // client minus frame
        QSize frameSize;     // as it was hidden
        QSize margins;       // frame minus client size
        qint64 titleShown;   // how much of its title bar stood on the screens then
        QString screen;      // the screen most of its title bar stood on
        QPoint screenCorner; // and that screen's top-left then
    };
    std::optional<Place> m_place;
};

} // namespace kvx
