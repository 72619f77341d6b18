/*
 * Binds the 24 dB high-pass window's labels for C1, L2, C3, L4 and Re; this row offers no Zobel
 * box.
 */
#include "php24.h"

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : TPassiveForm(PassiveMember::HighPass24, parent)
{
    setupUi(this);
    PassiveControls controls = CommonPassiveControls(*this);
    controls.crossover.values = {Label3, Label5, Label9, Label11};
    controls.speakerRe = Label13;
    BindPassiveControls(controls);
}
