#include "ptp6.h"

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : TPassiveForm(PassiveMember::LowPass6, parent)
{
    setupUi(this);
    BindPassiveControls();
}
