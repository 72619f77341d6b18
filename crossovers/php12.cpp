#include "php12.h"

TForm23 *Form23 = nullptr;

TForm23::TForm23(QWidget *parent) : TPassiveForm(PassiveMember::HighPass12, parent)
{
    setupUi(this);
    BindPassiveControls();
}
