/*
 * Lets two scroll bars set a speaker's Re and Le, then derives the Zobel capacitor from them and
 * writes every value beside the circuit picture. Form creation and each scroll bar change run
 * ComputeZobel, which stores re, le and c. Button1Click hands these stored values to the filter
 * simulation, runs its calculate button and marks the compensation branch.
 */
#include "impdz.h"

#include "crossovers/fltsim.h"
#include "crossovers/impdz_calc.h"
#include "crossovers/passive_pictures.h"
#include "platform/sysutils.h"

TForm26 *Form26 = nullptr;

TForm26::TForm26(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    Image1->SetPicture(ZobelPicture(Image1->geometry()));
    Image1->SetStretch(true);
    branchR_ = ValueLabel(Label3, LabelPlace::LeftOf);
    branchC_ = ValueLabel(Label5, LabelPlace::LeftOf);
    speakerRe_ = ValueLabel(Label4, LabelPlace::LeftOf);
    speakerLe_ = ValueLabel(Label8, LabelPlace::LeftOf);
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm26::FormCreate() { ComputeZobel(); }

void TForm26::ScrollBar1Change() { ComputeZobel(); }

void TForm26::ScrollBar2Change() { ComputeZobel(); }

void TForm26::ComputeZobel()
{
    // Scroll positions are tenths of an ohm and hundredths of a millihenry: positions 80 and 50
    // give 8.0 ohm and 0.5 mH.
    re = Ext(ScrollBar1->Position()) / 10;
    le = Ext(ScrollBar2->Position()) / 100;
    Edit1->SetText(Format(QStringLiteral("%1.2f"), {re}));
    Edit2->SetText(Format(QStringLiteral("%1.2f"), {le}));
    speakerRe_.SetCaption(Format(QStringLiteral("%1.2f ohm"), {re}));
    // Taken from the re and le just stored, so c fits the values on display.
    c = ZobelCapacitance(le, re);
    branchR_.SetCaption(Format(QStringLiteral("%1.2f ohm"), {re}));
    branchC_.SetCaption(Format(QStringLiteral("%1.2f uF"), {c}));
    speakerLe_.SetCaption(Format(QStringLiteral("%1.2f mH"), {le}));
}

void TForm26::Button1Click()
{
    Form30->Show();
    // The speaker's R and L, then the compensation branch; the speaker's C and
    // the other components keep what they hold.
    Form30->WriteComponentField(0, TForm30::Quantity::L, Format(QStringLiteral("%1.2f"), {le}));
    Form30->WriteComponentField(0, TForm30::Quantity::R, Format(QStringLiteral("%1.2f"), {re}));
    // Component 1 gets R equal to Re, no inductance and the computed capacitor.
    Form30->WriteComponent(1, Format(QStringLiteral("%1.2f"), {re}), QStringLiteral("0"),
                           Format(QStringLiteral("%1.2f"), {c}));
    // A failing "calculate" ends the hand-over here: the marks stay as they were.
    Form30->Button1->Click();
    Form30->MarkComponent(1, true);
}
