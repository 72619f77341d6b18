#include "expohlp.h"

TForm35 *Form35 = nullptr;

TForm35::TForm35(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm35"));
    SetCaption(QStringLiteral("Basshorn help"));
    SetColor(clSilver);
    resize(400, 300);
}
