#include "desktop.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWithDefaultProgram(const QString &path)
{
    // A file URL, never a command line: the path cannot change what is run.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
