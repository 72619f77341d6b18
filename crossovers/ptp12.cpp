/*
 * Binds the 12 dB low-pass window's value labels for L and C, its three alignment buttons and its
 * Zobel box; it has no Re label.
 */
#include "ptp12.h"

TForm19 *Form19 = nullptr;

TForm19::TForm19(QWidget *parent) : TPassiveForm(PassiveMember::LowPass12, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3, Label5};
    controls.crossover.alignments = {RadioButton1, RadioButton2, RadioButton3};
    controls.compensation = CheckBox1;
    BindPassiveControls(controls);
}
