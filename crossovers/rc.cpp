/*
 * Shows the 24 part values of six RC ladders for an R1 and a cut frequency taken from two scroll
 * bars. The constructor wraps Label3 .. Label26 as value labels in ladder order and draws the
 * picture once, keeping clear every place the widest values could take. FormCreate and both bars
 * then recompute every part through rc_calc and recaption its label.
 */
#include "rc.h"

#include "crossovers/rc_pictures.h"
#include "crossovers/rc_calc.h"
#include "platform/sysutils.h"

TForm28 *Form28 = nullptr;

TForm28::TForm28(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetColor(clSilver);
    TLabel *const labels[] = {Label3,  Label4,  Label5,  Label6,  Label7,  Label8,  Label9,  Label10,
                              Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18,
                              Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26};
    const auto ladder = RcLadderParts();
    // Series parts get their value to the left, parts to ground to the right. values_ must be
    // filled here, before widestValuePlaces reads it for the picture below.
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = ValueLabel(labels[i], ladder[i].series ? LabelPlace::LeftOf : LabelPlace::RightOf);
    Image1->SetPicture(
        RcFiltersPicture(Image1->geometry(), ladder, widestValuePlaces(),
                         {GroupBox1->geometry(), Label27->geometry(), Button1->geometry(), Button2->geometry()}));
    Image1->SetStretch(true);
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

void TForm28::FormCreate() { ComputeRcFilters(); }

void TForm28::ScrollBar1Change() { ComputeRcFilters(); }

void TForm28::ScrollBar2Change() { ComputeRcFilters(); }

void TForm28::ComputeRcFilters()
{
    f = ScrollBar2->Position();
    // R1 is in kOhm, so the bar counts ohms: position 4700 gives R1 = 4.7 and g = 1 / 4.7, which
    // RcPartValue uses only for capacitors.
    r1 = Ext(ScrollBar1->Position()) / 1000;
    g = 1 / r1;
    Edit1->SetText(Format(QStringLiteral("%10.3f k"), {r1}));
    Edit2->SetText(Format(QStringLiteral("%10.0f Hz"), {f}));
    const auto ladder = RcLadderParts();
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        // Example: R1 = 2 kOhm at f = 500 Hz makes a capacitor of factor 1 worth 1 · 1000 · 0.5 /
        // 500 = 1 nF, captioned "1.00n".
        parts[i] = RcPartValue(ladder[i], r1, g, f);
        values_[i].SetCaption(Format(QString::fromLatin1(RcPartPattern(ladder[i])), {parts[i]}));
    }
}

std::vector<QRect> TForm28::widestValuePlaces() const
{
    // Every capacitor is widest at the smallest R1 and frequency, every
    // resistor at the largest R1.
    const auto ladder = RcLadderParts();
    std::vector<QRect> places(ladder.size());
    const Ext lowestF = ScrollBar2->Min();
    for (const int position : {ScrollBar1->Min(), ScrollBar1->Max()}) {
        const Ext endR1 = Ext(position) / 1000;
        // Each entry starts as an empty QRect, and uniting it with a place gives that place, so it
        // ends as the union of the places for both R1 ends.
        for (std::size_t i = 0; i < ladder.size(); ++i)
            places[i] |= values_[i].PlaceFor(Format(QString::fromLatin1(RcPartPattern(ladder[i])),
                                                    {RcPartValue(ladder[i], endR1, 1 / endR1, lowestF)}));
    }
    return places;
}

void TForm28::Button1Click() { Close(); }

void TForm28::Button2Click() { Print(); }
