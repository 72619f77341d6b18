#include "bphlp.h"

TForm31 *Form31 = nullptr;

TForm31::TForm31(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm31"));
    SetCaption(QStringLiteral("Bandpass Help"));
    SetColor(clSilver);
    resize(400, 300);
}
