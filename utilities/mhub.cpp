#include "mhub.h"

TForm34 *Form34 = nullptr;

TForm34::TForm34(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm34"));
    SetCaption(QStringLiteral(" Dynamiccalculations"));
    SetColor(clSilver);
    resize(400, 300);
}
