#include "php18.h"

TForm24 *Form24 = nullptr;

TForm24::TForm24(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm24"));
    SetCaption(QStringLiteral("Passiv 18"));
    SetColor(clSilver);
    resize(400, 300);
}
