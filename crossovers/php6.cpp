#include "php6.h"

TForm22 *Form22 = nullptr;

TForm22::TForm22(QWidget *parent) : TPassiveForm(PassiveMember::HighPass6, parent)
{
    setupUi(this);
    BindPassiveControls();
}
