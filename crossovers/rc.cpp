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
    const auto parts = RcLadderParts();
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = ValueLabel(labels[i], parts[i].series ? LabelPlace::LeftOf : LabelPlace::RightOf);
    Image1->SetPicture(
        RcFiltersPicture(Image1->geometry(), parts, widestValuePlaces(),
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
    f_ = ScrollBar2->Position();
    r1_ = Ext(ScrollBar1->Position()) / 1000;
    g_ = 1 / r1_;
    Edit1->SetText(Format(QStringLiteral("%10.3f k"), {r1_}));
    Edit2->SetText(Format(QStringLiteral("%10.0f Hz"), {f_}));
    const auto parts = RcLadderParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts_[i] = RcPartValue(parts[i], r1_, g_, f_);
        values_[i].SetCaption(Format(QString::fromLatin1(RcPartPattern(parts[i])), {parts_[i]}));
    }
}

std::vector<QRect> TForm28::widestValuePlaces() const
{
    // Every capacitor is widest at the smallest R1 and frequency, every
    // resistor at the largest R1.
    const auto parts = RcLadderParts();
    std::vector<QRect> places(parts.size());
    const Ext f = ScrollBar2->Min();
    for (const int position : {ScrollBar1->Min(), ScrollBar1->Max()}) {
        const Ext r1 = Ext(position) / 1000;
        for (std::size_t i = 0; i < parts.size(); ++i)
            places[i] |= values_[i].PlaceFor(
                Format(QString::fromLatin1(RcPartPattern(parts[i])), {RcPartValue(parts[i], r1, 1 / r1, f)}));
    }
    return places;
}

void TForm28::Button1Click() { Close(); }

void TForm28::Button2Click() { Print(); }
