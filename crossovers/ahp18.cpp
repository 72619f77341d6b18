#include "ahp18.h"

TForm13 *Form13 = nullptr;

TForm13::TForm13(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm13"));
    SetCaption(QStringLiteral("Active 18db"));
    SetColor(clSilver);
    resize(400, 300);
}
