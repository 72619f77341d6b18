/*
 * The Settings window keeps two integers from the "parameter" section of qv.ini: FormCreate reads
 * the ID (default 0) and hc (default 4) and shows the ID in Edit1. Button1Click parses that field,
 * writes both values back and hides the window. hc is never changed here, only carried through.
 * The colour box recolours the main window at once.
 */
#include "setup.h"

#include "platform/inifile.h"
#include "platform/sysutils.h"
#include "shell/main.h"

#include <QDir>

TForm47 *Form47 = nullptr;

QString SettingsFileName() { return QDir::current().absoluteFilePath(QStringLiteral("qv.ini")); }

TForm47::TForm47(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetColor(clBtnFace);
    // Set before OnChange is bound, so construction never calls ColorBox1Change.
    ColorBox1->SetSelected(clNavy);

    Button1->OnClick = [this] { Button1Click(); };
    ColorBox1->OnChange = [this] { ColorBox1Change(); };
}

void TForm47::FormCreate()
{
    const TIniFile settings(SettingsFileName());
    id_ = settings.ReadInteger(QStringLiteral("parameter"), QStringLiteral("id"), 0);
    hc_ = settings.ReadInteger(QStringLiteral("parameter"), QStringLiteral("hc"), 4);
    Edit1->SetText(IntToStr(id_));
}

void TForm47::Button1Click()
{
    const QString fileName = SettingsFileName();
    // id_ takes the new ID before any write, so it keeps it even when a write then fails.
    id_ = StrToInt(Edit1->Text());
    // A failing write stops here: when it is the second, the ID is stored.
    TIniFile settings(fileName);
    settings.WriteInteger(QStringLiteral("parameter"), QStringLiteral("id"), id_);
    settings.WriteInteger(QStringLiteral("parameter"), QStringLiteral("hc"), hc_);
    Hide();
}

void TForm47::ColorBox1Change() { Form1->SetColor(ColorBox1->Selected()); }
