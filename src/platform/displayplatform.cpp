#include "displayplatform.h"

#include <QGuiApplication>

namespace platform {

namespace {
const char* const PlatformVariable = "QT_QPA_PLATFORM";
bool g_applied = false;
} // namespace

DisplayEnvironment currentDisplayEnvironment()
{
    return { qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv(PlatformVariable) };
}

QByteArray chooseDisplayPlatform(const DisplayEnvironment& env)
{
    if (!env.qpaPlatform.isEmpty())
        return {};
    const bool wayland = !env.waylandDisplay.isEmpty() || env.sessionType == "wayland";
    if (!wayland)
        return {};
    if (!env.display.isEmpty())
        return QByteArrayLiteral("xcb");
    // Without an X server only the compositor is left; Qt would otherwise try X11 first whenever the
    // session type does not say Wayland, and fail.
    if (!env.waylandDisplay.isEmpty())
        return QByteArrayLiteral("wayland");
    return {};
}

void applyDisplayPlatform()
{
    const QByteArray chosen = chooseDisplayPlatform(currentDisplayEnvironment());
    if (chosen.isEmpty())
        return;
    qputenv(PlatformVariable, chosen);
    g_applied = true;
}

void restoreDisplayPlatform()
{
    if (g_applied)
        qunsetenv(PlatformVariable);
    g_applied = false;
}

bool programPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
