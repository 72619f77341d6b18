#pragma once
// Handing a document to the desktop's default program for its type, as a
// double click in the file manager would. The program is started and left
// to run; nothing waits for it, and a type that no program is registered
// for is not reported.
#include <QString>

void OpenWithDefaultProgram(const QString &path);
