#pragma once
// What the six active crossover windows share: two scroll bars for the cut
// frequency and the value of the equal parts, the alignment buttons, and the
// computed parts written beside the circuit picture. Each window keeps its own
// class and window description; its row of the member table (active_calc.h)
// decides the coefficients, the parts and the picture. The frame is no part of
// the row: active.cpp chooses it by member.
#include "crossovers/active_calc.h"
#include "crossovers/crossover_family.h"

// The controls every active window has, taken from its Ui members; the window
// adds its value labels and alignment buttons in the order of its row.
template <class Ui> CrossoverControls CommonActiveControls(Ui &ui)
{
    return {ui.Image1, {{ui.ScrollBar1, ui.Edit1}, {ui.ScrollBar2, ui.Edit2}}, {}, {}, ui.druck1};
}

class TActiveForm : public TCrossoverForm {
    Q_OBJECT
public:
    void FormCreate() override;

    void ComputeActiveFilter();
    // Every scroll bar and every alignment button recomputes, and does
    // nothing else.
    void InputChange() override;
    void AlignmentClick() override;

    ActiveMember Member() const { return member_; }
    // The working values of the last computation: f in Hz, X in nF or kOhm,
    // and the parts P1 .. Pn in kOhm or nF.
    Ext F() const { return Inputs().at(kActiveCutFrequency); }
    Ext X() const { return Inputs().at(kActiveEqualPart); }
    const std::vector<Ext> &Parts() const { return Values(); }

protected:
    TActiveForm(ActiveMember member, QWidget *parent);
    // Binds the controls that setupUi built and draws the circuit with each
    // computed part beside its value label. Called by each window's
    // constructor.
    void BindActiveControls(const CrossoverControls &controls);

private:
    // Where each value label stands at its widest value.
    std::vector<QRect> widestValuePlaces(const CrossoverControls &controls) const;

    ActiveMember member_;
};
