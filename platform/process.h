#pragma once
// Starting outside programs that sit in the current directory.
#include <QString>

// Starts the program at the given path, relative to the current directory of
// this moment, and runs it in that directory, detached in a session of its
// own. No shell stands in between and nothing is searched along PATH. The
// caller neither waits nor learns the outcome: a program that is missing or
// cannot start simply does not run.
void StartDetachedInCurrentDirectory(const QString &relativePath);
