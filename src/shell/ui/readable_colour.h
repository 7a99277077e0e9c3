#pragma once

#include <QColor>

namespace kvx {

// Text stands out from its ground when their contrast ratio (of relative luminances,
// as WCAG counts them) is at least 4.5 : 1. The colours made here keep that ratio also
// in the partly covered pixels of a small text's thin strokes.
inline constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// Black or white, whichever stands out more from the ground.
QColor readableTextOn(const QColor &ground);

// A greyed text (of something disabled) on the ground: the readable text toned
// towards the ground as far as it still stands out.
QColor greyedTextOn(const QColor &ground);

// The colour itself if it stands out from the ground, else the nearest darker or
// lighter shade of it that does: the same hue, readable on any ground.
QColor readableShade(const QColor &colour, const QColor &ground);

} // namespace kvx
