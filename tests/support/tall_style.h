#pragma once

#include <QtPlugin>

// A desktop's style whose buttons, text boxes, lists, tabs, option marks and frame
// titles are as tall as those of KDE Plasma's Breeze (Fusion's drawing with Breeze's
// sizes, for where Breeze for Qt 6 is not installed), chosen with
// QT_STYLE_OVERRIDE=kvxtall (a test that uses it names it with
// Q_IMPORT_PLUGIN(TallStylePlugin)). A window laid out with its sizes is about a fifth
// taller than with Fusion's.
