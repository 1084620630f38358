#pragma once

#include <QByteArray>

namespace platform {

// The environment variables that say which display servers a session offers and whether the
// user has picked a platform plugin.
struct DisplayEnvironment
{
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display; // DISPLAY
    QByteArray sessionType; // XDG_SESSION_TYPE
    QByteArray qpaPlatform; // QT_QPA_PLATFORM
};

DisplayEnvironment currentDisplayEnvironment();

// The platform plugin to run on, or empty to leave the choice to Qt. In a Wayland session that also
// offers an X server, windows run through it, because there the program may place its own windows
// (the update popup's corner, its drags). A platform the user named always wins.
QByteArray chooseDisplayPlatform(const DisplayEnvironment& env);

// Asks for the chosen platform; call once, before the application object exists. The choice goes
// through the process's own environment and is taken back by restoreDisplayPlatform(), so programs
// started later (the browser) make their own.
void applyDisplayPlatform();
void restoreDisplayPlatform();

// False where the window system places top-level windows itself and ignores the positions a
// program asks for (native Wayland).
bool programPlacesWindows();

} // namespace platform
