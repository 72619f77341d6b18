#include "Unit43.h"

TForm43 *Form43 = nullptr;

TForm43::TForm43(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm43"));
    SetCaption(QStringLiteral("LED preresistor"));
    SetColor(clSilver);
    resize(400, 300);
}
