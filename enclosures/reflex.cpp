#include "reflex.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    SetCaption(QStringLiteral("ventilated"));
    SetColor(clSilver);
    resize(400, 300);
}
