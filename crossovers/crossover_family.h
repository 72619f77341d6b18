#pragma once
// The window side of a crossover family (crossover_family_calc.h): a member's
// window keeps its own class and window description, and passes its controls
// to the family's base when it is built. Every control is a member of the
// window's Ui class, so one the description lacks fails to compile.
//
// What the base does for every member:
//  - each input scroll bar runs InputChange, each alignment button
//    AlignmentClick (only when it becomes checked), the print entry prints;
//  - ComputeCrossover: the checked button's coefficients, the inputs from
//    their scroll bars into their edits, the parts by the row's formula, and
//    each value beside its part with the part's pattern, its label growing
//    away from the part when the text needs more room (value_label.h);
//  - the picture's rectangle and the value labels' positions, as the window
//    description places them, for drawing the circuit to match.
//
// A member window of the active family, for instance, passes
//   {Image1, {{ScrollBar1, Edit1}, {ScrollBar2, Edit2}}, {Label3, Label5},
//    {RadioButton1, RadioButton2, RadioButton3}, druck1}
// with its row of the family's table, and computes with ComputeCrossover.
#include "crossovers/crossover_family_calc.h"
#include "crossovers/value_label.h"
#include "platform/form.h"

#include <QPoint>
#include <QRect>

#include <utility>
#include <vector>

class QAction;
class TEdit;
class TImage;
class TLabel;
class TRadioButton;
class TScrollBar;

struct CrossoverControls {
    TImage *picture;
    // A scroll bar and the edit that shows its value, in the row's order.
    std::vector<std::pair<TScrollBar *, TEdit *>> inputs;
    // The value labels, in the order of the row's parts.
    std::vector<TLabel *> values;
    // The radio buttons, in the order of the row's alignments; none when the
    // member has no alignments.
    std::vector<TRadioButton *> alignments;
    QAction *print;
};

class TCrossoverForm : public TForm {
    Q_OBJECT
public:
    // Of the last computation: the inputs in the row's order, the parts'
    // values in the order of its parts.
    const std::vector<Ext> &Inputs() const { return inputs_; }
    const std::vector<Ext> &Values() const { return values_; }

    // The handlers of every input scroll bar's change and of every alignment
    // button's click.
    virtual void InputChange() = 0;
    virtual void AlignmentClick() = 0;
    void PrintClick();

protected:
    TCrossoverForm(const CrossoverRow &row, QWidget *parent);

    // Takes the controls and binds their handlers; the window gets the
    // family's frame and colour.
    void BindCrossover(CrossoverControls controls, TBorderStyle frame = TBorderStyle::bsToolWindow);
    void ComputeCrossover();

    const CrossoverRow &Row() const { return row_; }
    QRect PictureRect() const;
    QPoint ValueLabelPosition(std::size_t part) const;
    // Where a part's value label would stand to show `text`.
    QRect ValueLabelPlaceFor(std::size_t part, const QString &text) const;
    TImage *Picture() const { return controls_.picture; }

private:
    const CrossoverRow &row_;
    CrossoverControls controls_;
    std::vector<ValueLabel> valueLabels_;
    int alignment_ = 0;
    std::vector<Ext> inputs_;
    std::vector<Ext> values_;
};
