/*
 * Builds the 24 dB high-pass window after setupUi: four value labels, Label10 last, and three
 * alignment buttons.
 */
#include "ahp24.h"

TForm14 *Form14 = nullptr;

TForm14::TForm14(QWidget *parent) : TActiveForm(ActiveMember::HighPass24, parent)
{
    setupUi(this);
    CrossoverControls controls = CommonActiveControls(*this);
    controls.values = {Label3, Label5, Label7, Label10};
    controls.alignments = {RadioButton1, RadioButton2, RadioButton3};
    BindActiveControls(controls);
}
