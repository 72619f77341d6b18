/*
 * Builds the 12 dB low-pass window after setupUi creates its controls: two value labels, three
 * alignment buttons.
 */
#include "atp12.h"

TForm15 *Form15 = nullptr;

TForm15::TForm15(QWidget *parent) : TActiveForm(ActiveMember::LowPass12, parent)
{
    setupUi(this);
    CrossoverControls controls = CommonActiveControls(*this);
    controls.values = {Label3, Label5};
    controls.alignments = {RadioButton1, RadioButton2, RadioButton3};
    BindActiveControls(controls);
}
