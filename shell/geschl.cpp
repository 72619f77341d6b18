#include "geschl.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    SetCaption(QStringLiteral("  Bildbetrachter"));
    SetColor(clSilver);
    resize(400, 300);
}
