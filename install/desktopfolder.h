#pragma once
// Where the user's desktop lives, from the desktop's own settings.
#include <QString>

// The desktop folder: XDG_DESKTOP_DIR as the user set it in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), or, where that file
// does not set it, in the environment. Without either, the usual ~/Desktop,
// but only where that folder exists: a desktop nobody set up is no desktop.
// Empty when there is none.
QString GetDesktopPath();

// The program's launcher, the desktop's counterpart of a shortcut: it lies in
// the folder the tools are started from and is copied onto the desktop.
inline QString LauncherFileName() { return QStringLiteral("zelk_qrn.desktop"); }
