/*
 * Binds the 6 dB high-pass window's value label for C, its Re label and its Zobel box.
 */
#include "php6.h"

TForm22 *Form22 = nullptr;

TForm22::TForm22(QWidget *parent) : TPassiveForm(PassiveMember::HighPass6, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3};
    controls.speakerRe = Label4;
    controls.compensation = CheckBox1;
    BindPassiveControls(controls);
}
