/*
 * Builds the 24 dB low-pass window after setupUi: four value labels, Label9 last, and three
 * alignment buttons.
 */
#include "atp24.h"

TForm17 *Form17 = nullptr;

TForm17::TForm17(QWidget *parent) : TActiveForm(ActiveMember::LowPass24, parent)
{
    setupUi(this);
    CrossoverControls controls = CommonActiveControls(*this);
    controls.values = {Label3, Label5, Label7, Label9};
    controls.alignments = {RadioButton1, RadioButton2, RadioButton3};
    BindActiveControls(controls);
}
