#include "basshorn.h"

TForm8 *Form8 = nullptr;

TForm8::TForm8(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm8"));
    SetCaption(QStringLiteral("Basshorn"));
    SetColor(clSilver);
    resize(400, 300);
}
