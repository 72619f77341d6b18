/*
 * Builds the 18 dB high-pass window after setupUi: three value labels and two alignment buttons,
 * in row order.
 */
#include "ahp18.h"

TForm13 *Form13 = nullptr;

TForm13::TForm13(QWidget *parent) : TActiveForm(ActiveMember::HighPass18, parent)
{
    setupUi(this);
    CrossoverControls controls = CommonActiveControls(*this);
    controls.values = {Label3, Label5, Label7};
    controls.alignments = {RadioButton1, RadioButton2};
    BindActiveControls(controls);
}
