#include "active.h"

#include "crossovers/active_pictures.h"
#include "platform/controls.h"
#include "platform/image.h"
#include "platform/sysutils.h"

#include <QString>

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
    // The buttons lie over the picture's lower right; nothing is drawn there.
    std::vector<QRect> buttons;
    for (const TRadioButton *button : controls.alignments)
        buttons.push_back(button->geometry());
    Picture()->SetPicture(
        ActiveFilterPicture(ActiveMemberRow(member_), PictureRect(), widestValuePlaces(controls), buttons));
    Picture()->SetStretch(true);
}

std::vector<QRect> TActiveForm::widestValuePlaces(const CrossoverControls &controls) const
{
    // Every part falls as f and X rise, so each is widest at both scroll
    // bars' minimums, in one alignment or another.
    std::vector<int> lowest;
    for (const auto &[bar, edit] : controls.inputs)
        lowest.push_back(bar->Min());
    const std::vector<Ext> inputs = CrossoverInputs(Row(), lowest);
    std::vector<QRect> places(Row().parts.size());
    for (std::size_t a = 0; a < Row().alignments.size(); ++a) {
        const std::vector<Ext> parts = CrossoverParts(Row(), inputs, static_cast<int>(a));
        for (std::size_t i = 0; i < parts.size(); ++i)
            places[i] |= ValueLabelPlaceFor(i, Format(QString::fromLatin1(Row().parts[i].pattern), {parts[i]}));
    }
    return places;
}

void TActiveForm::FormCreate() { ComputeActiveFilter(); }

void TActiveForm::ComputeActiveFilter() { ComputeCrossover(); }

void TActiveForm::InputChange() { ComputeActiveFilter(); }

void TActiveForm::AlignmentClick() { ComputeActiveFilter(); }
