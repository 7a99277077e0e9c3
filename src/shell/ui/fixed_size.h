#pragma once

namespace kvx {

// A window of one fixed size (the main window, the splash, a message box) offers no
// maximising, but the window system may maximise it anyway: Qt's own title bar on a
// Wayland compositor offers it on every window, and a desktop need not heed the size
// hints. A Wayland compositor then gives the window a size and ends the program should
// the window keep another while maximised. So such a window takes the size it is given
// while the window system holds it maximised (or full screen), asks at once to be normal
// again, and takes its own size back once the window system says it is. Covers every
// top-level window the program shows from the call on.
void keepFixedSizesThroughMaximising();

} // namespace kvx
