#include "documents.h"

#include "platform/controls.h"

#include <QDir>

const QString kTextFilter = QStringLiteral("Textdateien (*.TXT)|*.TXT");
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

void SetUpTextSaveDialog(TSaveDialog &dialog, const QString &folder)
{
    dialog.InitialDir = folder;
    dialog.Filter = kTextFilter;
    dialog.DefaultExt = QStringLiteral("TXT");
    dialog.FileName.clear();
    // The only option: ask before replacing. The current directory follows
    // the file saved, as after an open.
    dialog.OverwritePrompt = true;
    dialog.NoChangeDir = false;
    dialog.FileMustExist = false;
}

void StyleTextPage(TMemo *memo)
{
    memo->SetColor(clNavy);
    memo->SetFontColor(clAqua);
    QFont bold = memo->font();
    bold.setBold(true);
    memo->setFont(bold);
}
