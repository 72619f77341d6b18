#include "documents.h"

#include <QDir>

const QString kPictureFilter = QStringLiteral("JPG Dateien (*.JPG)|*.JPG");
const QString kHtmlFilter = QStringLiteral("HTML Dateien (*.HTML)|*.HTM");

QString CurrentDirectory() { return QDir::toNativeSeparators(QDir::currentPath()); }

QString FolderBelow(const QString &directory, const QString &below)
{
    QString base = QDir::fromNativeSeparators(directory);
    if (base.endsWith(QLatin1Char('/'))) // the root: no doubled separator
        base.chop(1);
    return QDir::toNativeSeparators(base + QLatin1Char('/') + below);
}

void SetUpOpenDialog(TOpenDialog &dialog, const QString &folder, const QString &filter,
                     const QString &defaultExt)
{
    dialog.InitialDir = folder;
    dialog.Filter = filter;
    dialog.DefaultExt = defaultExt;
    // The platform's defaults: any typed name is taken, and the current
    // directory follows the file chosen.
    dialog.OverwritePrompt = false;
    dialog.NoChangeDir = false;
    dialog.FileMustExist = false;
}
