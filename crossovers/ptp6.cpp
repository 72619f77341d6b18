/*
 * Sets up the one-coil low-pass window and binds its shared passive controls: Label3 the crossover
 * value, Label4 speakerRe, CheckBox1 compensation.
 */
#include "ptp6.h"

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : TPassiveForm(PassiveMember::LowPass6, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3};
    controls.speakerRe = Label4;
    controls.compensation = CheckBox1;
    BindPassiveControls(controls);
}
