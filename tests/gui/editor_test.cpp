// The text viewer and editor, and the text commands of both menus: open and
// save with their dialogs, folders, entries and captions; the text's bytes;
// files that cannot be read or written.
#include "document_commands.h"

#include "platform/printing.h"
#include "shell/editor.h"
#include "shell/main.h"

#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTextCursor>

namespace {

// The filter both dialog checks compare against, character for character: a description, a '|',
// then the pattern.
const QString kTextFilter = QStringLiteral("Textdateien (*.TXT)|*.TXT");

// Each test starts with the viewer hidden and both save entries greyed, so an entry found enabled
// afterwards was enabled by a command the test ran.
class TextCommands : public DocumentCommands {
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        // Form44 is one window shared by all tests, so a viewer left visible by an earlier test
        // would make the isVisible checks meaningless.
        Form44->Hide();
        // Greyed here so that tests expecting an enabled entry show that the open command enabled
        // it.
        Form1->speichern1->setEnabled(false);
        Form44->speichern1->setEnabled(false);
    }
    void TearDown() override
    {
        // Hidden before the base TearDown checks for unused answers and shown errors, so the next
        // test again finds the shared viewer hidden.
        Form44->Hide();
        DocumentCommands::TearDown();
    }

    // Opens `relative` through the main menu's "*.TXT open".
    void openFromMainMenu(const QString &relative) { choose(Form1->ffnen1, relative); }

    // The user types at the end of the memo.
    static void typeAtEnd(const QString &text)
    {
        // The cursor is moved to the end before inserting, so the text is appended wherever the
        // memo's own cursor stood, and it goes through the memo's document as typing would.
        QTextCursor cursor = Form44->Memo1->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
};

// FileName is not checked here because the open dialog keeps the last chosen name; tests check it
// themselves. FileMustExist is off, so a typed but missing name reaches the command and its error.
void ExpectOpenDialog(const TFileDialog &dialog, const QString &folder)
{
    EXPECT_EQ(dialog.kind(), TFileDialog::Kind::Open);
    EXPECT_EQ(dialog.InitialDir, folder);
    EXPECT_EQ(dialog.Filter, kTextFilter);
    EXPECT_EQ(dialog.DefaultExt, "TXT");
    EXPECT_FALSE(dialog.OverwritePrompt);
    EXPECT_FALSE(dialog.NoChangeDir);
    EXPECT_FALSE(dialog.FileMustExist);
}

// Unlike the open dialog, the save dialog must come up with an empty name and ask before
// overwriting.
void ExpectSaveDialog(const TFileDialog &dialog, const QString &folder)
{
    EXPECT_EQ(dialog.kind(), TFileDialog::Kind::Save);
    EXPECT_EQ(dialog.InitialDir, folder);
    EXPECT_EQ(dialog.Filter, kTextFilter);
    EXPECT_EQ(dialog.DefaultExt, "TXT");
    EXPECT_EQ(dialog.FileName, "");
    EXPECT_TRUE(dialog.OverwritePrompt);
    EXPECT_FALSE(dialog.NoChangeDir);
}

TEST_F(TextCommands, MainOpenFillsTheViewerAndEnablesBothSaveEntries)
{
    // The trailing CRLF adds no empty last line: the viewer shows exactly two lines.
    folder.write("doc/notes.TXT", "eins\r\nzwei\r\n");
    // A name left from an earlier dialog, which the open dialog must show again as it was.
    Form1->OpenDialog1.FileName = path("doc/earlier.TXT");
    openFromMainMenu("doc/notes.TXT");

    ASSERT_EQ(seen.size(), 1u);
    ExpectOpenDialog(seen[0], path("doc"));
    EXPECT_EQ(seen[0].FileName, path("doc/earlier.TXT")); // the last name stays pre-set
    // The main window remembers the directory that was current before its dialog ran, the scratch
    // folder, while the dialog itself started in its doc subfolder.
    EXPECT_EQ(Form1->RememberedDirectory(), root);
    EXPECT_EQ(Form44->Lines(), (QStringList{"eins", "zwei"}));
    EXPECT_TRUE(Form44->isVisible());
    EXPECT_EQ(Form44->Caption(), path("doc/notes.TXT"));
    EXPECT_TRUE(Form1->speichern1->isEnabled());
    EXPECT_TRUE(Form44->speichern1->isEnabled());
}

TEST_F(TextCommands, CancelledOpensEmptyTheViewerAndLeaveTheSaveEntriesAsTheyWere)
{
    // Four runs: each open entry, with the save entries greyed and then enabled; each run cancels
    // its dialog.
    for (QAction *open : {Form1->ffnen1, Form44->ffnen1}) {
        for (const bool saveEnabled : {false, true}) {
            SCOPED_TRACE(open->parent()->objectName().toStdString() + (saveEnabled ? ", save enabled" : ""));
            // Text set before each run so that clearing by the cancelled open can be seen.
            Form44->Memo1->SetLines({"edited", "text"});
            Form1->speichern1->setEnabled(saveEnabled);
            Form44->speichern1->setEnabled(saveEnabled);
            answers.push_back(std::nullopt);
            open->trigger();
            EXPECT_TRUE(Form44->Lines().isEmpty());
            EXPECT_FALSE(Form44->isVisible());
            EXPECT_EQ(Form1->speichern1->isEnabled(), saveEnabled);
            EXPECT_EQ(Form44->speichern1->isEnabled(), saveEnabled);
        }
    }
}

TEST_F(TextCommands, MainSaveWritesTheEditedLinesAndGreysOnlyItsOwnEntry)
{
    // No line end after "zwei"; typing "\ndrei" makes three lines, and the save ends each with
    // CRLF.
    folder.write("doc/notes.TXT", "eins\r\nzwei");
    openFromMainMenu("doc/notes.TXT");
    typeAtEnd("\ndrei");
    // A stale name, which the save dialog must not show: ExpectSaveDialog checks for an empty
    // name.
    Form1->SaveDialog1.FileName = path("doc/stale.TXT");
    choose(Form1->speichern1, "doc/out.TXT");

    // One open dialog and one save dialog.
    ASSERT_EQ(seen.size(), 2u);
    // The open moved the current directory into doc; the save starts below
    // the directory the open command took.
    ExpectSaveDialog(seen[1], path("doc"));
    EXPECT_EQ(folder.read("doc/out.TXT"), "eins\r\nzwei\r\ndrei\r\n");
    EXPECT_FALSE(Form1->speichern1->isEnabled());
    EXPECT_TRUE(Form44->speichern1->isEnabled());
}

TEST_F(TextCommands, ViewerOpenUsesItsOwnFolderAndLeavesTheMainSaveEntry)
{
    folder.write("sub/doc/a.TXT", "a\r\n");
    // Current directory set to sub so that the viewer's remembered directory and its dialog folder
    // differ from the main window's.
    QDir::setCurrent(path("sub"));
    // Captured before the viewer's open, to show that the viewer's command leaves the main
    // window's remembered directory alone.
    const QString mainRemembered = Form1->RememberedDirectory();
    choose(Form44->ffnen1, "sub/doc/a.TXT");

    ASSERT_EQ(seen.size(), 1u);
    ExpectOpenDialog(seen[0], path("sub/doc"));
    EXPECT_EQ(Form44->RememberedDirectory(), path("sub"));
    EXPECT_EQ(Form1->RememberedDirectory(), mainRemembered);
    EXPECT_EQ(Form44->Lines(), QStringList{"a"});
    EXPECT_EQ(Form44->Caption(), path("sub/doc/a.TXT"));
    EXPECT_TRUE(Form44->speichern1->isEnabled());
    EXPECT_FALSE(Form1->speichern1->isEnabled());

    // Its save starts below its own remembered directory and greys its entry.
    choose(Form44->speichern1, "sub/doc/b.TXT");
    ExpectSaveDialog(seen[1], path("sub/doc"));
    EXPECT_EQ(folder.read("sub/doc/b.TXT"), "a\r\n");
    EXPECT_FALSE(Form44->speichern1->isEnabled());
}

TEST_F(TextCommands, ViewerSaveBeforeItsFirstOpenStartsAtDocBelowTheRoot)
{
    // A viewer that never opened anything: its save dialog starts at "/doc", not below the scratch
    // folder that is current, so it does not fall back on the current directory.
    TForm44 fresh; // a viewer whose "öffnen" never ran
    fresh.Memo1->SetLines({"typed"});
    fresh.speichern1->setEnabled(true);
    // Cancelled, so nothing is written; only the dialog's setup is checked.
    answers.push_back(std::nullopt);
    fresh.speichern1->trigger();
    ASSERT_EQ(seen.size(), 1u);
    ExpectSaveDialog(seen[0], "/doc");
}

TEST_F(TextCommands, TheCurrentDirectoryFollowsEachChosenFile)
{
    folder.write("other/a.TXT", "a\r\n");
    QDir().mkpath(path("saved"));
    openFromMainMenu("other/a.TXT");
    EXPECT_EQ(QDir::currentPath(), path("other"));

    // Cancelled, only to record where the dialog started; a cancelled open leaves the current
    // directory as it was.
    answers.push_back(std::nullopt); // the next open looks below the new folder
    Form1->ffnen1->trigger();
    EXPECT_EQ(seen.back().InitialDir, path("other/doc"));

    Form44->Memo1->SetLines({"b"});
    choose(Form1->speichern1, "saved/b.TXT");
    // Still other/doc: the cancelled open did not move the current directory, and only the
    // completed save moves it to saved.
    EXPECT_EQ(seen.back().InitialDir, path("other/doc"));
    EXPECT_EQ(QDir::currentPath(), path("saved"));

    answers.push_back(std::nullopt);
    Form44->ffnen1->trigger();
    EXPECT_EQ(seen.back().InitialDir, path("saved/doc"));
}

TEST_F(TextCommands, TextsKeepTheirBytesAndGainUtf8OnlyWhenAnEditNeedsIt)
{
    const struct {
        const char *why;
        QByteArray file;
        const char *typed; // appended as a new line, UTF-8
        QByteArray saved;
    } cases[] = {
        {"8-bit umlauts, no-break space, euro", "Geh\xE4use f\xFCr B\xE4sse\r\n\xA0" "100 \x80\r\n", nullptr,
         "Geh\xE4use f\xFCr B\xE4sse\r\n\xA0" "100 \x80\r\n"},
        {"8-bit with lone LF and CR line ends", "a\xE4\nb\rc", nullptr, "a\xE4\r\nb\r\nc\r\n"},
        {"UTF-8 stays UTF-8", "W\xC3\xA4nde\r\n", nullptr, "W\xC3\xA4nde\r\n"},
        {"8-bit text edited with an umlaut", "\xE4\r\n", "\xC3\xB6", "\xE4\r\n\xF6\r\n"},
        {"8-bit text edited with omega", "\xE4\r\n", "\xCE\xA9", "\xC3\xA4\r\n\xCE\xA9\r\n"},
        // Paragraph separator, frame marks, object replacement character,
        // replacement character, line separator.
        {"UTF-8 with the characters a text document keeps for itself",
         "\xE2\x80\xA9" "a\xEF\xB7\x90" "b\xEF\xB7\x91" "c\xEF\xBF\xBC\xEF\xBF\xBD\xE2\x80\xA8\r\n"
         "\xEF\xB7\x90\r\n",
         nullptr,
         "\xE2\x80\xA9" "a\xEF\xB7\x90" "b\xEF\xB7\x91" "c\xEF\xBF\xBC\xEF\xBF\xBD\xE2\x80\xA8\r\n"
         "\xEF\xB7\x90\r\n"},
        // Lines far too long to lay out at once, shown in pieces.
        {"a long 8-bit line", QByteArray("Geh\xE4use\xA0").repeated(5000) + "\r\nkurz\r\n", nullptr,
         QByteArray("Geh\xE4use\xA0").repeated(5000) + "\r\nkurz\r\n"},
        {"a long UTF-8 line edited", QByteArray("W\xC3\xA4nde").repeated(5000), "\xC3\xB6",
         QByteArray("W\xC3\xA4nde").repeated(5000) + "\r\n\xC3\xB6\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        folder.write("doc/in.TXT", c.file);
        // The previous case's open and save moved the current directory into doc; resetting it
        // makes every case start alike.
        QDir::setCurrent(root);
        openFromMainMenu("doc/in.TXT");
        if (c.typed)
            typeAtEnd("\n" + QString::fromUtf8(c.typed));
        choose(Form1->speichern1, "doc/out.TXT");
        EXPECT_EQ(folder.read("doc/out.TXT"), c.saved);
    }
}

TEST_F(TextCommands, UnreadableTextsAreReportedAndLeaveTheViewerClearedHiddenAndUntitled)
{
    folder.write("doc/locked.TXT", "secret\r\n");
    LockFile(path("doc/locked.TXT"));
    QDir().mkpath(path("doc/folder.TXT"));
    const struct {
        const char *file;
        QAction *entry;
    } cases[] = {
        {"doc/typed-but-missing.TXT", Form1->ffnen1},
        {"doc/locked.TXT", Form1->ffnen1},
        {"doc/folder.TXT", Form1->ffnen1},
        {"doc/locked.TXT", Form44->ffnen1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QDir::setCurrent(root);
        // Text and caption taken beforehand so that the clearing, and the unchanged caption, can
        // be seen.
        Form44->Memo1->SetLines({"previous"});
        const QString caption = Form44->Caption();
        EXPECT_EQ(chooseAsOrdinaryUser(c.entry, c.file), QStringList{"Cannot open file " + path(c.file)});
        EXPECT_TRUE(Form44->Lines().isEmpty());
        EXPECT_FALSE(Form44->isVisible());
        EXPECT_EQ(Form44->Caption(), caption);
        // Still greyed from SetUp: a failed open must not enable either save entry.
        EXPECT_FALSE(Form1->speichern1->isEnabled());
        EXPECT_FALSE(Form44->speichern1->isEnabled());
    }
}

TEST_F(TextCommands, UnwritableTargetsAreReportedAndTheSaveEntryStaysEnabled)
{
    folder.write("readonly/kept.TXT", "kept\r\n");
    QFile::setPermissions(path("readonly/kept.TXT"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    MakeReadOnlyFolder(path("readonly"));
    QDir().mkpath(path("doc/folder.TXT"));
    folder.write("doc/t.TXT", "new\r\n");
    const struct {
        const char *target;
        QAction *entry;
    } cases[] = {
        {"readonly/kept.TXT", Form1->speichern1},
        {"readonly/new.TXT", Form1->speichern1},
        {"doc/folder.TXT", Form1->speichern1},
        {"readonly/kept.TXT", Form44->speichern1},
        {"doc/folder.TXT", Form44->speichern1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        QDir::setCurrent(root);
        // Opening again before each case enables both save entries, so the check that the entry
        // stays enabled means something.
        openFromMainMenu("doc/t.TXT");
        EXPECT_EQ(chooseAsOrdinaryUser(c.entry, c.target), QStringList{"Cannot create file " + path(c.target)});
        EXPECT_TRUE(c.entry->isEnabled());
    }
    // Neither the kept file's text nor the folder's list of files may change after the failed
    // saves.
    EXPECT_EQ(folder.read("readonly/kept.TXT"), "kept\r\n");
    EXPECT_EQ(QDir(path("readonly")).entryList(QDir::Files), QStringList{"kept.TXT"});
    // Rights given back so that the scratch folder and its contents can be removed.
    OpenToEveryone(path("readonly")); // so that the scratch folder can go
}

// A save over a file the user may write, in a folder that takes no new
// files, on a disk with no room for the longer text.
TEST_F(TextCommands, ASaveOntoAFullDiskIsReportedKeepsTheOldFileAndTheSaveEntryEnabled)
{
    // The kept file holds 6000 bytes; the text to save is 8000 × 5 = 40000 bytes, far more than
    // the disk will hold.
    const QByteArray kept = QByteArray("kept\r\n").repeated(1000);
    folder.write("doc/t.TXT", QByteArray("new\r\n").repeated(8000));
    QDir().mkpath(path("full"));
    SmallDisk disk(path("full"));
    folder.write("full/kept.TXT", kept);
    // The file may be written by anyone, but its folder takes no new files, so only the existing
    // file can receive the text.
    MakeWritableByEveryone(path("full/kept.TXT"));
    MakeReadOnlyFolder(path("full"));
    disk.Fill(0);
    // Which message is expected depends on whether the small disk could be mounted.
    const QString error =
        disk.Mounted() ? "Cannot save " + path("full/kept.TXT") + ": the disk is full" : "Stream write error";
    for (QAction *entry : {Form1->speichern1, Form44->speichern1}) {
        SCOPED_TRACE(entry->parent()->objectName().toStdString());
        QDir::setCurrent(root);
        openFromMainMenu("doc/t.TXT");
        EXPECT_EQ(chooseAsOrdinaryUser(entry, "full/kept.TXT"), QStringList{error});
        EXPECT_TRUE(entry->isEnabled());
        // A failed save must leave the old file byte for byte as it was.
        EXPECT_TRUE(folder.read("full/kept.TXT") == kept);
    }
    OpenToEveryone(path("full")); // so that the scratch folder can go
}

TEST_F(TextCommands, CancelledSavesLeaveTheirEntriesEnabledAndWriteNothing)
{
    folder.write("doc/t.TXT", "t\r\n");
    openFromMainMenu("doc/t.TXT");
    for (QAction *entry : {Form1->speichern1, Form44->speichern1}) {
        answers.push_back(std::nullopt);
        entry->trigger();
        EXPECT_TRUE(entry->isEnabled());
    }
    EXPECT_EQ(QDir(path("doc")).entryList(QDir::Files), QStringList{"t.TXT"});
}

TEST_F(TextCommands, BeendenAndTheCloseBoxHideTheViewerWhichKeepsItsText)
{
    folder.write("doc/t.TXT", "kept\r\n");
    openFromMainMenu("doc/t.TXT");
    Form44->beenden1->trigger();
    EXPECT_FALSE(Form44->isVisible());
    Form44->Show();
    Form44->Close();
    EXPECT_FALSE(Form44->isVisible());
    EXPECT_EQ(Form44->Lines(), QStringList{"kept"});
}

TEST_F(TextCommands, DruckenPrintsTheViewerOnOnePage)
{
    const QString pdf = path("viewer.pdf");
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(pdf);
    Form44->drucken1->trigger();
    const QByteArray content = folder.read(pdf);
    EXPECT_TRUE(content.startsWith("%PDF"));
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 1);
}

// No fixture: this checks a window as start-up creates it, before any command.
TEST(TextViewer, LooksAsDesigned)
{
    TForm44 *fresh = FreshWindow(Form44); // as start-up creates it, before any command ran
    EXPECT_EQ(fresh->objectName(), "TForm44");
    EXPECT_EQ(fresh->Caption(), "  Text viewer/editor");
    EXPECT_EQ(fresh->BorderStyle(), TBorderStyle::bsToolWindow);
    EXPECT_EQ(fresh->frameGeometry().topLeft(), QPoint(413, 1));
    EXPECT_EQ(fresh->ClientWidth(), 601);
    EXPECT_EQ(fresh->ClientHeight(), 689);
    EXPECT_TRUE(fresh->Lines().isEmpty());
    EXPECT_EQ(fresh->Memo1->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(fresh->Memo1->palette().color(QPalette::Text), QColor(0, 255, 255));
    EXPECT_TRUE(fresh->Memo1->font().bold());
    EXPECT_FALSE(fresh->Memo1->isReadOnly());
    EXPECT_EQ(fresh->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(fresh->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QStringList entries;
    // Greyed entries are marked in the list so that one comparison checks both order and state.
    for (QAction *entry : fresh->Datei1->actions())
        entries << entry->text() + (entry->isEnabled() ? "" : " (greyed)");
    EXPECT_EQ(fresh->Datei1->title(), "Datei");
    EXPECT_EQ(entries, (QStringList{"öffnen", "speichern (greyed)", "drucken", "beenden"}));

    // Shown, the memo fills the client area from the menu bar down to the
    // status line at its bottom, and the window keeps its place.
    fresh->Show();
    EXPECT_EQ(fresh->ClientHeight(), 689);
    // The memo's top-left corner sits directly below the menu bar.
    EXPECT_EQ(fresh->Memo1->mapTo(fresh, QPoint(0, 0)), QPoint(0, fresh->menuBar()->height()));
    EXPECT_EQ(fresh->Memo1->width(), 601);
    // Memo and status line together take up the client height, so the memo reaches down to the
    // status line.
    EXPECT_EQ(fresh->Memo1->height() + fresh->StatusBar1->height(), 689);
    EXPECT_EQ(fresh->StatusBar1->geometry().bottom(), fresh->height() - 1);
    EXPECT_EQ(fresh->frameGeometry().topLeft(), QPoint(413, 1));
    fresh->Hide();
}

} // namespace
