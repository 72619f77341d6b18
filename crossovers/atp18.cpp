/*
 * Builds the 18 dB low-pass window after setupUi: three value labels and two alignment buttons, in
 * row order.
 */
#include "atp18.h"

TForm16 *Form16 = nullptr;

TForm16::TForm16(QWidget *parent) : TActiveForm(ActiveMember::LowPass18, parent)
{
    setupUi(this);
    CrossoverControls controls = CommonActiveControls(*this);
    controls.values = {Label3, Label5, Label7};
    controls.alignments = {RadioButton1, RadioButton2};
    BindActiveControls(controls);
}
