// The Settings window: what it shows, its save and the ways a save fails, and
// the background colour it gives the main window.
#include "harness.h"
#include "scratchfolder.h"

#include "shell/main.h"
#include "shell/setup.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

// Readable failure messages for file contents.
inline void PrintTo(const QByteArray &bytes, std::ostream *out) { *out << '"' << bytes.toStdString() << '"'; }

namespace {

// All tests share the global windows. SetUp therefore hides the Settings window and drops earlier
// messages, and TearDown restores the Navy selection and the main window's Teal colour that other
// tests expect.
class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form47->Hide();
        TakeErrors();
    }
    void TearDown() override
    {
        Form47->Hide();
        Form47->ColorBox1->SetSelected(clNavy);
        Form1->SetColor(clTeal);
    }
    // The window as start-up leaves it with the current folder, then shown
    // from the menu.
    static void createAndShow()
    {
        // FormCreate reads qv.ini from whatever folder is current at the call, so a test makes its
        // ScratchFolder before calling this.
        Form47->FormCreate();
        Form47->Show();
    }
    // The user's press, which shows a failure in the error box.
    static void pressSave(const QString &typed)
    {
        Form47->Edit1->SetText(typed);
        // Edit1 is filled first because the save converts the field's text at the moment of the
        // press.
        Form47->Button1->click();
    }
};

TEST_F(SettingsWindow, LooksAsDesigned)
{
    Form47->Show(); // lays out the client area
    EXPECT_EQ(Form47->Caption(), "Settings");
    EXPECT_EQ(Form47->BorderStyle(), TBorderStyle::bsDialog);
    EXPECT_TRUE(Form47->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Form47->pos(), QPoint(56, 71));
    EXPECT_EQ(Form47->ClientWidth(), 333);
    EXPECT_EQ(Form47->ClientHeight(), 164);
    EXPECT_EQ(Form47->Color(), clBtnFace);
    EXPECT_EQ(Form47->Label2->Caption(), "ID:");
    EXPECT_EQ(Form47->Label1->Caption(), "Background:");
    EXPECT_EQ(Form47->Button1->Caption(), "save");
    EXPECT_TRUE(Form47->Button1->isDefault());
    // The language group is visible but disabled, with English fixed as the checked choice.
    EXPECT_FALSE(Form47->GroupBox1->isEnabled());
    EXPECT_EQ(Form47->GroupBox1->title(), "Sprache / Language  ");
    EXPECT_EQ(Form47->RadioButton1->text(), "Deutsch");
    EXPECT_EQ(Form47->RadioButton2->text(), "English");
    EXPECT_FALSE(Form47->RadioButton1->Checked());
    EXPECT_TRUE(Form47->RadioButton2->Checked());

    QStringList colours;
    for (int i = 0; i < Form47->ColorBox1->count(); ++i)
        colours << Form47->ColorBox1->itemText(i);
    EXPECT_EQ(colours, (QStringList{"Black", "Navy", "Green", "Teal", "Maroon", "Silver", "Medium Grey", "Money Green",
                                    "Sky Blue", "Red", "Lime", "Yellow", "Aqua", "Fuchsia", "White"}));
    // Navy is the start selection. TearDown puts it back because the colour test changes it.
    EXPECT_EQ(Form47->ColorBox1->Selected(), clNavy);
    EXPECT_EQ(Form47->ColorBox1->currentText(), "Navy");
}

struct CreationCase {
    const char *what;
    QByteArray text; // null: no settings file
    const char *shown;
    // The value Hc() must hold afterwards. It is 4 when the file has no hc or hc is not an
    // integer.
    int hc;
};

TEST_F(SettingsWindow, CreationShowsTheStoredId)
{
    // Ids follow integer text rules. '$10' reads as hexadecimal 16, while '12x' is rejected and
    // leaves id 0. A bad or missing hc falls back to 4.
    const CreationCase cases[] = {
        {"no settings file", QByteArray(), "0", 4},
        {"both keys", "[parameter]\nid=619\nhc=9\n", "619", 9},
        {"hexadecimal", "[parameter]\nid=$10\n", "16", 4},
        {"not integers", "[parameter]\nid=12x\nhc=x\n", "0", 4},
    };
    for (const CreationCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, dropped at the end of the iteration, so no file carries
        // over into the next case.
        ScratchFolder folder;
        if (!c.text.isNull())
            folder.write("qv.ini", c.text);
        Form47->FormCreate();
        EXPECT_EQ(Form47->Edit1->Text(), c.shown);
        EXPECT_EQ(Form47->Hc(), c.hc);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

struct SaveCase {
    const char *what;
    QByteArray before; // null: no settings file
    const char *typed;
    const char *error; // empty: the save succeeds
    QByteArray after;  // null: no settings file
};

TEST_F(SettingsWindow, SaveStoresTheIdAndCarriesHcThrough)
{
    // A save keeps other keys in their order, replaces or appends id, and adds hc=4 only when the
    // file has none, so the second case keeps hc=9 and appends id=-3 last. A failed conversion
    // writes nothing: no file is created and an existing one stays byte for byte.
    const SaveCase cases[] = {
        {"no settings file", QByteArray(), "619", "", "[parameter]\nid=619\nhc=4\n"},
        {"other keys kept, hc as read", "[parameter]\nhc=9\nname=x\n", "-3", "",
         "[parameter]\nhc=9\nname=x\nid=-3\n"},
        {"hexadecimal typed", "[parameter]\nid=1\n", "$10", "", "[parameter]\nid=16\nhc=4\n"},
        {"not an integer", QByteArray(), "12x", "'12x' is not a valid integer value", QByteArray()},
        {"empty field", "[parameter]\nid=5\n", "", "'' is not a valid integer value", "[parameter]\nid=5\n"},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        if (!c.before.isNull())
            folder.write("qv.ini", c.before);
        createAndShow();
        // The id from creation is kept so that a failed save can be shown to leave it unchanged.
        const int idBefore = Form47->Id();
        pressSave(c.typed);
        // An empty expected error means success, and only its first character is tested.
        const bool fails = *c.error != '\0';
        EXPECT_EQ(TakeErrors(), fails ? QStringList{c.error} : QStringList());
        EXPECT_EQ(folder.read("qv.ini"), c.after);
        // The window closes only on success and stays open after a failure.
        EXPECT_EQ(Form47->isVisible(), fails);
        // The field keeps what was typed even on success: '$10' is not rewritten as 16.
        EXPECT_EQ(Form47->Edit1->Text(), c.typed);
        if (fails) {
            EXPECT_EQ(Form47->Id(), idBefore);
        }
    }
    // The hidden tool mode waits for the next start.
    EXPECT_FALSE(Form1->Analyzer1->isEnabled());
}

TEST_F(SettingsWindow, EnterInTheIdFieldSaves)
{
    ScratchFolder folder;
    createAndShow();
    Form47->Edit1->SetText("42");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key event goes to the ID field itself. The result is the same file and the same closing
    // as a press of Button1, the default button.
    QApplication::sendEvent(Form47->Edit1, &enter);
    EXPECT_EQ(folder.read("qv.ini"), "[parameter]\nid=42\nhc=4\n");
    EXPECT_FALSE(Form47->isVisible());
}

TEST_F(SettingsWindow, SaveWritesIntoTheCurrentFolderOfTheMoment)
{
    ScratchFolder startFolder;
    startFolder.write("qv.ini", "[parameter]\nid=5\n");
    createAndShow();
    {
        ScratchFolder documentFolder; // where an open dialog moved the current directory
        // The inner folder is current only while it lives. The path is resolved at the press, so
        // qv.ini goes there and not to the folder FormCreate read id 5 from.
        pressSave("619");
        EXPECT_EQ(documentFolder.read("qv.ini"), "[parameter]\nid=619\nhc=4\n");
    }
    EXPECT_EQ(startFolder.read("qv.ini"), "[parameter]\nid=5\n");
}

struct RefusedCase {
    const char *what;
    bool fileExists;
    QFile::Permissions file;
    QFile::Permissions folder;
};

TEST_F(SettingsWindow, AnUnwritableFileIsReportedAndTheWindowStays)
{
    // readOnly keeps the read and execute bits so the folder can still be entered and listed. open
    // adds write for owner and others.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadOther | QFile::ExeOwner | QFile::ExeOther;
    const QFile::Permissions open = readOnly | QFile::WriteOwner | QFile::WriteOther;
    // Either the existing file refuses writing, or no file exists and the folder refuses a new
    // one. Both give one message naming the full path.
    const RefusedCase cases[] = {
        {"read-only file", true, QFile::ReadOwner | QFile::ReadOther, open},
        {"read-only folder", false, {}, readOnly},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        if (c.fileExists) {
            folder.write("qv.ini", "[parameter]\nid=5\n");
            QFile::setPermissions(folder.filePath("qv.ini"), c.file);
        }
        // Folder permissions are set after the file is written. In the first case the folder stays
        // writable.
        QFile::setPermissions(folder.path(), c.folder);
        createAndShow();
        // before is the file as it stood, or null when no file exists.
        const QByteArray before = folder.read("qv.ini");
        {
            // AsOrdinaryUser is held only around the press, so the setup and the checks run
            // outside it.
            AsOrdinaryUser user;
            pressSave("619");
        }
        EXPECT_EQ(TakeErrors(), QStringList{"Unable to write to " + folder.filePath("qv.ini")});
        EXPECT_EQ(folder.read("qv.ini"), before);
        EXPECT_TRUE(Form47->isVisible());
        EXPECT_EQ(Form47->Id(), 619); // converted before the write failed
    }
}

TEST_F(SettingsWindow, ChosenColourPaintsTheMainWindowForThisRunOnly)
{
    ScratchFolder folder;
    createAndShow();
    // findText gives Red's index in the fifteen-entry list.
    const int red = Form47->ColorBox1->findText("Red");
    Form47->ColorBox1->setCurrentIndex(red);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted here to reach the handler.
    emit Form47->ColorBox1->activated(red); // the user's choice
    EXPECT_EQ(Form1->Color(), clRed);
    // clRed becomes pure red in the palette, while Label4's text stays navy (0, 0, 128).
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Form1->Label4->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(folder.read("qv.ini").isNull()) << "the colour is not stored";

    Form47->ColorBox1->SetSelected(clYellow); // in code: no change handler
    EXPECT_EQ(Form1->Color(), clRed);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

} // namespace
