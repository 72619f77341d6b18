#include "atp12.h"

TForm15 *Form15 = nullptr;

TForm15::TForm15(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm15"));
    SetCaption(QStringLiteral("Active 12db"));
    SetColor(clSilver);
    resize(400, 300);
}
