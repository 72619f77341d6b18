#include "urps.h"

TForm10 *Form10 = nullptr;

TForm10::TForm10(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm10"));
    SetCaption(QStringLiteral("URPS  ( Under Resonance Prinziple Subwoofer )"));
    SetColor(clSilver);
    resize(400, 300);
}
