#include "tml.h"

TForm9 *Form9 = nullptr;

TForm9::TForm9(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm9"));
    SetCaption(QStringLiteral("Transmissionline"));
    SetColor(clSilver);
    resize(400, 300);
}
