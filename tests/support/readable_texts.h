#pragma once

#include <QPalette>
#include <QStringList>

class QWidget;

namespace kvx::test {

// Desktop palettes as the desktops' themes give them, each of whose own pairs of
// colours (text on its ground, in every state, disabled too) stands out: a dark theme,
// a light one, and a high-contrast one of white on black.
QPalette darkDesktop();
QPalette lightDesktop();
QPalette blackDesktop();

// The contrast ratio of two colours as WCAG counts it (of their relative luminances),
// 1 to 21.
double wcagContrast(const QColor &a, const QColor &b);

// The texts of a shown window that do not stand out from what they are drawn on, as
// readable lines ("MainWindow: Label39 \"Timer\" 1.3 : 1, #f0f0f0 on #f7f2a8"); empty
// when every text does. Judged on the window's rendered pixels: a text's ground is the
// commonest colour in the rectangle its text takes, the text's colour the pixel there
// that differs most from it, and the two need a contrast ratio (WCAG's relative
// luminance) of at least 4.5 : 1. The texts are those of labels, push, check and radio
// buttons, frame titles and tabs, on every page of every tab control (the current page
// is restored); the arrows of scroll bars that can be used need 3 : 1, as pictures.
QStringList unreadableTexts(QWidget &window);

} // namespace kvx::test
