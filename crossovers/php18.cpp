/*
 * Binds the 18 dB high-pass window's value labels for C1, L and C3, its Re label and its Zobel
 * box.
 */
#include "php18.h"

TForm24 *Form24 = nullptr;

TForm24::TForm24(QWidget *parent) : TPassiveForm(PassiveMember::HighPass18, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3, Label5, Label9};
    controls.speakerRe = Label11;
    controls.compensation = CheckBox1;
    BindPassiveControls(controls);
}
