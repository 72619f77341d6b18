#include "ptp12.h"

TForm19 *Form19 = nullptr;

TForm19::TForm19(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm19"));
    SetCaption(QStringLiteral("Passiv 12"));
    SetColor(clSilver);
    resize(400, 300);
}
