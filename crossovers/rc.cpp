#include "rc.h"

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
        values_[i] = ValueLabel(labels[i],
                                parts[i].series ? LabelPlace::LeftOf : LabelPlace::RightOf);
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

void TForm28::Button1Click() { Close(); }

void TForm28::Button2Click() { Print(); }
