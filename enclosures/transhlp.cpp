#include "transhlp.h"

TForm39 *Form39 = nullptr;

TForm39::TForm39(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    Memo1->SetColor(clNavy);
    Memo1->SetFontColor(clAqua);
    Memo1->SetLines({
        QStringLiteral("  Most important :"),
        QString(),
        QStringLiteral("  -  The line works like an organ pipe of a quarter wavelength (lambda/4)."),
        QStringLiteral("  -  The driver's Qts should be above 0.5."),
        QStringLiteral("  -  Its FS should be as low as possible."),
        QStringLiteral("  -  Sound travels at 344 m/s in free air; inside the line the damping"),
        QStringLiteral("     material slows it to 260 - 300 m/s."),
    });
}
