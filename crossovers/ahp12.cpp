/*
 * Builds the 12 dB high-pass window after setupUi creates its controls: two value labels, three
 * alignment buttons.
 */
#include "ahp12.h"

TForm12 *Form12 = nullptr;

TForm12::TForm12(QWidget *parent) : TActiveForm(ActiveMember::HighPass12, parent)
{
    setupUi(this);
    CrossoverControls controls = CommonActiveControls(*this);
    controls.values = {Label3, Label5};
    controls.alignments = {RadioButton1, RadioButton2, RadioButton3};
    BindActiveControls(controls);
}
