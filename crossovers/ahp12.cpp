#include "ahp12.h"

TForm12 *Form12 = nullptr;

TForm12::TForm12(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm12"));
    SetCaption(QStringLiteral("Active 12db"));
    SetColor(clSilver);
    resize(400, 300);
}
