#include "reflxhlp.h"

TForm38 *Form38 = nullptr;

TForm38::TForm38(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm38"));
    SetCaption(QStringLiteral("  Bassreflexbox Hilfe"));
    SetColor(clSilver);
    resize(400, 300);
}
