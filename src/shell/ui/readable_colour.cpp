#include "shell/ui/readable_colour.h"

#include <QtMath>

namespace kvx {

namespace {

// A glyph's edges (and the whole of a thin stroke of a small text) cover their pixels
// only in part, which shows the text's colour mixed with the ground. A text colour
// stands out when it does so still a quarter of the way to the ground.
constexpr int EdgeStep = 64;

double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channelLuminance(rgb.red()) + 0.7152 * channelLuminance(rgb.green())
        + 0.0722 * channelLuminance(rgb.blue());
}

// `from` moved `step` 255ths of the way to `to`.
QColor mixed(const QColor &from, const QColor &to, int step)
{
    const auto channel = [step](int a, int b) { return (a * (255 - step) + b * step + 127) / 255; };
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    return QColor(channel(f.red(), t.red()), channel(f.green(), t.green()), channel(f.blue(), t.blue()));
}

bool standsOut(const QColor &text, const QColor &ground)
{
    return contrastRatio(mixed(text, ground, EdgeStep), ground) >= ReadableContrast;
}

// The step from `from` towards `to` where the colour starts to stand out from the
// ground (`towardsContrast`), or the last step where it still does. Each step moves
// every channel the same way, so the steps that stand out are one run at the end
// (or the start).
QColor searchStep(const QColor &from, const QColor &to, const QColor &ground, bool towardsContrast)
{
    int low = 0;
    int high = 255;
    while (low < high) {
        const int middle = towardsContrast ? (low + high) / 2 : (low + high + 1) / 2;
        const bool enough = standsOut(mixed(from, to, middle), ground);
        if (towardsContrast)
            enough ? high = middle : low = middle + 1;
        else
            enough ? low = middle : high = middle - 1;
    }
    return mixed(from, to, low);
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readableTextOn(const QColor &ground)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

QColor greyedTextOn(const QColor &ground)
{
    const QColor text = readableTextOn(ground);
    if (!standsOut(text, ground))
        return text;
    return searchStep(text, ground, ground, false);
}

QColor readableShade(const QColor &colour, const QColor &ground)
{
    if (standsOut(colour, ground))
        return colour.toRgb();
    const QColor extreme = readableTextOn(ground);
    if (!standsOut(extreme, ground))
        return extreme;
    return searchStep(colour, extreme, ground, true);
}

} // namespace kvx
