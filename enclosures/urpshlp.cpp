#include "urpshlp.h"

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm40"));
    SetCaption(QStringLiteral("URPS Help"));
    SetColor(clSilver);
    resize(400, 300);
}
