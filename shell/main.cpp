#include "main.h"

#include "platform/desktop.h"
#include "platform/inifile.h"
#include "platform/printing.h"
#include "platform/process.h"
#include "platform/sysutils.h"
#include "shell/documents.h"
#include "shell/editor.h"
#include "shell/formeln.h"
#include "shell/geschl.h"
#include "shell/info.h"
#include "shell/setup.h"
#include "crossovers/ahp12.h"
#include "crossovers/ahp18.h"
#include "crossovers/ahp24.h"
#include "crossovers/atp12.h"
#include "crossovers/atp18.h"
#include "crossovers/atp24.h"
#include "crossovers/fltsim.h"
#include "crossovers/impdz.h"
#include "crossovers/pegel.h"
#include "crossovers/php12.h"
#include "crossovers/php18.h"
#include "crossovers/php24.h"
#include "crossovers/php6.h"
#include "crossovers/ptp12.h"
#include "crossovers/ptp18.h"
#include "crossovers/ptp24.h"
#include "crossovers/ptp6.h"
#include "crossovers/rc.h"
#include "crossovers/rlc.h"
#include "enclosures/bandp.h"
#include "enclosures/basshorn.h"
#include "enclosures/ghp.h"
#include "enclosures/reflex.h"
#include "enclosures/tml.h"
#include "enclosures/urps.h"
#include "utilities/Unit43.h"
#include "utilities/mhub.h"
#include "utilities/rechner.h"

#include <QDate>
#include <QLayout>
#include <QShowEvent>
#include <QSysInfo>
#include <QTime>

#include <chrono>

TForm1 *Form1 = nullptr;

namespace {
// The ID that switches the hidden tool mode on. It guards nothing a user could
// not do anyway (its entries start programs and show a calculator), and the ID
// it is compared with stands in plain text in the settings file.
constexpr int AccessCode = 619;
} // namespace

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetColor(clTeal);

    QFont big = Label4->font();
    big.setPixelSize(96);
    Label4->setFont(big);
    Label4->SetFontColor(clNavy);

    StatusBar1->SetPanels({50, 50}, {QStringLiteral("Zeit"), QStringLiteral("Datum")});

    // The opening animation starts the window at height 0; nothing the menu
    // bar or status bar would like to keep may stop it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(1);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer1->SetEnabled(true);

    OpenDialog1.DefaultExt = QStringLiteral("txt");
    SaveDialog1.DefaultExt = QStringLiteral("txt");

    bindMenu();
}

void TForm1::FormCreate()
{
    const TIniFile settings(SettingsFileName());
    id_ = settings.ReadInteger(QStringLiteral("parameter"), QStringLiteral("id"), 0);
    if (id_ == AccessCode) {
        for (QAction *entry : {Mulcalc1, Analyzer1, Aufstellung1, Rechner1})
            entry->setEnabled(true);
    }
}

void TForm1::bindMenu()
{
    const auto show = [](QAction *entry, auto *&window) {
        OnMenuClick(entry, [&window] { window->Show(); });
    };
    OnMenuClick(ffnen1, [this] { ffnen1Click(); });
    OnMenuClick(speichern1, [this] { speichern1Click(); });
    OnMenuClick(JPGffnen1, [this] { JPGffnen1Click(); });
    OnMenuClick(HTMLffnen1, [this] { HTMLffnen1Click(); });
    OnMenuClick(dr1, [this] { dr1Click(); });
    OnMenuClick(Beenden1, [this] { Beenden1Click(); });

    show(Reflex1, Form2);
    show(Bandpassgehuse1, Form7);
    show(Basshrner1, Form8);
    show(ransmissionline1, Form9);
    show(URPS1, Form10);
    show(GHP1, Form11);

    show(Hochpass12db1, Form12);
    show(Hochpass18db1, Form13);
    show(Hochpass24db1, Form14);
    show(iefpass12db1, Form15);
    show(iefpass18db1, Form16);
    show(iefpass24db1, Form17);
    show(EQfrURPS1, Form10);

    // The entry names say high-pass where the captions say low-pass and the
    // other way round; the captions are right.
    show(Hochpass6db1, Form18);
    show(Hochpass12db2, Form19);
    show(Hochpass18db2, Form20);
    show(Hochpass24db2, Form21);
    show(iefpass6db1, Form22);
    show(iefpass121, Form23);
    show(iefpass18db2, Form24);
    show(iefpass24db2, Form25);
    show(RCFilter1, Form28);
    show(RLC1, Form29);
    show(Pegelabsenkung1, Form27);
    show(Impedanzkonpensation1, Form26);
    show(Filtersimulation1, Form30);

    show(Membranhub1, Form34);
    show(LEDVorwiderstand1, Form43);
    OnMenuClick(Analyzer1, [this] { Analyzer1Click(); });
    OnMenuClick(Mulcalc1, [this] { Mulcalc1Click(); });
    OnMenuClick(Rechner1, [this] { Rechner1Click(); });
    show(Einstellungen1, Form47);

    show(Folmeln1, Form6);
    OnMenuClick(Aufstellung1, [this] { Aufstellung1Click(); });
    show(ber1, Form4);
}

void TForm1::Timer1Timer()
{
    // The texts change once a second at most, while the local time costs a
    // look at the system's zone file: ask for it only when a new second began.
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    const long long second = sinceEpoch.count() / 1000;
    if (second != clockSecond_) {
        clockSecond_ = second;
        timeText_ = TimeToStr(QTime::currentTime());
        dateLine_ = DateToStr(QDate::currentDate()) + QStringLiteral("      Operatingsystem: ")
                    + RunningSystemName() + QStringLiteral(" ");
    }
    StatusBar1->SetPanelText(0, timeText_);
    StatusBar1->SetPanelText(1, dateLine_);
    if (openingCounter_ < OpeningEnd) {
        SetHeight(openingCounter_);
        openingCounter_ += OpeningStep;
        return;
    }
    // The opening is over and only the clock turns, at a new second: sleep
    // till just after the next one rather than wake 64 times a second.
    const int toNextSecond = 1000 - static_cast<int>(sinceEpoch.count() % 1000);
    Timer1->DelayNextTick(toNextSecond + ClockMargin);
}

void TForm1::showEvent(QShowEvent *event)
{
    // The window comes on the screen as the opening's first step, the title
    // bar alone: shown while the other windows are built, it would otherwise
    // show its designed client area until the first tick, which waits for
    // the event loop. That tick sets the same height, so the opening only
    // grows. Until it is shown the window keeps the height its description
    // gives it: the opening is what the user sees, not how the window is built.
    if (openingCounter_ == 0 && !event->spontaneous())
        SetHeight(openingCounter_);
    TForm::showEvent(event);
}

void TForm1::ffnen1Click()
{
    rememberedDir_ = CurrentDirectory();
    if (Form44->OpenText(OpenDialog1, FolderBelow(rememberedDir_, QStringLiteral("doc")), this))
        speichern1->setEnabled(true);
}

void TForm1::speichern1Click()
{
    // Only a main "*.TXT open" enables this entry, so the remembered
    // directory is set; it is that of whichever open command ran last.
    if (Form44->SaveText(SaveDialog1, FolderBelow(rememberedDir_, QStringLiteral("doc")), this))
        speichern1->setEnabled(false);
}

bool TForm1::runOpenDialog(const QString &below, const QString &filter, const QString &defaultExt)
{
    rememberedDir_ = CurrentDirectory();
    SetUpOpenDialog(OpenDialog1, FolderBelow(rememberedDir_, below), filter, defaultExt);
    return OpenDialog1.Execute(this);
}

void TForm1::JPGffnen1Click()
{
    if (!runOpenDialog(QStringLiteral("doc"), kPictureFilter, QStringLiteral("JPG")))
        return;
    Form3->LoadPictureFile(OpenDialog1.FileName);
    Form3->Show();
    Form3->SetCaption(OpenDialog1.FileName);
}

void TForm1::HTMLffnen1Click()
{
    if (runOpenDialog(QStringLiteral("doc/html"), kHtmlFilter, QStringLiteral("htm")))
        OpenWithDefaultProgram(OpenDialog1.FileName);
}

void TForm1::Analyzer1Click() { StartOutsideProgram(QStringLiteral("TrueRTA_3/truerta.exe")); }

void TForm1::Mulcalc1Click() { StartOutsideProgram(QStringLiteral("mulcora.exe")); }

void TForm1::Aufstellung1Click() { StartOutsideProgram(QStringLiteral("browse.exe")); }

void TForm1::Rechner1Click() { Form33->Show(); }

void TForm1::dr1Click() { ExecutePrinterSetup(this); }

void TForm1::Beenden1Click() { Close(); }

QString RunningSystemName()
{
    // The system does not change while the program runs, and reading its
    // release file a hundred times a second would be a waste.
    static const QString name = [] {
        QString pretty = QSysInfo::prettyProductName();
        const int codename = pretty.indexOf(QLatin1String(" ("));
        if (codename > 0)
            pretty.truncate(codename);
        return pretty;
    }();
    return name;
}
