#pragma once
// Shared by the window tests: the error boxes shown so far, and helpers to
// address windows and controls by name, as a user or a tool would.
#include "platform/form.h"
#include "shell/windowset.h"

#include <QStringList>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// Messages of the error boxes shown since the last TakeErrors().
QStringList TakeErrors();

// The errors recorded while the window set was created.
const QStringList &StartupErrors();

template <class T = QObject> T *Control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}
