// The passive crossover members: their parts against the known values, and
// the texts they hand to the filter simulation.
#include "crossovers/impdz_calc.h"
#include "crossovers/passive_calc.h"
#include "platform/sysutils.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <vector>

// googletest uses this overload to print a ComponentTexts that fails to compare, with its r, l and
// c texts labelled.
void PrintTo(const ComponentTexts &texts, std::ostream *out)
{
    *out << "R ";
    PrintTo(texts.r, out);
    *out << " L ";
    PrintTo(texts.l, out);
    *out << " C ";
    PrintTo(texts.c, out);
}

namespace {

// Alignment index 1 is Butterworth, as the list in TwelveDbAlignments shows.
constexpr int kButterworth = 1;

// The positions are f, Re and Le, in that order. InputsFromTheScrollBars shows their scales: 60
// becomes 6.0 ohm and 1 becomes 0.001 for Le.
std::vector<Ext> Inputs(PassiveMember member, int f, int re, int le)
{
    const int positions[] = {f, re, le};
    return CrossoverInputs(PassiveMemberRow(member).crossover, positions);
}

// The value labels' texts of a member.
QStringList Labels(PassiveMember member, std::span<const Ext> inputs, int alignment)
{
    const CrossoverRow &row = PassiveMemberRow(member).crossover;
    const std::vector<Ext> parts = CrossoverParts(row, inputs, alignment);
    QStringList labels;
    for (std::size_t k = 0; k < parts.size(); ++k)
        labels << Format(QString::fromLatin1(row.parts[k].pattern), {parts[k]});
    return labels;
}

// Right-justifies to ten characters, the width the hand-over texts give to values computed from
// the inputs.
QString R10(const char *text) { return QString::fromLatin1(text).rightJustified(10); }

TEST(PassiveMembers, PartsAtTheDefaults)
{
    struct Case {
        PassiveMember member;
        QStringList labels; // from the input towards the speaker
    };
    // At 1000 Hz and 6.0 ohm the first-order values follow the textbook forms: 6 / (2π · 1000) H ≈
    // 0.95 mH and 1 / (2π · 1000 · 6) F ≈ 26.5 uF.
    const Case cases[] = {
        {PassiveMember::LowPass6, {"0.95 mH"}},
        {PassiveMember::LowPass12, {"1.35 mH", "18.8 uF"}},
        {PassiveMember::LowPass18, {"1.43 mH", "35.4 uF", "0.48 mH"}},
        {PassiveMember::LowPass24, {"1.80 mH", "42.2 uF", "0.90 mH", "9.4 uF"}},
        {PassiveMember::HighPass6, {"26.5 uF"}},
        {PassiveMember::HighPass12, {"18.8 uF", "1.35 mH"}},
        {PassiveMember::HighPass18, {"17.7 uF", "0.72 mH", "53.1 uF"}},
        {PassiveMember::HighPass24, {"14.1 uF", "0.60 mH", "28.1 uF", "2.70 mH"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Labels(c.member, Inputs(c.member, 1000, 60, 0), kButterworth), c.labels)
            << static_cast<int>(c.member);
}

TEST(PassiveMembers, TwelveDbAlignments)
{
    const std::pair<int, QStringList> cases[] = {
        {0, {"2.10 mH", "19.5 uF"}}, // Bessel
        {1, {"1.35 mH", "18.8 uF"}}, // Butterworth
        {2, {"1.91 mH", "13.3 uF"}}, // Linkwitz
    };
    for (const auto &[alignment, labels] : cases) {
        // Both members are fed the low-pass inputs, so only the order of the parts differs.
        const std::vector<Ext> in = Inputs(PassiveMember::LowPass12, 1000, 60, 0);
        EXPECT_EQ(Labels(PassiveMember::LowPass12, in, alignment), labels) << alignment;
        // The high-pass uses the same formulas, its capacitor first.
        EXPECT_EQ(Labels(PassiveMember::HighPass12, in, alignment), (QStringList{labels[1], labels[0]}));
    }
    // LowPass12 offers three alignments, while LowPass18 offers none.
    EXPECT_EQ(PassiveMemberRow(PassiveMember::LowPass12).crossover.alignments.size(), 3u);
    EXPECT_TRUE(PassiveMemberRow(PassiveMember::LowPass18).crossover.alignments.empty());
}

TEST(PassiveMembers, InputsFromTheScrollBars)
{
    const CrossoverRow &row = PassiveMemberRow(PassiveMember::LowPass6).crossover;
    // The f position is in hertz, Re is in tenths of an ohm and Le in thousandths, so position
    // 10000 gives 10000, 1000.0 and 10.000.
    const std::pair<std::array<int, 3>, QStringList> cases[] = {
        {{1000, 60, 0}, {"1000", "6.0", "0.000"}},
        {{1, 1, 1}, {"1", "0.1", "0.001"}},
        {{10000, 10000, 10000}, {"10000", "1000.0", "10.000"}},
    };
    for (const auto &[positions, texts] : cases) {
        const std::vector<Ext> in = CrossoverInputs(row, positions);
        QStringList shown;
        for (std::size_t i = 0; i < in.size(); ++i)
            shown << Format(QString::fromLatin1(row.inputs[i].pattern), {in[i]});
        EXPECT_EQ(shown, texts);
    }
}

TEST(PassiveMembers, SmallValuesShowAsZeroButKeepTheirPrecision)
{
    // 10 kHz into 0.1 ohm: the coil is far below what the label shows.
    const std::vector<Ext> in = Inputs(PassiveMember::LowPass6, 10000, 1, 0);
    // 0.1 / (2π · 10000) H is about 0.0016 mH, which rounds to 0.00 at two decimals.
    EXPECT_EQ(Labels(PassiveMember::LowPass6, in, 0), QStringList{"0.00 mH"});
    // The computed part stays above zero; the rounding happens only in the label.
    EXPECT_GT(CrossoverParts(PassiveMemberRow(PassiveMember::LowPass6).crossover, in, 0)[0], Ext(0));
}

TEST(PassiveHandOver, TwelveDbLowPassAtTheDefaults)
{
    const PassiveRow &row = PassiveMemberRow(PassiveMember::LowPass12);
    const std::vector<Ext> in = Inputs(PassiveMember::LowPass12, 1000, 60, 0);
    const std::vector<Ext> parts = CrossoverParts(row.crossover, in, kButterworth);
    // The texts cover the five simulated components: the speaker first, then the branches from the
    // open one to the coil.
    const std::array<ComponentTexts, 5> texts = PassiveSimulationTexts(row, parts, in[kSpeakerRe], in[kSpeakerLe]);
    // The texts sent on carry two decimals for the capacitor (18.76), where the label shows 18.8.
    // Unused values are "0" or "1000000" unpadded.
    const std::array<ComponentTexts, 5> expected = {{
        {R10("6.0"), R10("0.00"), "1000000"}, // the speaker
        {"1000000", "0", "1000000"},          // open
        {"0", "0", "1000000"},                // shorted, greyed
        {"0", "0", R10("18.76")},             // the capacitor
        {"0", R10("1.35"), "0"},              // the coil
    }};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(texts[k], expected[k]) << "component" << k;
        // Only component 2 is out of use in this member.
        EXPECT_EQ(row.branches[k].inUse, k != 2) << "component" << k;
    }
}

TEST(PassiveHandOver, ZobelNetworkOnlyWhenCompensatingAndLeAboveZero)
{
    struct Case {
        PassiveMember member;
        bool compensating;
        int lePosition;
        std::optional<ComponentTexts> zobel;
    };
    // The Zobel capacitor is Le / Re²: 0.5 mH / 36 gives 13.9 uF. No network is sent at Le
    // position 0, when not compensating, or for the 24 dB members.
    const Case cases[] = {
        {PassiveMember::LowPass12, true, 500, ComponentTexts{R10("6.0"), "0", R10("13.9")}},
        // 0.028 uF is sent as 0.0, which the simulation reads as a short.
        {PassiveMember::LowPass12, true, 1, ComponentTexts{R10("6.0"), "0", R10("0.0")}},
        {PassiveMember::LowPass12, true, 0, std::nullopt},
        {PassiveMember::LowPass12, false, 500, std::nullopt},
        {PassiveMember::HighPass6, true, 500, ComponentTexts{R10("6.0"), "0", R10("13.9")}},
        {PassiveMember::LowPass24, true, 500, std::nullopt},
        {PassiveMember::HighPass24, true, 500, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::vector<Ext> in = Inputs(c.member, 1000, 60, c.lePosition);
        // ZobelCapacitance takes Le first and Re second, the reverse of the input order.
        const Ext cz = ZobelCapacitance(in[kSpeakerLe], in[kSpeakerRe]);
        const std::optional<ComponentTexts> zobel =
            PassiveZobelTexts(PassiveMemberRow(c.member), c.compensating, in[kSpeakerRe], in[kSpeakerLe], cz);
        ASSERT_EQ(zobel.has_value(), c.zobel.has_value()) << static_cast<int>(c.member) << " " << c.lePosition;
        // The fields are compared one at a time so that a failure names the field that differs.
        if (zobel) {
            EXPECT_EQ(zobel->r, c.zobel->r);
            EXPECT_EQ(zobel->l, c.zobel->l);
            EXPECT_EQ(zobel->c, c.zobel->c);
        }
    }
}

} // namespace
