#include "active_calc.h"

namespace {

constexpr CrossoverInput kInputs[] = {{1, "%1.0f"}, {1000, "%1.2f"}};

// Every part of a high-pass is a resistor in kOhm, of a low-pass a capacitor
// in nF; none lies in the signal path, and each value stands left of its
// symbol. In every stage of two parts the first is the feedback part (from the
// junction of the equal parts to the output), the second the part to ground.
constexpr CrossoverPart Resistor(const char *name)
{
    return {name, PartKind::Resistor, false, "%1.1f k", LabelPlace::LeftOf};
}
constexpr CrossoverPart Capacitor(const char *name)
{
    return {name, PartKind::Capacitor, false, "%1.1f nF", LabelPlace::LeftOf};
}

constexpr CrossoverPart kHighPass12Parts[] = {Resistor("R1"), Resistor("R2")};
constexpr CrossoverPart kHighPass18Parts[] = {Resistor("R1"), Resistor("R2"), Resistor("R3")};
constexpr CrossoverPart kHighPass24Parts[] = {Resistor("R1"), Resistor("R2"), Resistor("R3"), Resistor("R4")};
constexpr CrossoverPart kLowPass12Parts[] = {Capacitor("C1"), Capacitor("C2")};
constexpr CrossoverPart kLowPass18Parts[] = {Capacitor("C1"), Capacitor("C2"), Capacitor("C3")};
constexpr CrossoverPart kLowPass24Parts[] = {Capacitor("C1"), Capacitor("C2"), Capacitor("C3"), Capacitor("C4")};

// The coefficients, in the order of the parts.
constexpr CrossoverAlignment kHighPass12[] = {
    {"Bessel", {1.1017L, 1.4688L}},
    {"Butterworth", {0.7071L, 1.414L}},
    {"Linkwitz", {1, 1}},
};
constexpr CrossoverAlignment kHighPass18[] = {
    {"Bessel", {1.0474L, 2.0008L, 1.3228L}},
    {"Butterworth", {0.5L, 2, 1}},
};
constexpr CrossoverAlignment kHighPass24[] = {
    {"Bessel", {1.3701L, 1.4929L, 0.9952L, 2.583L}},
    {"Butterworth", {0.9239L, 1.0824L, 0.3827L, 2.613L}},
    {"Linkwitz", {0.7071L, 1.414L, 0.7071L, 1.414L}},
};
constexpr CrossoverAlignment kLowPass12[] = {
    {"Bessel", {0.9076L, 0.6809L}},
    {"Butterworth", {1.414L, 0.7071L}},
    {"Linkwitz", {1, 1}},
};
constexpr CrossoverAlignment kLowPass18[] = {
    {"Bessel", {0.9548L, 0.4998L, 0.756L}},
    {"Butterworth", {2, 0.5L, 1}},
};
constexpr CrossoverAlignment kLowPass24[] = {
    {"Bessel", {0.7298L, 0.6699L, 1.0046L, 0.3872L}},
    {"Butterworth", {1.0824L, 0.9239L, 2.613L, 0.3827L}},
    {"Linkwitz", {1.414L, 0.7071L, 1.414L, 0.7071L}},
};

// A high-pass part in kOhm: X from nF to farad, the result from ohm to kOhm.
Ext HighPassPart(long double k, Ext f, Ext x) { return k / ((1e-9L * x) * (2 * PiL * f)) / 1000; }

// A low-pass part in nF: X from kOhm to ohm, the result from farad to nF.
Ext LowPassPart(long double k, Ext f, Ext x) { return (k / ((2 * PiL * f) * (x * 1000))) * 1e9L; }

// The N parts of a member, one per coefficient.
template <std::size_t N, Ext (*Part)(long double, Ext, Ext)>
std::vector<Ext> Parts(std::span<const Ext> in, std::span<const long double> k)
{
    std::vector<Ext> parts;
    for (std::size_t i = 0; i < N; ++i)
        parts.push_back(Part(k[i], in[kActiveCutFrequency], in[kActiveEqualPart]));
    return parts;
}

template <std::size_t N>
constexpr ActiveRow Row(bool highPass, const CrossoverPart (&parts)[N], std::span<const CrossoverAlignment> alignments,
                        ActiveTopology topology)
{
    return {
        {kInputs, parts, alignments, highPass ? Parts<N, HighPassPart> : Parts<N, LowPassPart>}, highPass, topology};
}

const ActiveRow kRows[] = {
    Row(true, kHighPass12Parts, kHighPass12, ActiveTopology::SecondOrder),
    Row(true, kHighPass18Parts, kHighPass18, ActiveTopology::SecondThenFirst),
    Row(true, kHighPass24Parts, kHighPass24, ActiveTopology::TwoSecondOrder),
    Row(false, kLowPass12Parts, kLowPass12, ActiveTopology::SecondOrder),
    Row(false, kLowPass18Parts, kLowPass18, ActiveTopology::SecondThenFirst),
    Row(false, kLowPass24Parts, kLowPass24, ActiveTopology::TwoSecondOrder),
};

} // namespace

const ActiveRow &ActiveMemberRow(ActiveMember member) { return kRows[static_cast<int>(member)]; }
