#include "passive.h"

#include "crossovers/fltsim.h"
#include "crossovers/impdz_calc.h"
#include "crossovers/passive_pictures.h"
#include "crossovers/passvhlp.h"
#include "platform/controls.h"
#include "platform/image.h"
#include "platform/sysutils.h"

#include <QAction>

TPassiveForm::TPassiveForm(PassiveMember member, QWidget *parent)
    : TCrossoverForm(PassiveMemberRow(member).crossover, parent), member_(member), row_(PassiveMemberRow(member))
{
}

void TPassiveForm::BindPassiveControls(const PassiveControls &controls)
{
    if ((controls.speakerRe != nullptr) != row_.showsRe || (controls.compensation != nullptr) != row_.compensation)
        qFatal("%s: its controls do not match its row", qPrintable(objectName()));
    controls_ = controls;
    BindCrossover(controls.crossover);

    // The circuit is drawn where the window description puts the picture,
    // each part beside its value label.
    std::vector<LadderPart> ladder;
    for (std::size_t k = 0; k < Row().parts.size(); ++k) {
        const CrossoverPart &part = Row().parts[k];
        ladder.push_back({QString::fromLatin1(part.name), part.kind == PartKind::Inductor, part.series,
                          ValueLabelPosition(k)});
    }
    // Re stands left of the speaker.
    if (controls_.speakerRe)
        speakerRe_ = ValueLabel(controls_.speakerRe, LabelPlace::LeftOf);
    const QPoint speakerLabel = speakerRe_.Designed().topLeft();
    Picture()->SetPicture(PassiveLadderPicture(PictureRect(), ladder, controls_.speakerRe ? &speakerLabel : nullptr));
    Picture()->SetStretch(true);

    controls_.simu->OnClick = [this] { Button1Click(); };
    if (controls_.compensation)
        controls_.compensation->OnClick = [this] { CheckBox1Click(); };
    // Only the 6 dB high-pass offers the help page; elsewhere the entry is
    // shown disabled.
    if (member_ == PassiveMember::HighPass6)
        OnMenuClick(controls_.help, [this] { Hilfe1Click(); });
}

void TPassiveForm::FormCreate() { ComputePassiveFilter(); }

void TPassiveForm::ComputePassiveFilter()
{
    ComputeCrossover();
    // Kept up to date even while compensation is off, so that ticking the
    // box later hands over the current value.
    if (row_.compensation)
        cz = ZobelCapacitance(Le(), Re());
    if (controls_.speakerRe)
        speakerRe_.SetCaption(Format(QStringLiteral("%1.1f ohm"), {Re()}));
}

void TPassiveForm::TransferToSimulation()
{
    // Component0 first and Edit1 last: Edit1's own change action recolours
    // every field, so the marks below come after all texts.
    const std::array<ComponentTexts, 5> texts = PassiveSimulationTexts(row_, Parts(), Re(), Le());
    for (int k = 0; k <= 4; ++k)
        Form30->WriteComponent(k, texts[k].r, texts[k].l, texts[k].c);
    const bool compensating = controls_.compensation && controls_.compensation->Checked();
    if (const auto zobel = PassiveZobelTexts(row_, compensating, Re(), Le(), cz)) {
        // The Zobel network across the speaker in place of the open branch.
        Form30->WriteComponent(1, zobel->r, zobel->l, zobel->c);
    }
    for (int k = 4; k >= 0; --k)
        Form30->MarkComponent(k, row_.branches[k].inUse);
}

void TPassiveForm::Button1Click()
{
    Form30->Show();
    TransferToSimulation();
    Form30->Button1->Click();
}

void TPassiveForm::handOverIfOnline()
{
    // Online drawing updates the simulation in place, hidden or not, without
    // bringing it to the front.
    if (Form30->CheckBox2->Checked()) {
        TransferToSimulation();
        Form30->Button1->Click();
    }
}

void TPassiveForm::InputChange()
{
    ComputePassiveFilter();
    handOverIfOnline();
}

void TPassiveForm::AlignmentClick()
{
    ComputePassiveFilter();
    controls_.simu->Click();
}

void TPassiveForm::CheckBox1Click() { controls_.simu->Click(); }

void TPassiveForm::Hilfe1Click() { Form36->Show(); }
