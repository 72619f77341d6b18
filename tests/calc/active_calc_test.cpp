// The active crossover members: their parts against the known values of
// every member and alignment, at the defaults and at the scroll bars' ends.
#include "crossovers/active_calc.h"
#include "platform/sysutils.h"
#include "tests/crossover_defaults.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The value labels' texts of a member at the scroll-bar positions f and X.
QStringList Labels(ActiveMember member, int f, int x, int alignment)
{
    // One row lookup serves all three steps: converting scroll-bar positions to input values,
    // computing the parts for the alignment, and supplying each part's text pattern.
    const CrossoverRow &row = ActiveMemberRow(member).crossover;
    // The order is f, then X. In InputsFromTheScrollBars the first position becomes the
    // whole-number input and the second the two-decimal one, so swapping them would feed other
    // inputs.
    const int positions[] = {f, x};
    const std::vector<Ext> parts = CrossoverParts(row, CrossoverInputs(row, positions), alignment);
    QStringList labels;
    // Part k is formatted with the pattern of row.parts[k]. The label count follows what
    // CrossoverParts returns, so row.parts must have at least that many entries.
    for (std::size_t k = 0; k < parts.size(); ++k)
        labels << Format(QString::fromLatin1(row.parts[k].pattern), {parts[k]});
    return labels;
}

class ActiveMembers : public ::testing::Test {
protected:
    // Every expected text here uses '.'. SetUp restores it before each test because
    // InputsFromTheScrollBars switches the separator to ','.
    void SetUp() override { SetDecimalSeparator('.'); }
};

TEST_F(ActiveMembers, DefaultsOfEveryMemberAndAlignment)
{
    // Each default entry is checked at f position 1000 and X position 4700. On failure, the member
    // is reported by its enum number together with the alignment.
    for (const ActiveDefault &d : ActiveDefaults())
        EXPECT_EQ(Labels(d.member, 1000, 4700, d.alignment), d.labels)
            << static_cast<int>(d.member) << " alignment " << d.alignment;
}

TEST_F(ActiveMembers, AlignmentsOfEveryMember)
{
    // These are the alignment names in index order. The 18 dB members list only two, so they offer
    // no third alignment index.
    const std::pair<ActiveMember, std::vector<const char *>> members[] = {
        {ActiveMember::HighPass12, {"Bessel", "Butterworth", "Linkwitz"}},
        {ActiveMember::HighPass18, {"Bessel", "Butterworth"}},
        {ActiveMember::HighPass24, {"Bessel", "Butterworth", "Linkwitz"}},
        {ActiveMember::LowPass12, {"Bessel", "Butterworth", "Linkwitz"}},
        {ActiveMember::LowPass18, {"Bessel", "Butterworth"}},
        {ActiveMember::LowPass24, {"Bessel", "Butterworth", "Linkwitz"}},
    };
    for (const auto &[member, names] : members) {
        const auto alignments = ActiveMemberRow(member).crossover.alignments;
        // ASSERT returns from the test on a count mismatch, so the indexed loop below cannot read
        // past the shorter list.
        ASSERT_EQ(alignments.size(), names.size()) << static_cast<int>(member);
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_STREQ(alignments[i].name, names[i]) << static_cast<int>(member);
    }
}

TEST_F(ActiveMembers, ScrollBarEnds)
{
    // Each case is one member at one alignment and one pair of end positions, with the full label
    // texts expected there.
    struct Case {
        ActiveMember member;
        int alignment, f, x;
        QStringList labels;
    };
    // The extreme positions swing the values by about six orders of magnitude. For example, the 12
    // dB Linkwitz low-pass capacitors go from 159154.9 nF at f 1, X 1000 to 0.2 nF at f 32000, X
    // 25000.
    const Case cases[] = {
        {ActiveMember::HighPass12, kButterworth, 1, 1000, {"112538.5 k", "225045.1 k"}},
        {ActiveMember::LowPass12, kLinkwitz, 1, 1000, {"159154.9 nF", "159154.9 nF"}},
        {ActiveMember::HighPass12, kButterworth, 32000, 25000, {"0.1 k", "0.3 k"}},
        {ActiveMember::LowPass12, kLinkwitz, 32000, 25000, {"0.2 nF", "0.2 nF"}},
        // The widest texts any label shows.
        {ActiveMember::HighPass24, kButterworth, 1, 1000, {"147043.3 k", "172269.3 k", "60908.6 k", "415871.9 k"}},
        {ActiveMember::LowPass24, kButterworth, 1, 1000, {"172269.3 nF", "147043.3 nF", "415871.9 nF", "60908.6 nF"}},
    };
    // The message names the member and both positions, so a failing end can be told apart from the
    // others.
    for (const Case &c : cases)
        EXPECT_EQ(Labels(c.member, c.f, c.x, c.alignment), c.labels)
            << static_cast<int>(c.member) << " f " << c.f << " X " << c.x;
}

// A high-pass and its low-pass sibling show the same numbers where their
// coefficients mirror each other, at any f and X.
TEST_F(ActiveMembers, MirroredSiblings)
{
    struct Case {
        ActiveMember highPass, lowPass;
        int alignment;
        // For example, {1, 0} compares high-pass part 0 with low-pass part 1, and high-pass part 1
        // with low-pass part 0.
        std::vector<int> mirror; // the low-pass part that matches each high-pass part
    };
    const Case cases[] = {
        {ActiveMember::HighPass12, ActiveMember::LowPass12, kButterworth, {1, 0}},
        {ActiveMember::HighPass12, ActiveMember::LowPass12, kLinkwitz, {1, 0}},
        {ActiveMember::HighPass18, ActiveMember::LowPass18, kButterworth, {1, 0, 2}},
        {ActiveMember::HighPass24, ActiveMember::LowPass24, kButterworth, {1, 0, 3, 2}},
        {ActiveMember::HighPass24, ActiveMember::LowPass24, kLinkwitz, {1, 0, 3, 2}},
    };
    // The four position pairs cover the defaults, both scroll-bar ends and one arbitrary inner
    // point.
    for (const Case &c : cases)
        for (const auto &[f, x] : {std::pair{1000, 4700}, {1, 1000}, {32000, 25000}, {137, 9999}}) {
            const QStringList high = Labels(c.highPass, f, x, c.alignment);
            const QStringList low = Labels(c.lowPass, f, x, c.alignment);
            // chopped(2) strips the high-pass unit " k" and chopped(3) the low-pass unit " nF", so
            // only the numbers are compared.
            for (std::size_t i = 0; i < c.mirror.size(); ++i)
                EXPECT_EQ(high[i].chopped(2), low[c.mirror[i]].chopped(3))
                    << static_cast<int>(c.highPass) << " f " << f << " X " << x << " part " << i;
        }
    // The loop compares bare numbers only. These two lines pin the full texts with units at the
    // defaults: 23.9 comes first in the high-pass and second in the low-pass.
    EXPECT_EQ(Labels(ActiveMember::HighPass12, 1000, 4700, kButterworth), (QStringList{"23.9 k", "47.9 k"}));
    EXPECT_EQ(Labels(ActiveMember::LowPass12, 1000, 4700, kButterworth), (QStringList{"47.9 nF", "23.9 nF"}));
}

TEST_F(ActiveMembers, InputsFromTheScrollBars)
{
    const CrossoverRow &row = ActiveMemberRow(ActiveMember::LowPass18).crossover;
    // Position 4701 stands one step above 4700, yet it shows as 4.70. The two-decimal pattern
    // hides a single position step.
    const int positions[] = {32000, 4701};
    const std::vector<Ext> inputs = CrossoverInputs(row, positions);
    EXPECT_EQ(Format(QString::fromLatin1(row.inputs[0].pattern), {inputs[0]}), QStringLiteral("32000"));
    EXPECT_EQ(Format(QString::fromLatin1(row.inputs[1].pattern), {inputs[1]}), QStringLiteral("4.70"));
    // The separator is applied when formatting, so the same inputs can be reformatted with ','
    // without being recomputed.
    SetDecimalSeparator(',');
    EXPECT_EQ(Format(QString::fromLatin1(row.inputs[1].pattern), {inputs[1]}), QStringLiteral("4,70"));
    // Part labels follow the separator as well, shown here with the Bessel alignment.
    EXPECT_EQ(Labels(ActiveMember::LowPass12, 1000, 4700, kBessel), (QStringList{"30,7 nF", "23,1 nF"}));
}

} // namespace
