/*
 * Implements the text viewer. The constructor styles the memo and binds the four menu entries.
 * OpenText and SaveText also serve the main window with its own dialogs and folder, and format_
 * carries a loaded file's format on to the next save.
 */
#include "editor.h"

#include "platform/textpage.h"
#include "shell/documents.h"

TForm44 *Form44 = nullptr;

TForm44::TForm44(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetClientSize(601, 689);

    StyleTextPage(Memo1);

    OnMenuClick(ffnen1, [this] { ffnen1Click(); });
    OnMenuClick(speichern1, [this] { speichern1Click(); });
    OnMenuClick(drucken1, [this] { drucken1Click(); });
    OnMenuClick(beenden1, [this] { beenden1Click(); });
}

QStringList TForm44::Lines() const { return Memo1->Lines(); }

bool TForm44::OpenText(TOpenDialog &dialog, const QString &folder, QWidget *owner)
{
    Memo1->Clear();
    // The format is reset along with the memo, so after a cancelled open a later save writes the
    // format of a text not read from a file.
    format_ = {};
    SetUpOpenDialog(dialog, folder, kTextFilter, QStringLiteral("TXT"));
    if (!dialog.Execute(owner))
        return false;
    const TextDocument document = LoadTextFile(dialog.FileName);
    Memo1->SetLines(document.Lines);
    format_ = document.Format;
    Show();
    SetCaption(dialog.FileName);
    speichern1->setEnabled(true);
    return true;
}

bool TForm44::SaveText(TSaveDialog &dialog, const QString &folder, QWidget *owner)
{
    const QStringList lines = Lines();
    SetUpTextSaveDialog(dialog, folder);
    if (!dialog.Execute(owner))
        return false;
    // The save returns the format it wrote, and that format is kept for the next save.
    format_ = SaveTextFile(dialog.FileName, lines, format_);
    return true;
}

void TForm44::ffnen1Click()
{
    // The directory is recorded before the dialog, which may move the current directory to the
    // chosen file's folder; a later save from this window starts below the directory recorded
    // here.
    rememberedDir_ = CurrentDirectory();
    OpenText(OpenDialog1, FolderBelow(rememberedDir_, QStringLiteral("doc")), this);
}

void TForm44::speichern1Click()
{
    // Before this window's first "öffnen" its remembered directory is empty:
    // the dialog starts at "doc" below the root.
    if (SaveText(SaveDialog1, FolderBelow(rememberedDir_, QStringLiteral("doc")), this))
        speichern1->setEnabled(false);
}

void TForm44::drucken1Click() { Print(); }

void TForm44::beenden1Click() { Hide(); }
