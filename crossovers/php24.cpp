#include "php24.h"

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm25"));
    SetCaption(QStringLiteral("Passiv 24db"));
    SetColor(clSilver);
    resize(400, 300);
}
