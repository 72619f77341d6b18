#pragma once
// Starting outside programs by their command, as the process start of the
// desktop the windows were designed for finds them: a bare program name
// ("browse.exe") beside the running program first, then in the current
// directory; a name with a folder part ("TrueRTA_3/truerta.exe") relative to
// the current directory. Nothing is searched along PATH and no shell stands in
// between.
#include <QString>

// The file a command names, with `programFolder` as the running program's
// folder; an empty text where there is no such file.
QString OutsideProgramPath(const QString &command, const QString &programFolder);

// Starts the program a command names, in the current directory of this
// moment, detached in a session of its own. The caller neither waits nor
// learns the outcome: a program that is missing or cannot start simply does
// not run.
void StartOutsideProgram(const QString &command);
