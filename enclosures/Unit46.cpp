#include "Unit46.h"

TForm46 *Form46 = nullptr;

TForm46::TForm46(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm46"));
    SetCaption(QStringLiteral("Form46"));
    SetColor(clSilver);
    resize(400, 300);
}
