#include "ptp18.h"

TForm20 *Form20 = nullptr;

TForm20::TForm20(QWidget *parent) : TPassiveForm(PassiveMember::LowPass18, parent)
{
    setupUi(this);
    BindPassiveControls();
}
