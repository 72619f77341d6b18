#include "setup.h"

TForm47 *Form47 = nullptr;

TForm47::TForm47(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm47"));
    SetCaption(QStringLiteral("Settings"));
    SetColor(clSilver);
    resize(400, 300);
}
