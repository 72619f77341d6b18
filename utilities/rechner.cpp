#include "rechner.h"

#include "platform/sysutils.h"
#include "utilities/rechner_calc.h"

TForm33 *Form33 = nullptr;

namespace {

// What choosing a formula writes. A null text leaves the field or caption as
// it is.
struct Mode {
    const char *edit1, *edit2, *edit4;
    const char *label1, *label4, *label2, *label3;
    bool usesThirdOperand;
};

// The Qts captions are written by the computation itself.
const Mode kModes[] = {
    {"4,16", "0,36", nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {"0,36", "6,4", "0,33", "Vorwiderstand", "Qes ", "Re ", "Qes/neu ", true},
    {"3", "3", nullptr, " C1 ", nullptr, " C2 ", "Summe  :", false},
    {"3,0", "3,0", "3,0", "R1  ", "R2  ", "R3  ", " Summe  :", true},
    {"3", "3", nullptr, "L1     :", nullptr, "L2     :", "Summe  :", false},
    {"100", "6,4", nullptr, "C - VACmax   :", nullptr, "Re           :", "P-max (Watt) :", false},
};

// The examples are written with the user's decimal separator so that they
// convert back in every locale: written with a fixed comma they would raise
// a conversion error at start-up and at most formula choices wherever the
// separator is a point.
QString ExampleText(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(','), DecimalSeparator());
}

void WriteIfGiven(TEdit *field, const char *text)
{
    if (text)
        field->SetText(ExampleText(text));
}

void WriteIfGiven(TLabel *label, const char *caption)
{
    if (caption)
        label->SetCaption(QString::fromUtf8(caption));
}

} // namespace

TForm33::TForm33(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetControlColor(Edit3, clBlack);
    Edit3->SetFontColor(clWhite);

    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    RadioButton6->OnClick = [this] { RadioButton6Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

void TForm33::FormCreate()
{
    Edit1->SetText(ExampleText("4,16"));
    Edit2->SetText(ExampleText("0,36"));
    Edit4->SetText(QStringLiteral("3"));
    ComputeMiscCalculation();
    Label4->hide();
    Edit4->hide();
}

// The operands are converted afresh each time, also the hidden third one.
void TForm33::ComputeMiscCalculation()
{
    x1 = StrToFloat(Edit1->Text());
    x2 = StrToFloat(Edit2->Text());
    x3 = StrToFloat(Edit4->Text());
    Edit1->SetText(FloatToStr(x1));
    Edit2->SetText(FloatToStr(x2));
    Edit4->SetText(FloatToStr(x3));

    const QString threeDecimals = QStringLiteral("%1.3f");
    if (RadioButton1->Checked()) {
        Label1->SetCaption(QStringLiteral("Qms"));
        Label2->SetCaption(QStringLiteral("Qes"));
        Label3->SetCaption(QStringLiteral("Qts"));
        Edit3->SetText(Format(threeDecimals, {ProductOverSum(x1, x2)}));
    } else if (RadioButton2->Checked()) {
        Edit3->SetText(Format(threeDecimals, {QesWithSeriesResistor(x1, x2, x3)}));
    } else if (RadioButton3->Checked() || RadioButton5->Checked()) {
        Edit3->SetText(Format(threeDecimals, {ProductOverSum(x1, x2)}));
    } else if (RadioButton4->Checked()) {
        Edit3->SetText(Format(threeDecimals, {ParallelResistors(x1, x2, x3)}));
    } else if (RadioButton6->Checked()) {
        Edit3->SetText(FloatToStr(AdmissiblePowerAtCapacitor(x1, x2)));
    }
}

void TForm33::ChooseMode(int mode)
{
    const Mode &m = kModes[mode - 1];
    WriteIfGiven(Edit1, m.edit1);
    WriteIfGiven(Edit2, m.edit2);
    WriteIfGiven(Edit4, m.edit4);
    WriteIfGiven(Label1, m.label1);
    WriteIfGiven(Label4, m.label4);
    WriteIfGiven(Label2, m.label2);
    WriteIfGiven(Label3, m.label3);
    Label4->setVisible(m.usesThirdOperand);
    Edit4->setVisible(m.usesThirdOperand);
    ComputeMiscCalculation();
}

void TForm33::RadioButton1Click() { ChooseMode(1); }
void TForm33::RadioButton2Click() { ChooseMode(2); }
void TForm33::RadioButton3Click() { ChooseMode(3); }
void TForm33::RadioButton4Click() { ChooseMode(4); }
void TForm33::RadioButton5Click() { ChooseMode(5); }
void TForm33::RadioButton6Click() { ChooseMode(6); }

void TForm33::Button1Click() { ComputeMiscCalculation(); }

void TForm33::Button2Click() { Close(); }
