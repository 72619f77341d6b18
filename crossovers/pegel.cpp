/*
 * Window for the level-lowering pad: two scroll bars set the reduction and the speaker's Re. Each
 * change recomputes Rs and Rp through LevelPad and shows them, with Re, in value labels that lie
 * over the circuit picture. The picture is drawn once, at construction, with room for the widest
 * captions the scroll ranges allow.
 */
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
    const Ext highestRe = Ext(ScrollBar2->Max()) / 10;
    QRect rsPlace, rpPlace;
    // Joining the rectangles from both ends of the range keeps each label's room wide enough for
    // every position between them.
    for (const int position : {ScrollBar1->Min(), ScrollBar1->Max()}) {
        const LevelPadResistors pad = LevelPad(Ext(position) / 10, highestRe);
        rpPlace |= rpLabel_.PlaceFor(Format(kResistance, {pad.rp}));
        rsPlace |= rsLabel_.PlaceFor(Format(kResistance, {pad.rs}));
    }
    const QRect speaker = reLabel_.PlaceFor(Format(kSpeaker, {highestRe}));
    Image1->SetPicture(LevelPadPicture(Image1->geometry(), rsPlace, rpPlace, speaker));
    Image1->SetStretch(true);
}

void TForm27::FormCreate() { ComputeLevelPad(); }

void TForm27::ScrollBar1Change() { ComputeLevelPad(); }

void TForm27::ScrollBar2Change() { ComputeLevelPad(); }

void TForm27::ComputeLevelPad()
{
    // Scroll positions count tenths, so position 60 gives a reduction of 6.0 dB and position 80
    // gives an Re of 8.0 ohm.
    a = Ext(ScrollBar1->Position()) / 10;
    re = Ext(ScrollBar2->Position()) / 10;
    Edit1->SetText(Format(QStringLiteral("%1.1f"), {a}));
    Edit2->SetText(Format(QStringLiteral("%1.1f"), {re}));
    // At 6 dB and 8 ohm, k is about 1.995, so Rp = 8/0.995 is about 8.04 ohm and Rs = 64/16.04 is
    // about 3.99 ohm.
    const LevelPadResistors pad = LevelPad(a, re);
    rp = pad.rp;
    rs = pad.rs;
    rpLabel_.SetCaption(Format(kResistance, {rp}));
    rsLabel_.SetCaption(Format(kResistance, {rs}));
    reLabel_.SetCaption(Format(kSpeaker, {re}));
}

void TForm27::Button1Click() { Close(); }
