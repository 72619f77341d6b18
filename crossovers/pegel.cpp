#include "pegel.h"

#include "crossovers/pegel_pictures.h"
#include "crossovers/pegel_calc.h"
#include "platform/sysutils.h"

TForm27 *Form27 = nullptr;

namespace {

const QString kResistance = QStringLiteral("%1.1f ohm");
const QString kSpeaker = QStringLiteral("Re=%1.1f ohm");

} // namespace

TForm27::TForm27(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    rsLabel_ = ValueLabel(Label3, LabelPlace::Below);
    rpLabel_ = ValueLabel(Label4, LabelPlace::LeftOf);
    reLabel_ = ValueLabel(Label5, LabelPlace::LeftOf);
    drawCircuit();
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm27::drawCircuit()
{
    // The widest values come with the highest Re: Rp's at the smallest
    // reduction, Rs's at the largest.
    const Ext re = Ext(ScrollBar2->Max()) / 10;
    QRect rs, rp;
    for (const int position : {ScrollBar1->Min(), ScrollBar1->Max()}) {
        const LevelPadResistors pad = LevelPad(Ext(position) / 10, re);
        rp |= rpLabel_.PlaceFor(Format(kResistance, {pad.rp}));
        rs |= rsLabel_.PlaceFor(Format(kResistance, {pad.rs}));
    }
    const QRect speaker = reLabel_.PlaceFor(Format(kSpeaker, {re}));
    Image1->SetPicture(LevelPadPicture(Image1->geometry(), rs, rp, speaker));
    Image1->SetStretch(true);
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
    rpLabel_.SetCaption(Format(kResistance, {rp_}));
    rsLabel_.SetCaption(Format(kResistance, {rs_}));
    reLabel_.SetCaption(Format(kSpeaker, {re_}));
}

void TForm27::Button1Click() { Close(); }
