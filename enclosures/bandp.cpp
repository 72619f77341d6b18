#include "bandp.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm7"));
    SetCaption(QStringLiteral("Highpassfiltered  bandpassenclosure"));
    SetColor(clSilver);
    resize(400, 300);
}
