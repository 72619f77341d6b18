#include "ahp24.h"

TForm14 *Form14 = nullptr;

TForm14::TForm14(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm14"));
    SetCaption(QStringLiteral("Active 24"));
    SetColor(clSilver);
    resize(400, 300);
}
