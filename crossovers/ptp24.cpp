#include "ptp24.h"

TForm21 *Form21 = nullptr;

TForm21::TForm21(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm21"));
    SetCaption(QStringLiteral("Passiv 24"));
    SetColor(clSilver);
    resize(400, 300);
}
