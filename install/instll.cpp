#include "instll.h"

#include "install/desktopfolder.h"
#include "install/fileoperation.h"
#include "install/sound.h"

#include <QCoreApplication>
#include <QDir>

TForm1 *Form1 = nullptr;

namespace {

struct InstalledFile {
    QString name;
    bool onDesktop; // the launcher; everything else goes into the program folder
    int progress;   // shown while this file is copied
};

// In this order: the program first, the launcher last.
const InstalledFile installedFiles[] = {
    {QStringLiteral("zelk_qrn"), false, 30},
    {QStringLiteral("qv.ini"), false, 50},
    {QStringLiteral("info.txt"), false, 60},
    {LauncherFileName(), true, 80},
};

// What the status line says while a file is copied into a folder; with no
// desktop folder to copy the launcher into, it says so.
QString copyingText(const QString &from, const QString &toFolder)
{
    const QString copying = QStringLiteral("Kopiere  ") + QDir::toNativeSeparators(from);
    if (toFolder.isEmpty())
        return copying + QStringLiteral("   - kein Desktop-Ordner gefunden");
    return copying + QStringLiteral("   nach ") + QDir::toNativeSeparators(toFolder + QLatin1Char('/'));
}

} // namespace

QString ProgramFolder() { return QDir::homePath() + QStringLiteral("/ZELK!"); }

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    Label1->SetAutoSize(true);
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    FitToContents();
}

void TForm1::FormCreate()
{
    Source = QDir::currentPath();
    ShowStatus(QDir::toNativeSeparators(Source));
    PlaySoundAsync(QStringLiteral("drum.wav"));
}

void TForm1::Button1Click()
{
    // A folder that exists already, or cannot be made, is no reason to stop:
    // the copies report what they cannot do.
    QDir().mkdir(ProgramFolder());
    ShowProgress(10);
    for (const InstalledFile &file : installedFiles) {
        const QString from = Source + QLatin1Char('/') + file.name;
        const QString to = file.onDesktop ? GetDesktopPath() : ProgramFolder();
        ShowStatus(copyingText(from, to));
        ShowProgress(file.progress);
        RunFileCopy({this, from, to});
    }
    ShowProgress(100);
    ShowStatus(QStringLiteral("fertig!"));
}

void TForm1::Button2Click() { Close(); }

void TForm1::ShowStatus(const QString &line)
{
    Label1->SetCaption(line);
    FitToContents();
}

void TForm1::ShowProgress(int position)
{
    ProgressBar1->SetPosition(position);
    // The copy that follows runs here and now: let the window show where it
    // stands first, without taking in the user's clicks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
