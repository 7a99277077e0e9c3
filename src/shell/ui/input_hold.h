#pragma once

class QWidget;

namespace kvx {

// The user's input that comes during a run (SendRun) is kept as the window system
// handed it over, before Qt has made anything of it, and put back at the head of the
// window system's queue once the handler that ran the run has returned to its event
// loop. Qt then takes it as any input: a press and a release make a click, a window
// behind a modal dialog gets nothing, a shortcut fires only where it may. The main
// window's close request is taken at once. An input method's text (commit and preedit)
// and the keys it hands on wait with that input, in the order they came, and reach the
// focus widget right after the input that came before them. So does whatever input Qt
// is handed past the window system's queue (ibus hands Qt the Menu key's context menu
// at once, a platform may deliver synchronously, and drag and drop always comes so):
// everything but what the window system tells a window about itself (exposed, moved,
// focused) counts as input. Another application's drag is answered at once (a drop is
// taken as a copy, so the other application keeps its own) and reaches the window
// later with a copy of its data.
//
// (Qt's own way, leaving user input out of a round, also leaves out the window
// manager's close request: the program could not be closed until the module took every
// byte.)
//
// This is the program's one use of Qt's private interface (the window system's queue);
// the build accepts only the Qt versions it was tried on.
//
// `mainWindow` is a main window: closing it ends the program, so its close request is
// never kept. The first call starts keeping input.
void keepInputDuringSends(QWidget *mainWindow);

} // namespace kvx
