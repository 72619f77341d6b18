#include "atp24.h"

TForm17 *Form17 = nullptr;

TForm17::TForm17(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm17"));
    SetCaption(QStringLiteral("Active 24db"));
    SetColor(clSilver);
    resize(400, 300);
}
