#include "active.h"

#include "platform/image.h"

namespace {

// The frames the windows are designed with, by member: tool windows, but for
// the 18 dB low-pass.
constexpr TBorderStyle kFrames[] = {
    TBorderStyle::bsToolWindow, TBorderStyle::bsToolWindow, TBorderStyle::bsToolWindow,
    TBorderStyle::bsToolWindow, TBorderStyle::bsSingle,     TBorderStyle::bsToolWindow,
};

} // namespace

TActiveForm::TActiveForm(ActiveMember member, QWidget *parent)
    : TCrossoverForm(ActiveMemberRow(member).crossover, parent), member_(member)
{
}

void TActiveForm::BindActiveControls(const CrossoverControls &controls)
{
    BindCrossover(controls, kFrames[static_cast<int>(member_)]);
}

void TActiveForm::FormCreate() { ComputeActiveFilter(); }

void TActiveForm::ComputeActiveFilter() { ComputeCrossover(); }

void TActiveForm::InputChange() { ComputeActiveFilter(); }

void TActiveForm::AlignmentClick() { ComputeActiveFilter(); }
