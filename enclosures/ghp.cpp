#include "ghp.h"

TForm11 *Form11 = nullptr;

TForm11::TForm11(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm11"));
    SetCaption(QStringLiteral("CHP/VHP  ( closed-  / ventilated with highpass )"));
    SetColor(clSilver);
    resize(400, 300);
}
