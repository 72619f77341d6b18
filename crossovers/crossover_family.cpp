/*
 * Runs a crossover member's window from its row. BindCrossover checks the member's controls
 * against the row and hooks up their handlers. ComputeCrossover then reads the checked alignment
 * and the scroll bars, shows the inputs in their edits and writes the computed parts into the
 * value labels. Binding must come first, because every other method indexes controls_ and
 * valueLabels_, which stay empty until then.
 */
#include "crossover_family.h"

#include "platform/controls.h"
#include "platform/image.h"
#include "platform/sysutils.h"

TCrossoverForm::TCrossoverForm(const CrossoverRow &row, QWidget *parent) : TForm(parent), row_(row) {}

void TCrossoverForm::BindCrossover(CrossoverControls controls, TBorderStyle frame)
{
    // A row and its window must agree; a window that passes the wrong number
    // of controls is a mistake of this program, found the moment it is built.
    if (controls.inputs.size() != row_.inputs.size() || controls.values.size() != row_.parts.size() ||
        controls.alignments.size() != row_.alignments.size())
        qFatal("%s: its controls do not match its row", qPrintable(objectName()));
    // The controls are kept only once the counts match, so valueLabels_ gets exactly one entry per
    // row part and a part index fits both.
    controls_ = std::move(controls);
    for (std::size_t i = 0; i < controls_.values.size(); ++i)
        valueLabels_.emplace_back(controls_.values[i], row_.parts[i].place);
    SetBorderStyle(frame);
    SetColor(clSilver);
    for (const auto &[bar, edit] : controls_.inputs)
        bar->OnChange = [this] { InputChange(); };
    for (TRadioButton *button : controls_.alignments)
        button->OnClick = [this] { AlignmentClick(); };
    OnMenuClick(controls_.print, [this] { PrintClick(); });
}

void TCrossoverForm::ComputeCrossover()
{
    // The buttons are tested in order; one of them is always checked.
    for (std::size_t i = 0; i < controls_.alignments.size(); ++i)
        if (controls_.alignments[i]->Checked())
            alignment_ = static_cast<int>(i);
    std::vector<int> positions;
    for (const auto &[bar, edit] : controls_.inputs)
        positions.push_back(bar->Position());
    // Each input is the scroll-bar position divided by that input's divisor, so position 2500 with
    // divisor 1000 gives 2.5.
    inputs_ = CrossoverInputs(row_, positions);
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        controls_.inputs[i].second->SetText(Format(QString::fromLatin1(row_.inputs[i].pattern), {inputs_[i]}));
    // The row's formula sets how many values there are, and each value is captioned into the label
    // at the same index.
    values_ = CrossoverParts(row_, inputs_, alignment_);
    for (std::size_t i = 0; i < values_.size(); ++i)
        valueLabels_[i].SetCaption(Format(QString::fromLatin1(row_.parts[i].pattern), {values_[i]}));
}

void TCrossoverForm::PrintClick() { Print(); }

QRect TCrossoverForm::PictureRect() const { return controls_.picture->geometry(); }

QPoint TCrossoverForm::ValueLabelPosition(std::size_t part) const
{
    return valueLabels_[part].Designed().topLeft();
}

QRect TCrossoverForm::ValueLabelPlaceFor(std::size_t part, const QString &text) const
{
    return valueLabels_[part].PlaceFor(text);
}
