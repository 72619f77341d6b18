#include "rc.h"

TForm28 *Form28 = nullptr;

TForm28::TForm28(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm28"));
    SetCaption(QStringLiteral("RC.Filter"));
    SetColor(clSilver);
    resize(400, 300);
}
