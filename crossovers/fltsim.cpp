#include "fltsim.h"

TForm30 *Form30 = nullptr;

TForm30::TForm30(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("TForm30"));
    SetCaption(QStringLiteral("Filtersimulation    ( ye = Pegel,  rd = Impedance,   gn = Phase )"));
    SetColor(clSilver);
    resize(400, 300);
}
