#include "php6.h"

TForm22 *Form22 = nullptr;

TForm22::TForm22(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm22"));
    SetCaption(QStringLiteral("Passiv 6db"));
    SetColor(clSilver);
    resize(400, 300);
}
