#include "passvhlp.h"

TForm36 *Form36 = nullptr;

TForm36::TForm36(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm36"));
    SetCaption(QStringLiteral("Passiv Filter Hilfe"));
    SetColor(clSilver);
    resize(400, 300);
}
