#include "Unit43.h"

#include "platform/sysutils.h"
#include "utilities/Unit43_calc.h"

TForm43 *Form43 = nullptr;

TForm43::TForm43(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    // The current field stands out in the colour of caption texts: white.
    SetControlColor(Edit3, clWhite);
    SetControlColor(Edit4, clSilver);
    SetControlColor(Edit5, clSilver);

    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    RadioButton6->OnClick = [this] { RadioButton6Click(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm43::FormCreate()
{
    Ud = 1.6L;
    Ub = 12;
    I = 20;
    ComputePreresistor();
}

// Each write below runs the field's change handler when the text changes,
// which stores the value again from its text.
void TForm43::ComputePreresistor()
{
    Edit1->SetText(FloatToStr(Ud));
    dU = Ub - Ud;
    R = PreresistorOhm(dU, I);
    P = PreresistorWatt(dU, I);
    Edit3->SetText(FloatToStr(I));
    Edit2->SetText(FloatToStr(Ub));
    Edit5->SetText(FloatToStr(P));
    Edit4->SetText(FloatToStr(R));
}

void TForm43::ChooseColour(int index)
{
    Ud = LedForwardVoltages[index];
    ComputePreresistor();
}

void TForm43::RadioButton1Click() { ChooseColour(0); }
void TForm43::RadioButton2Click() { ChooseColour(1); }
void TForm43::RadioButton3Click() { ChooseColour(2); }
void TForm43::RadioButton4Click() { ChooseColour(3); }
void TForm43::RadioButton5Click() { ChooseColour(4); }
void TForm43::RadioButton6Click() { ChooseColour(5); }

// The fields only store; "calculate" or a colour computes.
void TForm43::Edit1Change() { Ud = StrToFloat(Edit1->Text()); }
void TForm43::Edit2Change() { Ub = StrToFloat(Edit2->Text()); }
void TForm43::Edit3Change() { I = StrToFloat(Edit3->Text()); }

void TForm43::Button1Click() { ComputePreresistor(); }
