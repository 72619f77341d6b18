#pragma once
// What the eight passive crossover windows share: the three scroll bars that
// set the cut frequency and the speaker's Re and Le, the ladder's part values
// written beside the circuit picture, and the hand-over of ladder and speaker
// to the filter simulation. Each window keeps its own class and layout; its
// row of the member table (passive_calc.h) decides the formulas, the labels
// and the texts it hands over.
#include "crossovers/crossover_family.h"
#include "crossovers/passive_calc.h"

class TButton;
class TCheckBox;

// The controls of a passive window beyond those of every crossover window.
struct PassiveControls {
    CrossoverControls crossover;
    TLabel *speakerRe;       // none where the member does not show Re
    TButton *simu;           // "Simu"
    TCheckBox *compensation; // none in the 24 dB members
    QAction *help;           // only the 6 dB high-pass offers the help page
};

// The controls every passive window has, taken from its Ui members; the
// window adds its value labels and the controls only some members have.
template <class Ui> PassiveControls CommonPassiveControls(Ui &ui)
{
    return {{ui.Image1, {{ui.ScrollBar1, ui.Edit1}, {ui.ScrollBar2, ui.Edit2}, {ui.ScrollBar3, ui.Edit3}}, {}, {},
             ui.druck1},
            nullptr,
            ui.Button1,
            nullptr,
            ui.Hilfe1};
}

class TPassiveForm : public TCrossoverForm {
    Q_OBJECT
public:
    void FormCreate() override;

    void ComputePassiveFilter();
    void TransferToSimulation();

    // Every scroll bar: recompute, and hand over while the simulation draws
    // online.
    void InputChange() override;
    // Every alignment button: recompute and press "Simu".
    void AlignmentClick() override;
    void Button1Click();
    void CheckBox1Click();
    void Hilfe1Click();

    PassiveMember Member() const { return member_; }
    // The working values of the last computation: f in Hz, Re in ohm, Le in
    // mH, Cz in uF, and the ladder's parts from the input towards the speaker
    // (mH or uF).
    Ext F() const { return input(kCutFrequency); }
    Ext Re() const { return input(kSpeakerRe); }
    Ext Le() const { return input(kSpeakerLe); }
    Ext Cz() const { return cz; }
    const std::vector<Ext> &Parts() const { return Values(); }

protected:
    TPassiveForm(PassiveMember member, QWidget *parent);
    // Binds the controls that setupUi built and draws the circuit picture to
    // match the value labels' places. Called by each window's constructor.
    void BindPassiveControls(const PassiveControls &controls);

private:
    // Zero before the first computation.
    Ext input(PassiveInput which) const { return Inputs().empty() ? Ext() : Inputs()[which]; }
    void handOverIfOnline();

    PassiveMember member_;
    const PassiveRow &row_;
    PassiveControls controls_{};
    ValueLabel speakerRe_;
    Ext cz;
};
