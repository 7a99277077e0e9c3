#pragma once

#include <QStyleOptionGroupBox>

#include <functional>

class QGroupBox;
class QWidget;

namespace kvx::test {

// Visits every widget shown in `window` (not `window` itself, nor windows of its own),
// parents before children, on every page of every tab widget: the pages are made
// current in turn, their layouts done, and the page current before is made current
// again. A tab widget's bar is visited before its pages. `visit` says whether to go
// into the widget's children. `pageShown`, if given, runs after each change of page.
void forEachShownWidget(QWidget &window, const std::function<bool(QWidget *)> &visit,
                        const std::function<void()> &pageShown = {});

// The style's option for drawing a group box's frame and title (and its check box).
QStyleOptionGroupBox groupBoxOption(const QGroupBox *box);

} // namespace kvx::test
