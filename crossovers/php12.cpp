/*
 * Binds the 12 dB high-pass window's value labels in part order, C then L, along with its three
 * alignment buttons and its Zobel box.
 */
#include "php12.h"

TForm23 *Form23 = nullptr;

TForm23::TForm23(QWidget *parent) : TPassiveForm(PassiveMember::HighPass12, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label5, Label3};
    controls.crossover.alignments = {RadioButton1, RadioButton2, RadioButton3};
    controls.compensation = CheckBox1;
    BindPassiveControls(controls);
}
