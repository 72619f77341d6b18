#include "impdz.h"

TForm26 *Form26 = nullptr;

TForm26::TForm26(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm26"));
    SetCaption(QStringLiteral("Impedancecompensation"));
    SetColor(clSilver);
    resize(400, 300);
}
