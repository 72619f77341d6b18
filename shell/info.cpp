#include "info.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    SetCaption(QStringLiteral("ZELK!  -  Info"));
    SetColor(clSilver);
    resize(400, 300);
}
