#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

// A desktop's platform theme as GTK's is under GNOME, Xfce and MATE, chosen with
// QT_QPA_PLATFORMTHEME=kvxfakedesktop before the application is made (a test that uses
// it names it with Q_IMPORT_PLUGIN(FakeDesktopThemePlugin)):
// - a font of its own for each kind of widget, larger than the program's (Qt 6.8 takes
//   GTK's font for labels, buttons, options, lists ...);
// - while DesktopChooser::inUse, its own file chooser in place of Qt's file dialog,
//   which records what it is given and answers as told.

namespace kvx::test {

// What the desktop's chooser was given, and how it answers: with the file and the
// filter of the given index, or cancelled (no file).
struct DesktopChooser
{
    static inline bool inUse = false;
    static inline QString title;
    static inline QStringList filters;
    static inline QString filterShownFirst;
    static inline QString answerFile;
    static inline int answerFilter = -1; // -1: the filter shown first
};

} // namespace kvx::test
