/*
 * Binds the 18 dB low-pass window's value labels for L1, C and L3, its Re label and its Zobel box.
 */
#include "ptp18.h"

TForm20 *Form20 = nullptr;

TForm20::TForm20(QWidget *parent) : TPassiveForm(PassiveMember::LowPass18, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3, Label5, Label9};
    controls.speakerRe = Label11;
    controls.compensation = CheckBox1;
    BindPassiveControls(controls);
}
