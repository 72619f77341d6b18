#include "process.h"

#include <QDir>
#include <QProcess>

void StartDetachedInCurrentDirectory(const QString &relativePath)
{
    const QDir current = QDir::current();
    QProcess::startDetached(current.absoluteFilePath(relativePath), {}, current.absolutePath());
}
