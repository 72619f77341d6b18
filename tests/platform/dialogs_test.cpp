/*
 * Tests the file dialog settings in two ways: Execute is run against a scripted runner that stands
 * in for the shown dialog, and Configure is checked against a real QFileDialog. With the runner,
 * each test sets the settings, sets the answer and calls Execute. The test then checks FileName,
 * the folder the dialog was started in and the process's current directory. Configure turns the
 * settings into QFileDialog options, a start folder and name filters. The last test lets Qt read a
 * real folder, to see which files those filters list.
 */
#include "gui/event_loop.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers every dialog with `answer` and restores the real dialog and the
// current directory afterwards.
class ScriptedDialogs : public ::testing::Test {
protected:
    // The temporary folder, with its two subfolders, becomes the current directory, so each test
    // can see whether Execute moved it; a failed ASSERT here ends the test before it runs.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("doc"));
        QDir(folder.path()).mkpath(QStringLiteral("other"));
        QDir::setCurrent(folder.path());
        // The runner records the InitialDir the dialog was started with and returns the scripted
        // answer; an empty optional plays the part of Cancel.
        SetFileDialogRunner([this](const TFileDialog &dialog) -> std::optional<QString> {
            seenDir = dialog.InitialDir;
            return answer;
        });
    }
    void TearDown() override
    {
        SetFileDialogRunner({});
        QDir::setCurrent(startDir);
    }

    // Member initialisers run when the fixture is built, before SetUp changes the directory, so
    // this holds the directory TearDown must go back to.
    QString startDir = QDir::currentPath();
    QTemporaryDir folder;
    std::optional<QString> answer;
    QString seenDir;
};

TEST_F(ScriptedDialogs, OkGivesTheFullPathAndMovesTheCurrentDirectory)
{
    TOpenDialog dialog;
    dialog.InitialDir = folder.path() + QStringLiteral("/doc");
    answer = folder.path() + QStringLiteral("/other/a.TXT");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(seenDir, folder.path() + QStringLiteral("/doc"));
    EXPECT_EQ(dialog.FileName, folder.path() + QStringLiteral("/other/a.TXT"));
    // Canonical paths are compared, so a temporary folder reached through a link still compares
    // equal to what currentPath reports.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path() + QStringLiteral("/other")).canonicalPath());
}

TEST_F(ScriptedDialogs, NoChangeDirKeepsTheCurrentDirectory)
{
    TSaveDialog dialog;
    dialog.NoChangeDir = true;
    answer = folder.path() + QStringLiteral("/other/a.TXT");
    ASSERT_TRUE(dialog.Execute());
    // The answer lies in "other", yet the current directory stays the folder SetUp made current.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
}

TEST_F(ScriptedDialogs, DefaultExtensionOnlyForANameWithoutOne)
{
    const struct {
        const char *typed;
        const char *expected;
    } cases[] = {{"doc/table", "doc/table.TXT"}, {"doc/table.txt", "doc/table.txt"}, {"doc/t.a.b", "doc/t.a.b"}};
    for (const auto &c : cases) {
        TSaveDialog dialog;
        dialog.InitialDir = folder.path();
        dialog.DefaultExt = QStringLiteral("TXT");
        answer = folder.path() + QLatin1Char('/') + QString::fromLatin1(c.typed);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, folder.path() + QLatin1Char('/') + QString::fromLatin1(c.expected)) << c.typed;
    }
}

TEST_F(ScriptedDialogs, CancelChangesNothing)
{
    TOpenDialog dialog;
    dialog.FileName = QStringLiteral("kept.TXT");
    // With no answer, Execute returns false, FileName keeps its earlier value and the current
    // directory stays where SetUp put it.
    answer.reset();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, QStringLiteral("kept.TXT"));
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
}

TEST(FileDialogFilter, DescriptionsStayAndPatternsMatchEitherCase)
{
    TOpenDialog dialog;
    dialog.Filter = QStringLiteral("HTML Dateien (*.HTML)|*.HTM");
    // Each "description|pattern" pair becomes one name filter: the description is kept as written
    // and the pattern is rewritten so that letters match in either case.
    EXPECT_EQ(dialog.NameFilters(), QStringList{QStringLiteral("HTML Dateien (*.HTML) (*.[Hh][Tt]*)")});

    QFileDialog qt;
    dialog.Configure(qt);
    // An open dialog is always configured as Qt's own dialog, not the platform's, in open mode.
    EXPECT_TRUE(qt.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(qt.acceptMode(), QFileDialog::AcceptOpen);
}

TEST(FileDialogFilter, OpenDialogTakesTypedNamesUnlessTheFileMustExist)
{
    TOpenDialog dialog;
    QFileDialog any;
    dialog.Configure(any);
    // AnyFile accepts a typed name of a file that is not there; FileMustExist narrows this to
    // ExistingFile.
    EXPECT_EQ(any.fileMode(), QFileDialog::AnyFile);
    dialog.FileMustExist = true;
    QFileDialog existing;
    dialog.Configure(existing);
    EXPECT_EQ(existing.fileMode(), QFileDialog::ExistingFile);
}

TEST_F(ScriptedDialogs, AFolderThatIsNotThereStartsTheDialogInTheCurrentDirectory)
{
    TOpenDialog dialog;
    dialog.InitialDir = folder.path() + QStringLiteral("/doc");
    EXPECT_EQ(dialog.StartFolder(), folder.path() + QStringLiteral("/doc"));
    // Both a folder that does not exist and an empty InitialDir fall back to the current
    // directory, which SetUp made the temporary folder.
    for (const QString &missing : {folder.path() + QStringLiteral("/nowhere"), QString()}) {
        dialog.InitialDir = missing;
        EXPECT_EQ(QDir(dialog.StartFolder()).canonicalPath(), QDir(folder.path()).canonicalPath());
        QFileDialog qt;
        dialog.Configure(qt);
        EXPECT_EQ(qt.directory().canonicalPath(), QDir(folder.path()).canonicalPath());
        // A relative name typed there is taken from there.
        answer = QStringLiteral("typed.TXT");
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, QDir(folder.path()).canonicalPath() + QStringLiteral("/typed.TXT"));
    }
}

TEST(FileDialogFilter, SaveDialogAsksBeforeReplacingOnlyWhenTold)
{
    TSaveDialog dialog;
    QFileDialog plain;
    dialog.Configure(plain);
    // By default no question is asked before replacing a file; OverwritePrompt clears
    // DontConfirmOverwrite.
    EXPECT_TRUE(plain.testOption(QFileDialog::DontConfirmOverwrite));
    dialog.OverwritePrompt = true;
    QFileDialog asking;
    dialog.Configure(asking);
    EXPECT_FALSE(asking.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(asking.acceptMode(), QFileDialog::AcceptSave);
}

// The names the dialog's file list shows.
QStringList shownNames(const QFileDialog &dialog)
{
    // Rows are read under the view's root index, that is, the folder the list shows, and are
    // sorted so the comparison does not depend on the order they arrived in.
    const QListView *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// The names the dialog's file list shows once it has read its folder. The
// folder is read on a thread of Qt's, and its files reach the list in
// batches, some after the folder counts as read: the list is read once it
// holds what it should, or after five seconds, and a moment later once more,
// so that names that come late are seen too.
QStringList listedNames(const QFileDialog &dialog, const QStringList &expected)
{
    WaitFor([&] { return shownNames(dialog) == expected; });
    QElapsedTimer moment;
    moment.start();
    WaitFor([&] { return moment.elapsed() >= 100; });
    return shownNames(dialog);
}

// A pattern's three-letter extension also takes longer extensions that begin
// with it, and "*.JPG" takes "jpeg", in either case; only the last extension
// of a name counts.
TEST(FileDialogFilter, AThreeLetterExtensionListsLongerOnesThatBeginWithIt)
{
    // For example, "*.HTM" lists a.html, b.htm and E.HTML, but not d.htm.bak, whose last extension
    // is bak, nor f.xhtml; "*.JPG" also takes p.jpeg but not r.jpe; the two-letter "*.PS" takes no
    // longer extension, so b.psd stays out.
    const struct {
        const char *filter;
        QStringList names;
        QStringList listed;
    } cases[] = {
        {"HTML Dateien (*.HTML)|*.HTM",
         {"a.html", "b.htm", "c.txt", "d.htm.bak", "E.HTML", "f.xhtml"},
         {"E.HTML", "a.html", "b.htm"}},
        {"JPG Dateien (*.JPG)|*.JPG", {"p.jpeg", "q.JPG", "r.jpe", "s.jpg"}, {"p.jpeg", "q.JPG", "s.jpg"}},
        {"Textdateien (*.TXT)|*.TXT", {"notes.txt", "notes.txt.bak", "a.text"}, {"notes.txt"}},
        {"PostScript (*.PS)|*.PS", {"a.ps", "b.psd"}, {"a.ps"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        QTemporaryDir folder;
        for (const QString &name : c.names) {
            QFile file(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        TOpenDialog settings;
        settings.Filter = QString::fromLatin1(c.filter);
        settings.InitialDir = folder.path();
        QFileDialog dialog;
        settings.Configure(dialog);
        // The expected lists are in QStringList::sort's case-sensitive order, which puts "E.HTML"
        // before "a.html", as shownNames returns them.
        EXPECT_EQ(listedNames(dialog, c.listed), c.listed);
    }
}

} // namespace
