#include "reso.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm5"));
    SetCaption(QStringLiteral("calculate resonator "));
    SetColor(clSilver);
    resize(400, 300);
}
