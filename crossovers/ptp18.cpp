#include "ptp18.h"

TForm20 *Form20 = nullptr;

TForm20::TForm20(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm20"));
    SetCaption(QStringLiteral("Passiv 18db"));
    SetColor(clSilver);
    resize(400, 300);
}
