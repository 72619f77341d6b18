#include "rlc.h"

TForm29 *Form29 = nullptr;

TForm29::TForm29(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm29"));
    SetCaption(QStringLiteral("R-L-C "));
    SetColor(clSilver);
    resize(400, 300);
}
