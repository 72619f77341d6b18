/*
 * Window for the R-L-C branch: two bars set R and the centre frequency, and every change
 * recomputes L and C through RlcNotch and recaptions the three value labels. Button1 hands the
 * branch to Form30 as component 1, in ohm, mH and uF, runs its calculation and only then marks the
 * component.
 */
#include "rlc.h"

#include "crossovers/fltsim.h"
#include "crossovers/passive_pictures.h"
#include "crossovers/rlc_calc.h"
#include "platform/sysutils.h"

TForm29 *Form29 = nullptr;

TForm29::TForm29(QWidget *parent) : TForm(parent)
{
    setupUi(this);
    SetBorderStyle(TBorderStyle::bsToolWindow);
    SetColor(clSilver);
    Image1->SetPicture(RlcBranchPicture(Image1->geometry()));
    Image1->SetStretch(true);
    rLabel_ = ValueLabel(Label4, LabelPlace::LeftOf);
    lLabel_ = ValueLabel(Label6, LabelPlace::LeftOf);
    cLabel_ = ValueLabel(Label8, LabelPlace::LeftOf);
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm29::FormCreate() { ComputeRlcNotch(); }

void TForm29::ScrollBar1Change() { ComputeRlcNotch(); }

void TForm29::ScrollBar2Change() { ComputeRlcNotch(); }

void TForm29::ComputeRlcNotch()
{
    // Bar 1 counts tenths of an ohm: position 47 gives 4.7 Ohm. R is only shown and handed over;
    // RlcNotch does not use it.
    r = Ext(ScrollBar1->Position()) / 10;
    f = ScrollBar2->Position();
    Edit1->SetText(Format(QStringLiteral("%1.1f"), {r}));
    Edit2->SetText(Format(QStringLiteral("%1.0f"), {f}));
    // Example: f = 1000 Hz gives C = 22.5 uF and L = 2.00 mH, which resonate at 750 Hz.
    const RlcNotchParts parts = RlcNotch(f);
    c = parts.C;
    l = parts.L;
    rLabel_.SetCaption(Format(QStringLiteral("%1.1f Ohm"), {r}));
    lLabel_.SetCaption(Format(QStringLiteral("%1.2f mH"), {l * 1000}));
    cLabel_.SetCaption(Format(QStringLiteral("%1.1f uF"), {c * 1000000}));
}

void TForm29::Button1Click()
{
    Form30->Show();
    // Only the branch itself: the speaker keeps what it holds.
    Form30->WriteComponent(1, Format(QStringLiteral("%1.2f"), {r}), Format(QStringLiteral("%1.2f"), {l * 1000}),
                           Format(QStringLiteral("%1.2f"), {c * 1000000}));
    // A failing "calculate" ends the hand-over here: the marks stay as they were.
    Form30->Button1->Click();
    Form30->MarkComponent(1, true);
}
