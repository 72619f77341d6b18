#include "textpage.h"

#include "controls.h"

#include <QFont>

const QString kTextFilter = QStringLiteral("Textdateien (*.TXT)|*.TXT");

void StyleTextPage(TMemo *memo)
{
    memo->SetColor(clNavy);
    memo->SetFontColor(clAqua);
    QFont bold = memo->font();
    bold.setBold(true);
    memo->setFont(bold);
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
