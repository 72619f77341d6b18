#include "atp18.h"

TForm16 *Form16 = nullptr;

TForm16::TForm16(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm16"));
    SetCaption(QStringLiteral("Active18"));
    SetColor(clSilver);
    resize(400, 300);
}
