#include "shortcut.h"

#include "install/desktopfolder.h"
#include "install/fileoperation.h"

#include <QDir>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    Label1->SetAutoSize(true);
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm1::FormCreate()
{
    const QString source = QDir::currentPath() + QLatin1Char('/') + LauncherFileName();
    RunFileCopy({this, source, GetDesktopPath()});
    Label1->SetCaption(QDir::toNativeSeparators(source));
    // A long path widens the window rather than being cut off.
    const int needed = Label1->x() + Label1->width() + Label1->x();
    if (needed > ClientWidth()) {
        SetWidth(Width() + needed - ClientWidth());
        // Still hidden, the client area takes its new width only when shown.
        CentreCloseButton(needed);
    }
}

void TForm1::Button1Click() { Close(); }

void TForm1::resizeEvent(QResizeEvent *event)
{
    TForm::resizeEvent(event);
    // The window manager's frame may take its share of a widened window.
    CentreCloseButton(ClientWidth());
}

void TForm1::CentreCloseButton(int clientWidth)
{
    Button1->move((clientWidth - Button1->width()) / 2, Button1->y());
}
