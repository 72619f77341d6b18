// The shortcut copier: the launcher is copied onto the desktop while the
// window is created, and the window says the same whatever became of it.
#include "harness.h"

#include "install/shortcut.h"

#include <QDir>
#include <QFile>

namespace {

// There is no SetUp override: the copy happens during window creation, so each test prepares the
// files and then calls CreateWindow itself.
class ShortcutCopier : public ToolWindowTest<TForm1, Form1> {
protected:
    QString Launcher() const { return Source() + QStringLiteral("/zelk_qrn.desktop"); }
    QString OnDesktop() const { return Desktop() + QStringLiteral("/zelk_qrn.desktop"); }
};

// One row: whether the launcher is in the source folder, what is already on the desktop, the
// answer to the replace question, the desktop file's contents afterwards, how many questions were
// asked, and the problems reported.
struct CopierCase {
    const char *name;
    bool launcherThere;
    const char *alreadyOnDesktop; // nullptr: the desktop is empty
    bool replaceAnswer;
    const char *desktopAfter;     // nullptr: still empty
    int questions;
    QList<CopyProblem> reported;
};

TEST_F(ShortcutCopier, CopiesTheLauncherAndShowsItsPath)
{
    const CopierCase cases[] = {
        {"launcher there", true, nullptr, false, "new", 0, {}},
        {"launcher missing", false, nullptr, false, nullptr, 0, {CopyProblem::SourceMissing}},
        {"on the desktop already, kept", true, "old", false, "old", 1, {}},
        {"on the desktop already, replaced", true, "old", true, "new", 1, {}},
    };
    for (const CopierCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh folders for each row, with the files put before the window is made, since creation
        // does the copy.
        MakeFreshFolders();
        if (c.launcherThere)
            WriteFile(Launcher(), "new");
        if (c.alreadyOnDesktop)
            WriteFile(OnDesktop(), c.alreadyOnDesktop);
        Dialogs().replaceAnswer = c.replaceAnswer;

        CreateWindow();

        EXPECT_EQ(Form1->Caption(), QStringLiteral("QV copy"));
        EXPECT_EQ(Form1->Label1->Caption(), Launcher());
        // The same message appears in every row, even when the launcher was missing.
        EXPECT_EQ(Form1->Label2->Caption(), QStringLiteral("Alle Dateien kopiert! "));
        // "<missing>" from ReadFile stands for no file on the desktop.
        EXPECT_EQ(ReadFile(OnDesktop()), c.desktopAfter ? QByteArray(c.desktopAfter) : QByteArray("<missing>"));
        EXPECT_EQ(Dialogs().replaceQuestions.size(), c.questions);
        QList<CopyProblem> reported;
        for (const CopyFailure &failure : Dialogs().failures)
            reported << failure.problem;
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(ShortcutCopier, OpensAtItsDesignedPlace)
{
    CreateWindow();
    EXPECT_EQ(Form1->pos(), QPoint(197, 123));
}

TEST_F(ShortcutCopier, ALongPathWidensTheWindowAndCloseStaysCentred)
{
    const QString deep = Source() + QStringLiteral("/a-rather-long-folder-name/and-another-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QDir::setCurrent(deep));
    CreateWindow();
    const int right = Form1->Label1->mapTo(Form1, QPoint(Form1->Label1->width(), 0)).x();
    EXPECT_LE(right, Form1->width());
    // The window widens to fit the label but never drops below 246.
    EXPECT_GE(Form1->width(), 246);
    const int buttonCentre = Form1->Button1->mapTo(Form1, Form1->Button1->rect().center()).x();
    // The close button's centre must lie within a pixel of half the width, to allow for integer
    // division.
    EXPECT_NEAR(buttonCentre, Form1->width() / 2, 1) << "window width " << Form1->width();
}

TEST_F(ShortcutCopier, CloseEndsTheProgram)
{
    CreateWindow();
    // Button1 is the close button here.
    EXPECT_TRUE(PressEndsTheProgram(Form1, Form1->Button1));
}

} // namespace
