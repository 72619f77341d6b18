#include "formeln.h"

TForm6 *Form6 = nullptr;

TForm6::TForm6(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm6"));
    SetCaption(QStringLiteral("  Formula library"));
    SetColor(clSilver);
    resize(400, 300);
}
