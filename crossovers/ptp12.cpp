#include "ptp12.h"

TForm19 *Form19 = nullptr;

TForm19::TForm19(QWidget *parent) : TPassiveForm(PassiveMember::LowPass12, parent)
{
    setupUi(this);
    BindPassiveControls();
}
