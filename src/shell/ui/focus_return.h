#pragma once

#include <QPointer>

class QWidget;

namespace kvx {

// What the window system says now, not what Qt last heard: a window of this program
// has the input focus, on the desktop the user looks at. (Qt reports the focus gone only
// a while after the window system moved it, in case it comes straight back.)
bool programHasTheFocus();

// The window stands on the screen now: shown, not minimised, on the desktop the user
// looks at. A window on another desktop is not: a request for its focus would wait
// until the user brings it back, and be carried out after what the user does then.
bool standsOnTheScreen(const QWidget *window);

// Gives the focus back to the window that asked for a dialog: made before the dialog,
// it asks for the focus as the dialog is gone, if that window stands on the screen then
// (a dialog closed from another desktop leaves the focus to the user). Where the focus
// goes after that (a click, a title bar, Alt+Tab, another program) stays where it went:
// the one correction is of the window manager's own first move on X (see the source),
// never of a later one.
//
// Until the window system has answered, the focus is "on its way back": the moves it
// reports meanwhile are the window manager's and Qt's, not the user's. On X, Qt reports
// the window that asks as focused the moment its own request comes back from the X
// server, and a window manager may first hand the focus to a window of its choice
// before it grants the request (openbox and xfwm4 pass over the tutorial for the main
// window); so there the answer is the X server's own focus event on the window that
// asked. Elsewhere Qt reports only what the window system says, and the answer is the
// first report of that window.
class FocusReturn
{
public:
    explicit FocusReturn(QWidget *window);
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

    // The focus is on its way back from a dialog: the window system has not given it to
    // the window that asked yet. The report that gives it counts as on its way too.
    static bool returning();

private:
    QPointer<QWidget> m_window; // it may go while the dialog is up
};

} // namespace kvx
