// The main window: its look, menu bar, clock and opening animation, and the
// window print every "print" entry uses.
#include "document_commands.h"
#include "harness.h"
#include "scratchfolder.h"

#include "platform/printing.h"
#include "platform/sysutils.h"
#include "enclosures/reflex.h"
#include "shell/main.h"
#include "utilities/rechner.h"

#include <QDate>
#include <QEventLoop>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, LooksAsDesigned)
{
    // The caption, position, width and colours are the designed ones. Label4 is the large navy,
    // bold "ZELK!" title.
    EXPECT_EQ(Form1->Caption(), "  ZELK!    V09.07.26 XQ (en)");
    EXPECT_EQ(Form1->pos(), QPoint(0, 0));
    EXPECT_EQ(Form1->Width(), 475);
    EXPECT_EQ(Form1->Color(), clTeal);
    EXPECT_EQ(Form1->Label4->Caption(), "ZELK!");
    EXPECT_EQ(Form1->Label4->font().pixelSize(), 96);
    EXPECT_TRUE(Form1->Label4->font().bold());
    EXPECT_EQ(Form1->Label4->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // An interval of 1 ms lets the opening animation run as fast as the timer can fire.
    EXPECT_EQ(Form1->Timer1->Interval(), 1);
    EXPECT_TRUE(Form1->Timer1->Enabled());
}

TEST(MainWindow, OpeningAnimationGrowsTheWindowOnItsFirst35TicksOnly)
{
    // A main window fresh from creation, whatever other tests did to Form1.
    TForm1 fresh;
    // A newly built window's counter starts at 0 and rises by 10 on every tick.
    ASSERT_EQ(fresh.OpeningCounter(), 0);
    EXPECT_EQ(fresh.StatusBar1->PanelText(0), "Zeit");
    EXPECT_EQ(fresh.StatusBar1->PanelText(1), "Datum");
    // Tick n sets the counter to 10n and the height to 10(n − 1), one step behind. Tick 35 gives
    // counter 350 and height 340. Tick 1 would ask for height 0, which a window cannot have, so it
    // is not checked.
    for (int tick = 1; tick <= 35; ++tick) {
        fresh.Timer1Timer();
        EXPECT_EQ(fresh.OpeningCounter(), 10 * tick);
        if (tick > 1) { // a window has at least one pixel
            EXPECT_EQ(fresh.Height(), 10 * (tick - 1)) << "tick " << tick;
        }
    }
    EXPECT_EQ(fresh.Height(), 340);
    // Once the counter has reached 350, further ticks leave the height alone. They neither undo
    // the user's 200 nor move the counter past 350.
    fresh.SetHeight(200); // the user's resize stays
    for (int tick = 0; tick < 5; ++tick)
        fresh.Timer1Timer();
    EXPECT_EQ(fresh.Height(), 200);
    EXPECT_EQ(fresh.OpeningCounter(), 350);
}

TEST(MainWindow, OnceOpenTheClockWakesTheProgramOnlyAtEachNewSecond)
{
    // Rebuilding Form1 restarts the counter at 0 and the timer from creation, so the opening
    // really runs in this test.
    FreshWindow(Form1);
    int ticks = 0;
    // The window's own handler is wrapped, so ticks are counted while the clock and the animation
    // still work.
    const TNotifyEvent tick = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [&] {
        ++ticks;
        tick();
    };
    // Runs the event loop for a fixed time, so the timer gets the chance to fire.
    const auto runLoopFor = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Waits in 100 ms steps, at most 5 s, until the opening has finished.
    for (int waited = 0; Form1->OpeningCounter() < 350 && waited < 5000; waited += 100)
        runLoopFor(100); // the opening: 35 ticks, as fast as the timer goes
    ASSERT_EQ(Form1->OpeningCounter(), 350);
    // Ticks are counted only from here, after the opening.
    ticks = 0;
    // 2.5 s span two or three starts of a new second, so 2 or 3 ticks are expected. The bound 4
    // leaves room for timer jitter.
    runLoopFor(2500);
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 4);
    // The clock still shows the second that is running.
    const QString shown = Form1->StatusBar1->PanelText(0);
    const QTime now = QTime::currentTime();
    // The second may change between the last tick and this read, so the previous second is
    // accepted as well.
    EXPECT_TRUE(shown == TimeToStr(now) || shown == TimeToStr(now.addSecs(-1))) << shown.toStdString();
}

TEST(MainWindow, StatusBarShowsTimeAndDateWithTheSystemName)
{
    // Calling the handler directly fills both panels without waiting for the timer.
    Form1->Timer1Timer();
    const QString date = DateToStr(QDate::currentDate());
    // The time starts with a one- or two-digit hour, then minutes and seconds.
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}").match(Form1->StatusBar1->PanelText(0)).hasMatch())
        << Form1->StatusBar1->PanelText(0).toStdString();
    const QString line = Form1->StatusBar1->PanelText(1);
    // Panel 1 is the date, six blanks, "Operatingsystem: ", the system name and one trailing
    // blank.
    EXPECT_EQ(line, date + "      Operatingsystem: " + RunningSystemName() + " ");
}

// The system's own name from its release file, without the code name in
// brackets: "Debian GNU/Linux 12 (bookworm)" is "Debian GNU/Linux 12".
TEST(MainWindow, SystemNameIsTheReleaseNameWithoutItsCodeName)
{
    QString pretty;
    // The first release file that opens ends the search, even if it names no PRETTY_NAME.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile release(QString::fromLatin1(path));
        if (!release.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &entry : release.readAll().split('\n'))
            if (entry.startsWith("PRETTY_NAME="))
                pretty = QString::fromUtf8(entry.mid(12)).remove(QLatin1Char('"'));
        break;
    }
    if (pretty.isEmpty())
        GTEST_SKIP() << "the system has no release file naming it";
    // The name is cut at the first " (": "Name 7 (code)" becomes "Name 7". A name beginning with "
    // (" is kept whole, because of the test > 0.
    const qsizetype codeName = pretty.indexOf(QStringLiteral(" ("));
    EXPECT_EQ(RunningSystemName(), codeName > 0 ? pretty.left(codeName) : pretty);
}

// One menu entry, in menu order. `shows` is the object name of the window it opens, or null for
// one that opens none.
struct Entry {
    const char *name;
    const char *caption;
    bool enabled;
    const char *shows; // the window an entry shows, if any
};

struct Menu {
    const char *name;
    const char *title;
    std::vector<Entry> entries;
};

// Every menu in the order the menu bar builds it. "sonst1" and "ffnen2" appear as entries of a
// parent menu and also as menus of their own, with their own rows.
const std::vector<Menu> &menuTable()
{
    static const std::vector<Menu> table = {
        {"Datei1", "  File ",
         {{"ffnen1", "*.TXT open", true, nullptr}, {"speichern1", "*.TXT save", false, nullptr},
          {"dr1", "Printersetup", true, nullptr}, {"Beenden1", "QUIT", true, nullptr}}},
        {"Gehuse1", "  Enclosure  ",
         {{"Reflex1", "Vent-/closed- Box", true, "TForm2"}, {"Bandpassgehuse1", "Bandpass", true, "TForm7"},
          {"Basshrner1", "Basshorn", true, "TForm8"}, {"ransmissionline1", "Transmissionline", true, "TForm9"},
          {"URPS1", "URPS", true, "TForm10"}, {"GHP1", "CHP/ VHP", true, "TForm11"}}},
        {"Aktivfilter1", "   Activefilter   ",
         {{"Hochpass12db1", "Highpass 12db", true, "TForm12"}, {"Hochpass18db1", "Highpass 18db", true, "TForm13"},
          {"Hochpass24db1", "Highpass 24db", true, "TForm14"}, {"N1", "-------------------", false, nullptr},
          {"iefpass12db1", "Lowpass  12db", true, "TForm15"}, {"iefpass18db1", "Lowpass  18db", true, "TForm16"},
          {"iefpass24db1", "Lowpass  24db", true, "TForm17"}, {"N2", "------------------", false, nullptr},
          {"EQfrURPS1", "EQ for URPS", true, "TForm10"}}},
        {"Passivfilter1", "   Passivefilter   ",
         {{"Hochpass6db1", "Lowpass 6db", true, "TForm18"}, {"Hochpass12db2", "Lowpass 12db", true, "TForm19"},
          {"Hochpass18db2", "Lowpass 18db", true, "TForm20"}, {"Hochpass24db2", "Lowpass 24db", true, "TForm21"},
          {"N3", "-------------------", false, nullptr}, {"iefpass6db1", "Highpass 6db", true, "TForm22"},
          {"iefpass121", "Highpass 12db", true, "TForm23"}, {"iefpass18db2", "Highpass 18db", true, "TForm24"},
          {"iefpass24db2", "Highpass 24db", true, "TForm25"}, {"N4", "------------------", false, nullptr},
          {"RCFilter1", "R - C ", true, "TForm28"}, {"RLC1", "R - L - C", true, "TForm29"},
          {"Pegelabsenkung1", "level lowering", true, "TForm27"},
          {"Impedanzkonpensation1", "Impedancecompensation", true, "TForm26"},
          {"Filtersimulation1", "Filtersimulation", true, "TForm30"}}},
        {"Hilfe1", "   Options",
         {{"Analyzer1", "ANALYZER", false, nullptr}, {"Membranhub1", "MHub/SPL", true, "TForm34"},
          {"LEDVorwiderstand1", "LED preresistor", true, "TForm43"}, {"Mulcalc1", "Mulcalc", false, nullptr},
          {"Rechner1", "misc calc ", false, "TForm33"}, {"N5", "---------------------", false, nullptr},
          {"Einstellungen1", "settings", true, "TForm47"}}},
        {"Hilfe2", "   Help  ",
         {{"sonst1", "KnowHow", true, nullptr}, {"Aufstellung1", "WebBrowser", false, nullptr},
          {"ber1", "about", true, "TForm4"}}},
        {"sonst1", "KnowHow",
         {{"ffnen2", "open", true, nullptr}, {"Folmeln1", "Formula", true, "TForm6"},
          {"Manual1", "Enclosure", false, nullptr}, {"SP1", "TSP", false, nullptr}}},
        {"ffnen2", "open", {{"HTMLffnen1", "HTML", true, nullptr}, {"JPGffnen1", "JPG ", true, nullptr}}},
    };
    return table;
}

QString entryName(QAction *action)
{
    // An entry that opens a submenu is named by that submenu's object name, which is how the table
    // names it.
    return action->menu() ? action->menu()->objectName() : action->objectName();
}

TEST(MainWindow, MenuBarHoldsEveryEntryInOrderWithItsCaptionAndState)
{
    QStringList topLevel;
    for (QAction *action : Form1->menuBar()->actions())
        topLevel << entryName(action);
    // Only six menus sit on the menu bar. "sonst1" and "ffnen2" are reached through Help.
    EXPECT_EQ(topLevel, (QStringList{"Datei1", "Gehuse1", "Aktivfilter1", "Passivfilter1", "Hilfe1", "Hilfe2"}));

    for (const Menu &menu : menuTable()) {
        SCOPED_TRACE(menu.name);
        auto *qmenu = Form1->findChild<QMenu *>(menu.name);
        ASSERT_NE(qmenu, nullptr);
        EXPECT_EQ(qmenu->title(), QString::fromLatin1(menu.title));
        const QList<QAction *> actions = qmenu->actions();
        // The count is asserted first, so actions[i] below stays in range.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(menu.entries.size()));
        for (size_t i = 0; i < menu.entries.size(); ++i) {
            const Entry &e = menu.entries[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(entryName(actions[i]), QString::fromLatin1(e.name));
            EXPECT_EQ(actions[i]->text(), QString::fromLatin1(e.caption));
            EXPECT_EQ(actions[i]->isEnabled(), e.enabled);
            // The dash entries are plain disabled entries, not Qt separators.
            EXPECT_FALSE(actions[i]->isSeparator());
        }
    }
}

TEST(MainWindow, EachWindowEntryShowsItsWindow)
{
    for (const Menu &menu : menuTable()) {
        for (const Entry &e : menu.entries) {
            // Disabled entries are skipped. "Rechner1" names Form33 but is greyed here; the hidden
            // tool mode tests it.
            if (!e.shows || !e.enabled)
                continue;
            SCOPED_TRACE(e.name);
            TForm *window = nullptr;
            // The window is found by object name among the shared set.
            for (TForm *w : WindowSet())
                if (w->objectName() == QLatin1String(e.shows))
                    window = w;
            ASSERT_NE(window, nullptr);
            window->Hide();
            Form1->findChild<QAction *>(e.name)->trigger();
            EXPECT_TRUE(window->isVisible());
            // A second press on a window already shown must not hide it again.
            Form1->findChild<QAction *>(e.name)->trigger(); // already shown: stays shown
            EXPECT_TRUE(window->isVisible());
            window->Hide();
        }
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST(MainWindow, GreyedEntriesDoNothing)
{
    // A disabled QAction ignores trigger(), so none of these entries may show a window.
    for (const char *name : {"Manual1", "SP1", "N1", "Rechner1"}) {
        QAction *entry = Form1->findChild<QAction *>(name);
        ASSERT_NE(entry, nullptr) << name;
        entry->trigger();
    }
    // Windows hidden after every test make this check independent of what ran before.
    for (TForm *window : WindowSet())
        if (window != Form1) {
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        }
}

// A window print written to a PDF file: one page holding a picture.
void expectOnePagePicture(const QString &path)
{
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // Pages are counted by "/Type /Page" followed by a line end, which leaves out the page tree's
    // "/Type /Pages".
    EXPECT_EQ(content.count("/Type /Page\n") + content.count("/Type /Page\r"), 1);
    EXPECT_TRUE(content.contains("/Subtype /Image"));
}

TEST(WindowPrint, PrintsTheClientAreaOnOnePage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("window.pdf");
    // Printer() is shared. PDF format plus a file name send the print to that file.
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(file);
    // A window of its own: a shared one's size depends on what ran before.
    TForm window;
    // A window of fixed size with plain content, so the picture's size cannot come from another
    // test.
    window.setCentralWidget(new QLabel(QStringLiteral("client area")));
    window.resize(200, 120);
    window.Print();
    expectOnePagePicture(file);
}

TEST(WindowPrint, WithoutAPrinterPrintSaysSoAndTheNextChoiceInPrintersetupIsHonoured)
{
    // Qt's printer where no printer is installed: PDF output without a file.
    Printer().setOutputFormat(QPrinter::PdfFormat);
    // An empty file name with PDF format is how Qt's printer looks where no printer is installed.
    Printer().setOutputFileName(QString());
    Form2->drucken1->trigger(); // the box window's "print"
    EXPECT_EQ(TakeErrors(), QStringList{"There is no printer to print on. Choose a printer or a PDF file with "
                                        "\"Printersetup\" in the main window's File menu."});

    QTemporaryDir dir;
    const QString file = dir.filePath("box.pdf");
    // The runner replaces the setup dialog and makes the choice a user would make there: a PDF
    // file.
    SetPrinterSetupRunner([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    });
    Form1->dr1->trigger(); // "Printersetup"
    // The runner is emptied straight after, so this test's choice reaches only this one
    // Printersetup press.
    SetPrinterSetupRunner({});
    // The same "print" that failed before now writes to the chosen file. The choice made in
    // Printersetup stays with the printer.
    Form2->drucken1->trigger();
    EXPECT_TRUE(TakeErrors().isEmpty());
    expectOnePagePicture(file);
}

TEST(WindowPrint, AFileThatCannotBeWrittenIsNamed)
{
    Printer().setOutputFormat(QPrinter::PdfFormat);
    // A path inside a folder that does not exist, so the file cannot be created.
    Printer().setOutputFileName(QStringLiteral("/no such folder/box.pdf"));
    Form2->drucken1->trigger();
    EXPECT_EQ(TakeErrors(), QStringList{"The PDF file \"/no such folder/box.pdf\" cannot be written."});
}

// Stands in for the desktop's default program: records what it is handed.
class DesktopStandIn : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in order.
    QList<QUrl> handed;
public slots:
    // Found by its name "open", which setUrlHandler is given as a string, so it must stay a slot.
    void open(const QUrl &url) { handed << url; }
};

class HtmlCommand : public DocumentCommands {
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        // Every file URL goes to `desktop` instead of a real program. TearDown removes the
        // handler, so later tests see the default again.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        DocumentCommands::TearDown();
    }
    DesktopStandIn desktop;
};

TEST_F(HtmlCommand, HandsTheChosenPageToTheDesktopAsAFileNotACommand)
{
    // Blanks, '#', ';' and '$' in a name stay part of the file's name.
    const QString page = path("doc/html/Bass reflex #2; $(rm).htm");
    folder.write(page, "<html></html>");
    // The dialog opens with the name last used, even though that was a JPG in another folder.
    Form1->OpenDialog1.FileName = path("doc/earlier.JPG");
    // The dialog's queued answer is the page, so the command goes on without a user.
    answers.push_back(page);
    Form1->HTMLffnen1->trigger();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind(), TFileDialog::Kind::Open);
    EXPECT_EQ(seen[0].InitialDir, path("doc/html"));
    EXPECT_EQ(seen[0].Filter, "HTML Dateien (*.HTML)|*.HTM");
    EXPECT_EQ(seen[0].DefaultExt, "htm");
    EXPECT_EQ(seen[0].FileName, path("doc/earlier.JPG"));
    // The remembered directory stays the root, while the current directory moves to the page's
    // folder.
    EXPECT_EQ(Form1->RememberedDirectory(), root);
    EXPECT_EQ(QDir::currentPath(), path("doc/html"));
    ASSERT_EQ(desktop.handed.size(), 1);
    EXPECT_TRUE(desktop.handed[0].isLocalFile());
    EXPECT_EQ(desktop.handed[0].toLocalFile(), page);
}

TEST_F(HtmlCommand, CancelHandsNothingOver)
{
    // An empty answer is a cancelled dialog.
    answers.push_back(std::nullopt);
    Form1->HTMLffnen1->trigger();
    EXPECT_TRUE(desktop.handed.isEmpty());
    EXPECT_EQ(Form1->RememberedDirectory(), root);
}

TEST_F(HtmlCommand, APageNoProgramTakesIsNotReported)
{
    // Without a handler, the desktop may find no program for the page. Even so, no error box
    // appears.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    folder.write("doc/html/page.htm", "<html></html>");
    answers.push_back(path("doc/html/page.htm"));
    Form1->HTMLffnen1->trigger();
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// The entries of the hidden tool mode, which only the settings file enables.
class HiddenToolMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entries are greyed before and after every test. A FormCreate that reads the code enables
        // them, which would otherwise reach tests such as GreyedEntriesDoNothing.
        greyEntries();
        TakeErrors();
    }
    void TearDown() override
    {
        greyEntries();
        Form33->Hide();
    }
    // The four entries the stored id switches.
    static QList<QAction *> entries() { return {Form1->Analyzer1, Form1->Mulcalc1, Form1->Rechner1, Form1->Aufstellung1}; }
    static void greyEntries()
    {
        for (QAction *entry : entries())
            entry->setEnabled(false);
    }
    // The main window's creation with a settings file of the given text in
    // the current folder.
    static void createWith(const ScratchFolder &folder, const QByteArray &settings)
    {
        folder.write("qv.ini", settings);
        // FormCreate runs again on the existing Form1 and reads the settings file just written.
        Form1->FormCreate();
    }
};

struct ModeCase {
    const char *what;
    QByteArray settings; // null: no settings file
    int id;
};

// Decimal 619 and hexadecimal 0x26b both turn the mode on. Section and key match without regard to
// case. Trailing letters and another section leave the id at 0. 618 is stored, but the entries
// stay grey.
TEST_F(HiddenToolMode, IsOnExactlyWhenTheStoredIdIsTheAccessCode)
{
    const ModeCase cases[] = {
        {"no settings file", QByteArray(), 0},
        {"the access code", "[parameter]\nid=619\n", 619},
        {"the access code in hexadecimal", "[Parameter]\nID=0x26b\n", 619},
        {"another integer", "[parameter]\nid=618\n", 618},
        {"not an integer", "[parameter]\nid=619x\n", 0},
        {"in another section", "[other]\nid=619\n", 0},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts greyed, because the case before it may have enabled the entries.
        greyEntries();
        ScratchFolder folder;
        // A null QByteArray, unlike an empty one, writes no file at all.
        if (c.settings.isNull())
            Form1->FormCreate();
        else
            createWith(folder, c.settings);
        EXPECT_EQ(Form1->Id(), c.id);
        for (QAction *entry : entries())
            EXPECT_EQ(entry->isEnabled(), c.id == 619) << entry->objectName().toStdString();
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HiddenToolMode, OutsideProgramsStartInTheCurrentFolder)
{
    ScratchFolder folder;
    createWith(folder, "[parameter]\nid=619\n");
    // Each stand-in program notes where it runs and how many arguments it got.
    const struct {
        QAction *entry;
        const char *program;
    } programs[] = {
        {Form1->Aufstellung1, "browse.exe"},
        {Form1->Mulcalc1, "mulcora.exe"},
        {Form1->Analyzer1, "TrueRTA_3/truerta.exe"},
    };
    for (const auto &p : programs) {
        // The note's name comes from the program's path, with '/' made '_':
        // "TrueRTA_3/truerta.exe" gives "TrueRTA_3_truerta.exe.ran".
        const QString note = QString::fromLatin1(p.program).replace('/', '_') + ".ran";
        // The script writes a .part file and then renames it, so the polling below never reads a
        // half-written note.
        folder.write(p.program, "#!/bin/sh\necho \"$(pwd) $#\" > " + note.toLatin1() + ".part\nmv "
                                    + note.toLatin1() + ".part " + note.toLatin1() + "\n");
        // Only the owner's execute bit is needed for the entry to start the script.
        QFile::setPermissions(folder.filePath(p.program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        p.entry->trigger();
        QByteArray ran;
        // The program runs apart from the test, so the note is polled for at most 500 × 10 ms = 5
        // s.
        for (int wait = 0; wait < 500 && ran.isEmpty(); ++wait) {
            QThread::msleep(10);
            ran = folder.read(note);
        }
        // The working folder must be the current folder, and no argument may be passed.
        EXPECT_EQ(ran, folder.path().toUtf8() + " 0\n") << p.program;
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(HiddenToolMode, AMissingOutsideProgramShowsNothing)
{
    ScratchFolder folder;
    createWith(folder, "[parameter]\nid=619\n");
    // The programs are absent from this folder. Each press must neither raise an error nor show a
    // window.
    for (QAction *entry : {Form1->Aufstellung1, Form1->Mulcalc1, Form1->Analyzer1})
        entry->trigger();
    EXPECT_TRUE(TakeErrors().isEmpty());
    for (TForm *window : WindowSet())
        if (window != Form1) {
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        }
}

TEST_F(HiddenToolMode, MiscCalcShowsTheAssortedCalculator)
{
    ScratchFolder folder;
    createWith(folder, "[parameter]\nid=619\n");
    // With the mode on, this entry shows Form33. In GreyedEntriesDoNothing the same entry did
    // nothing.
    Form1->Rechner1->trigger();
    EXPECT_TRUE(Form33->isVisible());
}

} // namespace

#include "main_test.moc"
