#include "pegel.h"

TForm27 *Form27 = nullptr;

TForm27::TForm27(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm27"));
    SetCaption(QStringLiteral("Levellowering"));
    SetColor(clSilver);
    resize(400, 300);
}
