#include "editor.h"

TForm44 *Form44 = nullptr;

TForm44::TForm44(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm44"));
    SetCaption(QStringLiteral("  Text viewer/editor"));
    SetColor(clSilver);
    resize(400, 300);
}
