// The installer: the program folder, the four copies in order with their
// status lines and progress, what a second run asks, and how a run that meets
// trouble still ends.
#include "harness.h"

#include "install/instll.h"
#include "install/sound.h"
#include "platform/inifile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

// One status line and progress bar position, taken as a copy starts; the defaulted == lets
// EXPECT_EQ compare whole lists.
struct Step {
    QString status;
    int progress;
    bool operator==(const Step &) const = default;
};
// Lets gtest print a mismatching step readably.
void PrintTo(const Step &step, std::ostream *out) { *out << step.status.toStdString() << " @" << step.progress; }

// Kept in FolderEntries' name order, so it compares directly with the program folder's listing.
const QStringList programFiles = {QStringLiteral("info.txt"), QStringLiteral("qv.ini"), QStringLiteral("zelk_qrn")};
const QStringList launcher = {QStringLiteral("zelk_qrn.desktop")};

class Installer : public ToolWindowTest<TForm1, Form1> {
protected:
    void SetUp() override
    {
        // The base SetUp makes the folders and moves into the source folder before the window is
        // made, because creation reads the current directory.
        ToolWindowTest::SetUp();
        // Installed before CreateWindow, because creation already plays a sound, and the first
        // test expects to find it recorded.
        SetSoundPlayer([this](const QString &name) { sounds.append(name); });
        CreateWindow();
    }
    void TearDown() override
    {
        // Restores the default player, so a recorder that captures this fixture does not outlive
        // it.
        SetSoundPlayer({});
        ToolWindowTest::TearDown();
    }
    // What the window shows as each copy starts.
    void WatchSteps()
    {
        Dialogs().onProgress = [this](qint64 done, qint64) {
            // A report with done 0 marks the start of a copy; the first-run test expects exactly
            // one such report per file, four in all.
            if (done == 0)
                steps.append({Form1->Label1->Caption(), Form1->ProgressBar1->Position()});
            // True lets the copy go on.
            return true;
        };
    }
    void ExpectFinished()
    {
        // The same final state is expected after every run, with or without trouble.
        EXPECT_EQ(Form1->Label1->Caption(), QStringLiteral("fertig!"));
        EXPECT_EQ(Form1->ProgressBar1->Position(), 100);
    }

    QStringList sounds;
    QList<Step> steps;
};

TEST_F(Installer, CreationShowsTheSourceFolderAndStartsTheSound)
{
    EXPECT_EQ(Form1->Caption(), QStringLiteral("ZELK! Installation"));
    // The status line shows the current directory at creation, which SetUp made the source folder.
    EXPECT_EQ(Form1->Label1->Caption(), Source());
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_EQ(sounds, QStringList{QStringLiteral("drum.wav")});
    EXPECT_FALSE(QFileInfo::exists(ProgramFolderPath())); // nothing happens before the button
}

// The position comes from PlaceAsDesigned, called in CreateWindow.
TEST_F(Installer, OpensAtItsDesignedPlace) { EXPECT_EQ(Form1->pos(), QPoint(191, 111)); }

TEST_F(Installer, ShowsItsInformationAboveTheStatus)
{
    EXPECT_FALSE(Form1->Memo1->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(Form1->Memo1->isReadOnly());

    // A long source folder in the status line may not run into the
    // information text, the bar or the buttons.
    const QString deep = Source() + QStringLiteral("/a-rather-long-folder-name/and-another-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(deep));
    // A second window is made in the deep folder, so its status line holds the long path.
    ASSERT_TRUE(QDir::setCurrent(deep));
    CreateWindow();
    const QList<QWidget *> controls = {Form1->Memo1, Form1->Label1, Form1->ProgressBar1, Form1->Button1,
                                       Form1->Button2};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i]->objectName().toStdString());
        // Each control must lie wholly inside the window; its corner is mapped into window
        // coordinates first.
        EXPECT_TRUE(Form1->rect().contains(QRect(controls[i]->mapTo(Form1, QPoint(0, 0)), controls[i]->size())));
        // Each pair is checked once, with j running only past i.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[j]->objectName().toStdString();
    }
}

TEST_F(Installer, FirstRunCopiesAllFourFilesInOrder)
{
    PutReleaseFiles();
    WatchSteps();
    // The source folder was taken when the window was created.
    ASSERT_TRUE(QDir::setCurrent(Home()));

    Form1->Button1->Click();

    // Example status: "Kopiere  <source>/zelk_qrn   nach <program folder>/". The bar stands at 30,
    // 50, 60 and 80 as the four copies start, and the launcher goes to the desktop last.
    const QString into = QStringLiteral("   nach ") + ProgramFolderPath() + QLatin1Char('/');
    const QList<Step> expected = {
        {QStringLiteral("Kopiere  ") + Source() + QStringLiteral("/zelk_qrn") + into, 30},
        {QStringLiteral("Kopiere  ") + Source() + QStringLiteral("/qv.ini") + into, 50},
        {QStringLiteral("Kopiere  ") + Source() + QStringLiteral("/info.txt") + into, 60},
        {QStringLiteral("Kopiere  ") + Source() + QStringLiteral("/zelk_qrn.desktop   nach ") + Desktop()
             + QLatin1Char('/'),
         80},
    };
    EXPECT_EQ(steps, expected);
    ExpectFinished();
    EXPECT_EQ(FolderEntries(ProgramFolderPath()), programFiles);
    // Contents are compared byte for byte with the sources.
    for (const QString &name : programFiles)
        EXPECT_EQ(ReadFile(ProgramFolderPath() + QLatin1Char('/') + name), ReadFile(Source() + QLatin1Char('/') + name));
    // The executable bit set by PutReleaseFiles must survive the copy.
    EXPECT_TRUE(QFileInfo(ProgramFolderPath() + QStringLiteral("/zelk_qrn")).isExecutable());
    EXPECT_EQ(FolderEntries(Desktop()), launcher);
    EXPECT_EQ(ReadFile(Desktop() + QStringLiteral("/zelk_qrn.desktop")), ReadFile(Source() + QStringLiteral("/zelk_qrn.desktop")));
    EXPECT_TRUE(Dialogs().failures.isEmpty());
    EXPECT_TRUE(Dialogs().replaceQuestions.isEmpty());
}

TEST_F(Installer, SecondRunAsksBeforeReplacingEachFile)
{
    // Both answers are tried, each with fresh folders and a fresh window.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        MakeFreshFolders();
        const QStringList targets = {
            ProgramFolderPath() + QStringLiteral("/zelk_qrn"), ProgramFolderPath() + QStringLiteral("/qv.ini"),
            ProgramFolderPath() + QStringLiteral("/info.txt"), Desktop() + QStringLiteral("/zelk_qrn.desktop")};
        CreateWindow();
        PutReleaseFiles();
        // The first run installs. Each target is then overwritten with "old", so a kept file can
        // be told apart from a replaced one.
        Form1->Button1->Click();
        for (const QString &target : targets)
            WriteFile(target, "old");
        // Clears the first run's log, so only the second run's questions count.
        Dialogs() = DialogLog();
        Dialogs().replaceAnswer = yes;

        Form1->Button1->Click();

        QStringList asked;
        for (const ReplaceQuestion &question : Dialogs().replaceQuestions)
            asked << question.target;
        // One question per target, in copy order.
        EXPECT_EQ(asked, targets);
        for (const QString &target : targets)
            EXPECT_EQ(ReadFile(target),
                      yes ? ReadFile(Source() + QLatin1Char('/') + QFileInfo(target).fileName()) : QByteArray("old"));
        EXPECT_TRUE(Dialogs().failures.isEmpty());
        ExpectFinished();
    }
}

// One trouble scenario. prepare spoils the folders after the release files are put; reported lists
// the failures in order, by source file name. programFolder and desktop are the entries expected
// afterwards.
struct TroubleCase {
    const char *name;
    std::function<void(const QString &source, const QString &home)> prepare;
    QList<QPair<QString, CopyProblem>> reported; // the files, with the problem
    QStringList programFolder;
    QStringList desktop;
    // Set only for the read-only case, since root could write there anyway.
    bool withoutOverride = false;
};

TEST_F(Installer, TroubleIsReportedAndTheRunStillEnds)
{
    const auto readOnlyProgramFolder = [](const QString &, const QString &home) {
        QDir().mkdir(home + QStringLiteral("/ZELK!"));
        // The owner may read and enter the program folder but not write to it.
        QFile::setPermissions(home + QStringLiteral("/ZELK!"), QFile::ReadOwner | QFile::ExeOwner);
    };
    const TroubleCase cases[] = {
        {"info.txt missing",
         [](const QString &source, const QString &) { QFile::remove(source + QStringLiteral("/info.txt")); },
         {{QStringLiteral("info.txt"), CopyProblem::SourceMissing}},
         {QStringLiteral("qv.ini"), QStringLiteral("zelk_qrn")},
         launcher},
        {"program folder read-only",
         readOnlyProgramFolder,
         {{QStringLiteral("zelk_qrn"), CopyProblem::TargetNotWritable},
          {QStringLiteral("qv.ini"), CopyProblem::TargetNotWritable},
          {QStringLiteral("info.txt"), CopyProblem::TargetNotWritable}},
         {},
         launcher,
         true},
        {"no desktop",
         [](const QString &, const QString &home) { QDir(home + QStringLiteral("/Desktop")).removeRecursively(); },
         {{QStringLiteral("zelk_qrn.desktop"), CopyProblem::NoTargetFolder}},
         programFiles,
         {}},
        {"program folder's name taken by a file",
         [](const QString &, const QString &home) { WriteFile(home + QStringLiteral("/ZELK!"), "x"); },
         {{QStringLiteral("zelk_qrn"), CopyProblem::TargetIsAFile},
          {QStringLiteral("qv.ini"), CopyProblem::TargetIsAFile},
          {QStringLiteral("info.txt"), CopyProblem::TargetIsAFile}},
         {},
         launcher},
    };
    for (const TroubleCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh folders and a new window made in the source folder.
        MakeFreshFolders();
        CreateWindow();
        PutReleaseFiles();
        // Runs after the release files are put, so each case removes or blocks just one thing.
        c.prepare(Source(), Home());
        {
            // Held only around the click, so the capabilities are back before the checks and
            // before RemoveFolders resets the permissions.
            std::optional<WithoutOverridingPermissions> asUser;
            if (c.withoutOverride)
                asUser.emplace();
            Form1->Button1->Click();
        }

        QList<QPair<QString, CopyProblem>> reported;
        for (const CopyFailure &failure : Dialogs().failures) {
            // Every failure must name a file in the source folder.
            EXPECT_EQ(QFileInfo(failure.source).path(), Source());
            reported.append({QFileInfo(failure.source).fileName(), failure.problem});
        }
        EXPECT_EQ(reported, c.reported);
        // An empty expected list covers both an empty folder and a path that is not a folder.
        EXPECT_EQ(FolderEntries(ProgramFolderPath()), c.programFolder);
        EXPECT_EQ(FolderEntries(Desktop()), c.desktop);
        ExpectFinished();
    }
}

TEST_F(Installer, WithoutADesktopTheStatusLineSaysSo)
{
    PutReleaseFiles();
    ASSERT_TRUE(QDir(Desktop()).removeRecursively());
    QStringList statusAtFailure;
    // Records the status line at the moment of each failure, after that failure has been logged.
    Dialogs().onFailure = [&](const CopyFailure &) { statusAtFailure << Form1->Label1->Caption(); };

    Form1->Button1->Click();

    // Only the launcher fails. The status line then names it, with the reason in place of a
    // target.
    EXPECT_EQ(statusAtFailure, QStringList{QStringLiteral("Kopiere  ") + Source()
                                           + QStringLiteral("/zelk_qrn.desktop   - kein Desktop-Ordner gefunden")});
    ExpectFinished();
}

// What the build puts beside the program is a complete set: the installer,
// started there, copies it without a word of complaint.
TEST_F(Installer, InstallsTheSetTheBuildPutBesideTheProgram)
{
    // A string macro given by the build. The window is made there, so that folder is the source.
    const QString build = QStringLiteral(ZELK_BUILD_FOLDER);
    ASSERT_TRUE(QDir::setCurrent(build));
    CreateWindow();

    Form1->Button1->Click();

    EXPECT_TRUE(Dialogs().failures.isEmpty());
    ExpectFinished();
    EXPECT_EQ(FolderEntries(ProgramFolderPath()), programFiles);
    EXPECT_EQ(FolderEntries(Desktop()), launcher);

    // The settings file holds the defaults, written as the program writes them.
    const QString installedSettings = ProgramFolderPath() + QStringLiteral("/qv.ini");
    const TIniFile installed(installedSettings);
    // -1 as the default tells a missing key apart from a stored 0.
    EXPECT_EQ(installed.ReadInteger(QStringLiteral("parameter"), QStringLiteral("id"), -1), 0);
    EXPECT_EQ(installed.ReadInteger(QStringLiteral("parameter"), QStringLiteral("hc"), -1), 4);
    // Written by TIniFile with the same values, so the installed file must match TIniFile's own
    // output byte for byte.
    TIniFile fresh(Home() + QStringLiteral("/fresh.ini"));
    fresh.WriteInteger(QStringLiteral("parameter"), QStringLiteral("id"), 0);
    fresh.WriteInteger(QStringLiteral("parameter"), QStringLiteral("hc"), 4);
    EXPECT_EQ(ReadFile(installedSettings), ReadFile(fresh.FileName()));

    // The window sends the user to the info text in the folder it lists.
    EXPECT_TRUE(Form1->Memo1->toPlainText().contains(QStringLiteral("info.txt in this folder")));
    const QByteArray info = ReadFile(build + QStringLiteral("/info.txt"));
    EXPECT_EQ(ReadFile(ProgramFolderPath() + QStringLiteral("/info.txt")), info);
    // The info text names the folder that the installer fills.
    EXPECT_TRUE(info.contains("~/ZELK!"));
}

TEST_F(Installer, QuitEndsTheProgram)
{
    // Button2 is the quit button here.
    EXPECT_TRUE(PressEndsTheProgram(Form1, Form1->Button2));
}

// A small valid sound: 0.1 s of silence, 8 kHz, 8 bit, mono.
QByteArray SilentWav()
{
    // 800 samples at 8000 per second give the 0.1 s.
    const quint32 samples = 800;
    QByteArray wav;
    const auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char(v >> (8 * i))); };
    const auto put16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) wav.append(char(v >> (8 * i))); };
    wav.append("RIFF");
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk with
    // its header, and 8 for the data header, plus the samples: 36 + 800 = 836.
    put32(36 + samples);
    wav.append("WAVEfmt ");
    put32(16);
    // PCM format, then one channel.
    put16(1);
    put16(1);
    // Sample rate, then bytes per second; the two are equal at one byte per sample.
    put32(8000);
    put32(8000);
    // Block alignment of one byte, then 8 bits per sample.
    put16(1);
    put16(8);
    wav.append("data");
    put32(samples);
    // 0x80 is the midpoint of unsigned 8-bit samples, so every sample is silent.
    wav.append(QByteArray(samples, char(0x80)));
    return wav;
}

TEST_F(Installer, TheRealSoundNeverHoldsUpOrComplains)
{
    // An empty player replaces the fixture's recorder, so the sound is played for real.
    SetSoundPlayer({});
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "drum.wav present" : "drum.wav missing");
        if (present)
            WriteFile(Source() + QStringLiteral("/drum.wav"), SilentWav());
        QElapsedTimer clock;
        clock.start();
        PlaySoundAsync(QStringLiteral("drum.wav"));
        // Under two seconds either way, so playback must not hold up the caller.
        EXPECT_LT(clock.elapsed(), 2000);
    }
    // Errors would have reached the error box, which fails the test.
}

} // namespace
