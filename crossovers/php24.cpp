#include "php24.h"

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : TPassiveForm(PassiveMember::HighPass24, parent)
{
    setupUi(this);
    BindPassiveControls();
}
