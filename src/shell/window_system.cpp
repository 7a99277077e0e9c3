#include "shell/window_system.h"

namespace kvx {

QString chosenPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
    const auto set = [&](const QString &name) { return !environment.value(name).isEmpty(); };
    // Qt reads both "-platform" and "--platform".
    const bool userChose = set(QStringLiteral("QT_QPA_PLATFORM")) || arguments.contains(QStringLiteral("-platform"))
        || arguments.contains(QStringLiteral("--platform"));
    // Qt takes Wayland first wherever either says it is there.
    const bool wayland = set(QStringLiteral("WAYLAND_DISPLAY"))
        || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    if (userChose || !wayland || !set(QStringLiteral("DISPLAY")))
        return {};
    return QStringLiteral("xcb;wayland");
}

} // namespace kvx
