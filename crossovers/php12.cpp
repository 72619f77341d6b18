#include "php12.h"

TForm23 *Form23 = nullptr;

TForm23::TForm23(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm23"));
    SetCaption(QStringLiteral("Passiv 12db"));
    SetColor(clSilver);
    resize(400, 300);
}
