#include "ptp24.h"

TForm21 *Form21 = nullptr;

TForm21::TForm21(QWidget *parent) : TPassiveForm(PassiveMember::LowPass24, parent)
{
    setupUi(this);
    BindPassiveControls();
}
