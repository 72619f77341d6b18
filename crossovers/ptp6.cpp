#include "ptp6.h"

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm18"));
    SetCaption(QStringLiteral("Passiv 6db"));
    SetColor(clSilver);
    resize(400, 300);
}
