#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace kvx::test {

// Clicks a widget as a user's click arrives: press and release go into the window
// system's queue and reach the widget only when the event loop next takes user input
// (QTest's clicks are delivered at once, which says nothing about that moment).
void postClick(QWidget *widget);
// Clicks the widgets one after the other at a person's pace, from the event loop's
// timers: each button held down for 0.4 s, the next pressed 0.4 s after the release.
// `straight`, press and release go to Qt's handling of the window system's input at
// once, past the queue, as a platform's synchronous delivery hands input over. Returns
// how long the clicks take, in ms.
int postPacedClicks(const QList<QWidget *> &widgets, bool straight = false);
// Presses (down) or releases the left button on a widget, handed to Qt at once, past the
// window system's queue, as a platform's synchronous delivery does.
void handButton(QWidget *widget, bool down);
// Presses and releases a key at the window that has the keyboard, through the queue. A
// letter key types its small letter.
void postKey(QWidget *window, int key);
// Types a text of letters, digits and dots at the window that has the keyboard, a key
// pressed and released for each character, through the queue.
void postText(QWidget *window, const QString &text);
// Types at a person's pace, from the event loop's timers: an item naming a key
// ("Key_Backspace") presses it for 0.1 s at the window that has the keyboard, through
// the queue, or, as "straight:Key_Backspace", straight to Qt's key handling as an input
// method hands on a key it does not use (ibus), or, as "forwarded:Key_A", to the focus
// widget itself as an input method forwards a key (ibus); a letter key types its small
// letter, and the Menu key asks for the context menu as it goes down, the same way as
// the key.
// "drop:TEXT" drags TEXT from another application onto the middle of the focus widget
// and drops it, as the window system hands a drag over, past the queue.
// Any other item is an input method's commit, handed to the focus widget as its
// connection hands it over. The next item follows 0.2 s after. Returns how long the
// typing takes, in ms.
int postPacedTyping(QWidget *window, const QStringList &items);
// Asks to close a window as the window manager does (its close box, Alt+F4), through
// the same queue.
void postClose(QWidget *window);
// Gives a window the focus as the window manager does, through the same queue.
void postActivate(QWidget *window);
// Gives a window the focus at once, as the window manager does; none (nullptr) is
// another program's window.
void activateNow(QWidget *window);

} // namespace kvx::test
