#include "rechner.h"

TForm33 *Form33 = nullptr;

TForm33::TForm33(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm33"));
    SetCaption(QStringLiteral("Rechner"));
    SetColor(clSilver);
    resize(400, 300);
}
