#include "pegel.h"

#include "crossovers/pegel_calc.h"
#include "platform/sysutils.h"

TForm27 *Form27 = nullptr;

TForm27::TForm27(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    rsLabel_ = ValueLabel(Label3, LabelPlace::Below);
    rpLabel_ = ValueLabel(Label4, LabelPlace::LeftOf);
    reLabel_ = ValueLabel(Label5, LabelPlace::LeftOf);
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm27::FormCreate() { ComputeLevelPad(); }

void TForm27::ScrollBar1Change() { ComputeLevelPad(); }

void TForm27::ScrollBar2Change() { ComputeLevelPad(); }

void TForm27::ComputeLevelPad()
{
    a_ = Ext(ScrollBar1->Position()) / 10;
    re_ = Ext(ScrollBar2->Position()) / 10;
    Edit1->SetText(Format(QStringLiteral("%1.1f"), {a_}));
    Edit2->SetText(Format(QStringLiteral("%1.1f"), {re_}));
    const LevelPadResistors pad = LevelPad(a_, re_);
    rp_ = pad.rp;
    rs_ = pad.rs;
    rpLabel_.SetCaption(Format(QStringLiteral("%1.1f ohm"), {rp_}));
    rsLabel_.SetCaption(Format(QStringLiteral("%1.1f ohm"), {rs_}));
    reLabel_.SetCaption(Format(QStringLiteral("Re=%1.1f ohm"), {re_}));
}

void TForm27::Button1Click() { Close(); }
