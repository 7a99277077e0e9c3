#include "shell/window_return.h"

#include <algorithm>

namespace kvx {

namespace {

qint64 area(const QRect &r)
{
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

// The frame's top edge down to the client area (one row for a window without a frame),
// where the user takes hold of the window.
QRect titleBar(QPoint frame, int frameWidth, QPoint offset)
{
    return QRect(frame, QSize(frameWidth, std::max(1, offset.y())));
}

// How much of the title bar stands on the screens (monitors do not overlap), and the
// screen with the most of it, where any.
qint64 titleShown(const QRect &title, const QList<ScreenArea> &screens, const ScreenArea **most = nullptr)
{
    qint64 shown = 0;
    qint64 mostOn = 0;
    for (const ScreenArea &s : screens) {
        const qint64 on = area(title & s.available);
        shown += on;
        if (most && on > mostOn) {
            mostOn = on;
            *most = &s;
        }
    }
    return shown;
}

// The screen with the most of `r` on it, or the closest to it where none has any.
const ScreenArea *nearest(const QRect &r, const QList<ScreenArea> &screens)
{
    const ScreenArea *best = nullptr;
    qint64 bestOn = 0;
    qint64 bestDistance = 0;
    for (const ScreenArea &s : screens) {
        const QRect a = s.available;
        const qint64 on = area(r & a);
        const qint64 dx = std::max({0, a.left() - r.right(), r.left() - a.right()});
        const qint64 dy = std::max({0, a.top() - r.bottom(), r.top() - a.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (!best || on > bestOn || (on == bestOn && distance < bestDistance)) {
            best = &s;
            bestOn = on;
            bestDistance = distance;
        }
    }
    return best;
}

// The start of a span of `length` at `wanted`, kept inside the span [low, high) where
// it fits, at `low` where it does not (so the title bar stays in reach).
int within(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

void WindowReturn::remember(const QRect &frame, const QRect &client, const QList<ScreenArea> &screens)
{
    Place place{
        frame.topLeft(), client.topLeft() - frame.topLeft(), frame.size(), frame.size() - client.size(), 0, {}, {}};
    const ScreenArea *most = nullptr;
    place.titleShown = titleShown(titleBar(place.frame, frame.width(), place.offset), screens, &most);
    if (most) {
        place.screen = most->name;
        place.screenCorner = most->geometry.topLeft();
    }
    m_place = place;
}

QPoint WindowReturn::clientPlace() const
{
    return m_place ? m_place->frame + m_place->offset : QPoint();
}

void WindowReturn::keepOnScreens(const QList<ScreenArea> &reported, QSize size, const QRect &home)
{
    // Qt may keep a monitor that was made again elsewhere under the same name at its old
    // place; its free area then comes out empty, and it is no screen to go by.
    QList<ScreenArea> screens;
    for (const ScreenArea &s : reported) {
        if (!s.available.isEmpty())
            screens.append(s);
    }
    if (!m_place || screens.isEmpty())
        return;
    Place &p = *m_place;
    for (const ScreenArea &s : screens) {
        if (!p.screen.isEmpty() && s.name == p.screen) {
            p.frame += s.geometry.topLeft() - p.screenCorner;
            p.screenCorner = s.geometry.topLeft();
        }
    }
    // Judged by the frame as it was hidden, so that a window grown or shrunk meanwhile
    // (another language) is not taken for one that lost its place.
    const qint64 shown = titleShown(titleBar(p.frame, p.frameSize.width(), p.offset), screens);
    if (shown > 0 && shown >= p.titleShown)
        return;
    const QRect frame(p.frame, size + p.margins);
    const QRect a = nearest(home.isValid() ? home : frame, screens)->available;
    p.frame = QPoint(within(frame.x(), frame.width(), a.x(), a.x() + a.width()),
                     within(frame.y(), frame.height(), a.y(), a.y() + a.height()));
}

WindowReturn::Settle WindowReturn::settle(QPoint frame, QPoint client) const
{
    if (!m_place || client - frame != m_place->offset)
        return Settle::FrameUnknown;
    return frame == m_place->frame ? Settle::InPlace : Settle::MoveBack;
}

} // namespace kvx
