/*
 * Binds the 24 dB low-pass window's labels for L1, C2, L3, C4 and Re; this row offers no Zobel
 * box.
 */
#include "ptp24.h"

TForm21 *Form21 = nullptr;

TForm21::TForm21(QWidget *parent) : TPassiveForm(PassiveMember::LowPass24, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3, Label5, Label9, Label11};
    controls.speakerRe = Label13;
    BindPassiveControls(controls);
}
