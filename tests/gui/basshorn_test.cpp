// The bass-horn window: dimensions, the step-by-step trace with its contour,
// table and progress bar, the re-entrant frequency limit of the hyperbolic
// profile, and the table save.
#include "harness.h"

#include "enclosures/basshorn.h"
#include "enclosures/expohlp.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "testfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// The text Label18 shows when a horn is too long to draw.
const QString Warning = QStringLiteral(" Neckdiameter too small ! ");

// Each line pads its number to width 10 on the left.
QString lengthLine(const char *number)
{
    return QStringLiteral("Hornlength                                        = %1 cm").arg(QLatin1String(number), 10);
}
QString mouthLine(const char *number)
{
    return QStringLiteral("Mouthdiameter     dM               = %1 cm").arg(QLatin1String(number), 10);
}
QString gainLine(const char *number)
{
    return QStringLiteral("SPL gain            ( relSPL )            =  %1 db").arg(QLatin1String(number), 10);
}

class HornTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        TForm8 *f = Form8;
        // The table is unchecked before Expo is clicked, so the click traces without filling the
        // table.
        f->CheckBox3->SetChecked(false);
        f->SpeedButton2->click(); // Expo, neck minimum 0.1 cm
        // Each bar is moved, so that its handler stores its value afresh.
        move(f->ScrollBar1, 2340);
        move(f->ScrollBar2, 55);
        TakeErrors();
    }
    void TearDown() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        Form8->Hide();
        Form35->Hide();
        TakeErrors();
    }
    // Sets the bar to position, by way of a neighbour if it stands there.
    static void move(TScrollBar *bar, int position)
    {
        // A SetPosition to the position the bar already holds would not move it. Stepping to a
        // neighbour first makes the final SetPosition a real move; at Min the neighbour is above,
        // since there is none below.
        if (bar->Position() == position)
            bar->SetPosition(position == bar->Min() ? position + 1 : position - 1);
        bar->SetPosition(position);
    }
    static QStringList table() { return Form8->memo1->Lines(); }
    static int redPixels(const TForm8 *f = Form8, int fromColumn = 0)
    {
        const QImage &image = f->Image1->Bitmap();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromColumn; x < image.width(); ++x)
                n += (image.pixel(x, y) | 0xff000000u) == clRed;
        return n;
    }
    static bool redInColumn(int x)
    {
        const QImage &image = Form8->Image1->Bitmap();
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) | 0xff000000u) == clRed)
                return true;
        return false;
    }
};

TEST_F(HornTest, CreationTracesTheDefaultHornInBothSeparators)
{
    EXPECT_TRUE(StartupErrors().isEmpty()) << StartupErrors().join(QLatin1Char('|')).toStdString();
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        const auto local = [separator](const char *text) {
            return QString::fromLatin1(text).replace(QLatin1Char('.'), separator);
        };
        TForm8 fresh;
        // The frequency bar's maximum is 30000 as built and 1000 after FormCreate.
        EXPECT_EQ(fresh.ScrollBar2->Max(), 30000);
        fresh.FormCreate();
        EXPECT_EQ(fresh.Edit1->Text(), local("23.4"));
        EXPECT_EQ(fresh.Edit2->Text(), "55");
        // 430 is π / 4 × 23.4² ≈ 430.05, rounded.
        EXPECT_EQ(fresh.Label20->Caption(), "AH = 430 qcm ");
        EXPECT_EQ(fresh.Label19->Caption(), "AM  = 37517 qcm");
        EXPECT_EQ(fresh.Label6->Caption(), local("Kompressionvolume   Vd                  =     4280.9 ccm"));
        EXPECT_EQ(fresh.Label7->Caption(), gainLine("9.4").replace(QLatin1Char('.'), separator));
        EXPECT_EQ(fresh.Label3->Caption(), lengthLine("219.8").replace(QLatin1Char('.'), separator));
        EXPECT_EQ(fresh.Label5->Caption(), local("HornConstant                                 =        2.0"));
        EXPECT_EQ(fresh.Label4->Caption(), mouthLine("214.9").replace(QLatin1Char('.'), separator));
        EXPECT_EQ(fresh.Label18->Caption(), "");
        EXPECT_EQ(fresh.ScrollBar2->Max(), 1000);
        EXPECT_TRUE(fresh.memo1->Lines().isEmpty());
        EXPECT_FALSE(fresh.abellespeichern1->isEnabled());
        EXPECT_FALSE(fresh.CheckBox3->Checked());
        EXPECT_EQ(fresh.ProgressBar1->Position(), 0);
        // Both edges of all 220 steps.
        EXPECT_GE(redPixels(&fresh), 2 * 220);
        EXPECT_TRUE(fresh.CheckBox1->Checked() && !fresh.CheckBox1->isEnabled());
        EXPECT_TRUE(fresh.CheckBox2->Checked() && !fresh.CheckBox2->isEnabled());
        EXPECT_EQ(fresh.ClientWidth(), 772);
        EXPECT_EQ(fresh.ClientHeight(), 605);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HornTest, CalculateChecksTheTableAndEnablesTheSave)
{
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        Form8->Button2->click();
        const QStringList lines = table();
        // One line for each step: x runs from 1 to 220, matching the 219.8 cm length.
        ASSERT_EQ(lines.size(), 220);
        EXPECT_EQ(lines.first(), QStringLiteral("d=  23.6     x= 1").replace(QLatin1Char('.'), separator));
        EXPECT_EQ(lines.last(), QStringLiteral("d= 214.9     x= 220").replace(QLatin1Char('.'), separator));
        EXPECT_TRUE(Form8->CheckBox3->Checked());
        EXPECT_TRUE(Form8->abellespeichern1->isEnabled());
        // The progress bar goes back to 0 when the trace ends; its maximum is the step count.
        EXPECT_EQ(Form8->ProgressBar1->Position(), 0);
        EXPECT_EQ(Form8->ProgressBar1->maximum(), 220);
        EXPECT_EQ(Form8->Label3->Caption(), lengthLine("219.8").replace(QLatin1Char('.'), separator));
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HornTest, ProfilesWithAndWithoutTheTable)
{
    struct Case {
        const char *what;
        TSpeedButton *button;
        bool withTable;
        const char *gain;
        int lines;
        const char *first, *last;
        const char *length, *mouth;
        int frequencyMax;
    };
    // Hypo lowers the frequency maximum to 200, and without the table it writes its length without
    // a decimal. Expo comes last, which leaves the window as SetUp made it.
    const Case cases[] = {
        {"cone", Form8->SpeedButton1, true, "6.3", 220, "d=  22.5     x= 1", "d= 215.3     x= 220", "219.8", "215.3",
         1000},
        {"hypo", Form8->SpeedButton3, true, "14.2", 207, "d=  23.5     x= 1", "d= 216.9     x= 207", "207.0",
         "216.9", 200},
        {"hypo, no table", Form8->SpeedButton3, false, "14.2", 0, nullptr, nullptr, "207", "216.9", 200},
        {"expo", Form8->SpeedButton2, true, "9.4", 220, "d=  23.6     x= 1", "d= 214.9     x= 220", "219.8", "214.9",
         1000},
    };
    for (const Case &c : cases) {
        // Set before the profile click, so that the click traces with or without the table.
        Form8->CheckBox3->SetChecked(c.withTable);
        c.button->click();
        EXPECT_TRUE(TakeErrors().isEmpty()) << c.what;
        EXPECT_TRUE(c.button->isChecked()) << c.what;
        EXPECT_EQ(Form8->Label7->Caption(), gainLine(c.gain)) << c.what;
        const QStringList lines = table();
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        if (c.first) {
            EXPECT_EQ(lines.value(0), c.first) << c.what;
            EXPECT_EQ(lines.value(lines.size() - 1), c.last) << c.what;
        }
        EXPECT_EQ(Form8->Label3->Caption(), lengthLine(c.length)) << c.what;
        EXPECT_EQ(Form8->Label4->Caption(), mouthLine(c.mouth)) << c.what;
        EXPECT_EQ(Form8->ScrollBar2->Max(), c.frequencyMax) << c.what;
        EXPECT_EQ(Form8->Label18->Caption(), "") << c.what;
        EXPECT_EQ(Form8->ProgressBar1->Position(), 0) << c.what;
    }
}

TEST_F(HornTest, HypoComputesWithANeckOfAtLeast20cm)
{
    struct Case {
        int position;
        const char *area;
        int positionAfter;
        const char *shown;
    };
    const Case cases[] = {
        {1500, "AH = 314 qcm ", 1500, "15"}, // the bar and its field keep showing 15 cm
        {1000, "AH = 113 qcm ", 1200, "12"}, // moved to 12 cm, which its handler then computes
        {3000, "AH = 707 qcm ", 3000, "30"},
    };
    for (const Case &c : cases) {
        // Expo first, because its neck minimum allows 1000; hypo then raises the minimum to 1200.
        Form8->SpeedButton2->click();
        move(Form8->ScrollBar1, c.position);
        Form8->SpeedButton3->click();
        EXPECT_EQ(Form8->Label20->Caption(), c.area) << c.position;
        EXPECT_EQ(Form8->ScrollBar1->Position(), c.positionAfter);
        EXPECT_EQ(Form8->ScrollBar1->Min(), 1200);
        EXPECT_EQ(Form8->Edit1->Text(), c.shown);
    }
    Form8->SpeedButton1->click();
    // Cone brings the minimum back down to 10.
    EXPECT_EQ(Form8->ScrollBar1->Min(), 10);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HornTest, HornsLongerThanThePictureAreFlaggedAndNotDrawn)
{
    move(Form8->ScrollBar1, 500);
    move(Form8->ScrollBar2, 30);
    // A 5 cm neck at 30 Hz makes a 790.4 cm horn, too long for the picture: the warning is shown
    // and nothing red is drawn.
    EXPECT_EQ(Form8->Label3->Caption(), lengthLine("790.4"));
    EXPECT_EQ(Form8->Label18->Caption(), Warning);
    EXPECT_EQ(redPixels(), 0);
    Form8->Button2->click();
    // Calculate still writes all 790 steps into the table, but draws none of them.
    EXPECT_EQ(table().size(), 790);
    EXPECT_TRUE(table().last().endsWith("     x= 790"));
    EXPECT_EQ(redPixels(), 0);
    Form8->SpeedButton1->click();
    EXPECT_EQ(Form8->Label18->Caption(), Warning);
    EXPECT_EQ(redPixels(), 0);
    // Back to a short horn: the warning goes.
    move(Form8->ScrollBar2, 55);
    EXPECT_EQ(Form8->Label18->Caption(), "");
    EXPECT_GT(redPixels(), 0);
}

TEST_F(HornTest, LongHypoHornIsDrawnFromStep2UpTo620)
{
    struct Case {
        int neck;
        const char *length; // the last step inside the mouth
        const char *warning;
    };
    const Case cases[] = {
        {1200, "670", " Neckdiameter too small ! "}, // computed with a 20 cm neck
        {2400, "620", ""},                           // exactly 620 cm: no warning
    };
    for (const Case &c : cases) {
        Form8->SpeedButton2->click();
        // 22 Hz makes a hypo horn longer than 620 cm.
        move(Form8->ScrollBar2, 22);
        move(Form8->ScrollBar1, c.neck);
        Form8->SpeedButton3->click();
        EXPECT_TRUE(TakeErrors().isEmpty());
        EXPECT_EQ(Form8->Label3->Caption(), lengthLine(c.length)) << c.neck;
        EXPECT_EQ(Form8->Label18->Caption(), c.warning) << c.neck;
        // Step 1 has the computed length, above 620; steps 2 to 620 have the
        // length of the step before, below 620; from step 621 on it is 620 or
        // more, and a length of 620 is not drawn either.
        EXPECT_FALSE(redInColumn(1)) << c.neck;
        EXPECT_TRUE(redInColumn(2)) << c.neck;
        EXPECT_TRUE(redInColumn(620)) << c.neck;
        EXPECT_TRUE(redInColumn(621)) << c.neck; // the second pixel of step 620
        EXPECT_EQ(redPixels(Form8, 622), 0) << c.neck;
    }
}

TEST_F(HornTest, MouthNotWiderThanTheNeckTracesNothing)
{
    const QString mouth = Form8->Label4->Caption();
    Form8->Button2->click();
    move(Form8->ScrollBar2, 1000); // unchecks the table
    EXPECT_EQ(Form8->Label3->Caption(), lengthLine("-3.6"));
    // A mouth no wider than the neck gives a negative length and gain.
    EXPECT_EQ(Form8->Label7->Caption(), gainLine("-5.1"));
    Form8->Button2->click();
    EXPECT_TRUE(table().isEmpty());
    EXPECT_EQ(redPixels(), 0);
    EXPECT_EQ(Form8->Label4->Caption(), mouth); // no step wrote it
    EXPECT_EQ(Form8->Label5->Caption(), "HornConstant                                 =        0.0");
    // Background, grid and axis only.
    const QImage &image = Form8->Image1->Bitmap();
    EXPECT_EQ(image.pixel(300, 280) | 0xff000000u, clWhite);
    EXPECT_EQ(image.pixel(55, 300) | 0xff000000u, clMedGray);
    EXPECT_EQ(image.pixel(300, 20) | 0xff000000u, clSilver);
}

TEST_F(HornTest, HypoLimitRunsTheFrequencyHandlerInsideTheTrace)
{
    // A 20 cm neck at 300 Hz, which is above the hypo maximum of 200.
    move(Form8->ScrollBar1, 2000);
    move(Form8->ScrollBar2, 300);
    // The table is checked, so that the test can see the handler empty it.
    Form8->CheckBox3->click(); // the table is shown
    ASSERT_FALSE(table().isEmpty());
    Form8->SpeedButton3->click();
    EXPECT_TRUE(TakeErrors().isEmpty());
    // The first step lowered the maximum below 300 Hz: the bar's handler ran
    // there, unchecked the table and computed the horn for 200 Hz ...
    EXPECT_EQ(Form8->ScrollBar2->Position(), 200);
    EXPECT_EQ(Form8->ScrollBar2->Max(), 200);
    EXPECT_EQ(Form8->Edit2->Text(), "200");
    EXPECT_EQ(Form8->Label19->Caption(), "AM  = 2837 qcm");
    EXPECT_FALSE(Form8->CheckBox3->Checked());
    EXPECT_TRUE(table().isEmpty());
    // ... which traced 30 steps; the interrupted trace then went on with its
    // own 13 steps, and its last step number is the length.
    EXPECT_EQ(Form8->Label3->Caption(), lengthLine("13"));
    EXPECT_EQ(Form8->ProgressBar1->Position(), 0);
    // The next computation uses 200 Hz.
    Form8->Button2->click();
    // After the limit, Calculate traces the 30 steps of the 200 Hz horn.
    EXPECT_EQ(table().size(), 30);
}

TEST_F(HornTest, MovingABarEmptiesTheTable)
{
    for (TScrollBar *bar : {Form8->ScrollBar1, Form8->ScrollBar2}) {
        Form8->Button2->click();
        ASSERT_EQ(table().size(), 220);
        DragThumb(bar, bar->Position() + 1); // as the user moves it
        EXPECT_FALSE(Form8->CheckBox3->Checked());
        EXPECT_TRUE(table().isEmpty());
        EXPECT_EQ(Form8->ProgressBar1->Position(), 0);
    }
    // Each drag moved its bar one position: 2341 is 23.41 cm and 56 is 56 Hz.
    EXPECT_EQ(Form8->Edit1->Text(), "23.41");
    EXPECT_EQ(Form8->Edit2->Text(), "56");
    // Checking the box fills the table, and unchecking it empties the table.
    Form8->CheckBox3->click();
    EXPECT_FALSE(table().isEmpty());
    Form8->CheckBox3->click();
    EXPECT_TRUE(table().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Adds a temporary folder and puts the working directory back after each test, because a save
// moves it.
class HornSaveTest : public HornTest {
protected:
    void SetUp() override
    {
        HornTest::SetUp();
        startDir_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
    }
    void TearDown() override
    {
        // The canned answer is dropped, so later tests do not get it.
        SetFileDialogRunner({});
        QDir::setCurrent(startDir_);
        HornTest::TearDown();
    }
    static void answer(const std::optional<QString> &path)
    {
        // The runner answers for the dialog without showing it; an empty optional is a cancel.
        SetFileDialogRunner([path](const TFileDialog &) { return path; });
    }
    // The entry is enabled by the first "calculate" of the run.
    static void save() { Form8->abellespeichern1->trigger(); }
    QTemporaryDir folder_;
    QString startDir_;
};

TEST_F(HornSaveTest, DialogStartsInDocBelowTheCurrentDirectory)
{
    Form8->Button2->click();
    QDir::setCurrent(folder_.path());
    std::optional<TFileDialog> seen;
    SetFileDialogRunner([&seen](const TFileDialog &dialog) {
        seen = dialog;
        return std::optional<QString>();
    });
    // A name set before the save is not handed on: the dialog gets an empty FileName.
    Form8->SaveDialog1.FileName = QStringLiteral("old.TXT");
    save();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->kind(), TFileDialog::Kind::Save);
    // The dialog starts in "doc" below the working directory.
    EXPECT_EQ(QDir(seen->InitialDir), QDir(folder_.path() + QStringLiteral("/doc")));
    EXPECT_EQ(seen->Filter, "Textdateien (*.TXT)|*.TXT");
    EXPECT_EQ(seen->DefaultExt, "TXT");
    EXPECT_EQ(seen->FileName, "");
    EXPECT_TRUE(seen->OverwritePrompt);
    EXPECT_FALSE(seen->NoChangeDir);
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty()); // cancelled: nothing written
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HornSaveTest, TableIsWrittenWithCrLf)
{
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        Form8->Button2->click();
        const QString path = folder_.filePath(QStringLiteral("horn.TXT"));
        answer(path);
        save();
        EXPECT_TRUE(TakeErrors().isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_EQ(content.count("\r\n"), 220);
        // Both counts are 220, so every line break is CR LF and none is a bare LF.
        EXPECT_EQ(content.count('\n'), 220);
        EXPECT_TRUE(content.startsWith(QStringLiteral("d=  23.6     x= 1\r\nd=  23.9     x= 2\r\n")
                                           .replace(QLatin1Char('.'), separator)
                                           .toLatin1()));
        EXPECT_TRUE(content.endsWith("     x= 220\r\n"));
        EXPECT_TRUE(Form8->abellespeichern1->isEnabled());
        // NoChangeDir is off, so the working directory follows the dialog's folder.
        EXPECT_EQ(QDir::currentPath(), QDir(folder_.path()).canonicalPath()); // the dialog's choice
    }
    // With the table off the file is written empty.
    Form8->CheckBox3->click();
    save();
    QFile file(folder_.filePath(QStringLiteral("horn.TXT")));
    EXPECT_EQ(file.size(), 0);
}

TEST_F(HornSaveTest, UnwritableTargetsRaiseTheFileCreationError)
{
    Form8->Button2->click();
    OpenToEveryone(folder_.path());
    QDir(folder_.path()).mkdir(QStringLiteral("table.TXT"));
    // A read-only folder holding a read-only table: neither may be written.
    const QString readOnly = folder_.filePath(QStringLiteral("locked"));
    QDir(folder_.path()).mkdir(QStringLiteral("locked"));
    QFile old(readOnly + QStringLiteral("/horn.TXT"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old table\r\n");
    old.close();
    QFile::setPermissions(old.fileName(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    MakeReadOnlyFolder(readOnly);
    // A folder named like the file, a path under /proc, a read-only file in a read-only folder,
    // and a new file in that folder.
    const QString targets[] = {folder_.filePath(QStringLiteral("table.TXT")), QStringLiteral("/proc/horn.TXT"),
                               readOnly + QStringLiteral("/horn.TXT"), readOnly + QStringLiteral("/new.TXT")};
    for (const QString &target : targets) {
        answer(target);
        {
            // The guard lives only for the save; the checks after it run without it.
            AsOrdinaryUser ordinary;
            save();
        }
        EXPECT_EQ(TakeErrors(), QStringList{QStringLiteral("Cannot create file %1").arg(target)});
        EXPECT_EQ(table().size(), 220); // the window keeps its state
    }
    // Nothing was touched: the folder is still a folder, the old table keeps its text, and no new
    // or hidden file appeared.
    EXPECT_TRUE(QFileInfo(targets[0]).isDir());
    QFile kept(readOnly + QStringLiteral("/horn.TXT"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old table\r\n");
    EXPECT_EQ(QDir(readOnly).entryList(QDir::Files | QDir::Hidden), QStringList{"horn.TXT"});
    OpenToEveryone(readOnly); // so that the folder can go
}

TEST_F(HornSaveTest, AWritableTableInAReadOnlyFolderIsOverwritten)
{
    Form8->Button2->click();
    OpenToEveryone(folder_.path());
    const QString path = folder_.filePath(QStringLiteral("horn.TXT"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(20000, 'x')); // longer than the table: nothing of it may stay
    old.close();
    // The file may be written by anyone, but its folder may not take new files. A successful save
    // here therefore wrote into the existing file, and the file list shows no second file beside
    // it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                    | QFile::ReadOther | QFile::WriteOther);
    MakeReadOnlyFolder(folder_.path());
    answer(path);
    {
        AsOrdinaryUser ordinary;
        save();
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
    OpenToEveryone(folder_.path()); // so that the folder can go
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_TRUE(content.startsWith("d=  23.6     x= 1\r\n"));
    EXPECT_TRUE(content.endsWith("     x= 220\r\n"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"horn.TXT"});
}

TEST_F(HornTest, CloseHidesTheWindowAndItsHelpPage)
{
    Form8->Show();
    Form8->Hilfe1->trigger();
    EXPECT_TRUE(Form35->isVisible());
    // Form35 is the help page; Hilfe1 shows it at its fixed client size.
    EXPECT_EQ(Form35->ClientWidth(), 505);
    EXPECT_EQ(Form35->ClientHeight(), 160);
    // Closing hides both the window and its help page.
    Form8->schliessen1->trigger();
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_FALSE(Form35->isVisible());
}

} // namespace
