#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kvx {

// The platform the program asks Qt for, from the environment it was started in and its
// arguments (without the program's name); empty leaves the choice to Qt. A Wayland
// compositor places a client's windows by its own rules and never tells the client where
// they stand, so the program could neither open the tutorial beside the main window nor
// bring a window back where the user left it. On a Wayland desktop that runs an X server
// for X programs (Xwayland, named in DISPLAY) the program goes through it, where windows
// stand where they are put; should that server not answer, Qt goes on to Wayland. A
// platform the user chose (QT_QPA_PLATFORM, a -platform argument) stands.
QString chosenPlatform(const QProcessEnvironment &environment, const QStringList &arguments);

} // namespace kvx
