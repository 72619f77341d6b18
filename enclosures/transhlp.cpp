#include "transhlp.h"

TForm39 *Form39 = nullptr;

TForm39::TForm39(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm39"));
    SetCaption(QStringLiteral("Transmissionline Hilfe"));
    SetColor(clSilver);
    resize(400, 300);
}
