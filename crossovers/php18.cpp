#include "php18.h"

TForm24 *Form24 = nullptr;

TForm24::TForm24(QWidget *parent) : TPassiveForm(PassiveMember::HighPass18, parent)
{
    setupUi(this);
    BindPassiveControls();
}
