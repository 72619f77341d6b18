#include "passive_calc.h"

#include "platform/sysutils.h"

namespace {

constexpr CrossoverInput kInputs[] = {{1, "%1.0f"}, {10, "%1.1f"}, {1000, "%1.3f"}};

constexpr const char *kMh = "%1.2f mH";
constexpr const char *kUf = "%1.1f uF";

// The 12 dB members' constants A, B, K, D.
constexpr CrossoverAlignment kTwelveDb[] = {
    {"Bessel", {1.3617L, 2, 1, 0.4539L}},
    {"Butterworth", {1.414L, 2, 1.414L, 1}},
    {"Linkwitz", {1, 4, 1, 0.5L}},
};

// Every formula is evaluated left to right as written; inductances come out in
// mH, capacitances in uF. Each multiple of pi here (2, 3, 4 and 8 PiL) is the
// nearest extended value of that multiple.
Ext TwelveDbC(Ext f, Ext re, std::span<const long double> k)
{
    return 1 / (k[0] * Ext(k[1]) * PiL * f * re) * 1000000;
}

Ext TwelveDbL(Ext f, Ext re, std::span<const long double> k)
{
    return re * k[2] / (k[3] * Ext(2) * PiL * f) * 1000;
}

std::vector<Ext> LowPass6(std::span<const Ext> in, std::span<const long double>)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    return {re / (2 * PiL * f) * 1000};
}

std::vector<Ext> LowPass12(std::span<const Ext> in, std::span<const long double> k)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    return {TwelveDbL(f, re, k), TwelveDbC(f, re, k)};
}

std::vector<Ext> LowPass18(std::span<const Ext> in, std::span<const long double>)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    const Ext c = 2 / (3 * PiL * f * re) * 1000000;
    const Ext l1 = re * 3 / (4 * PiL * f) * 1000;
    const Ext l3 = re / (4 * PiL * f) * 1000;
    return {l1, c, l3};
}

std::vector<Ext> LowPass24(std::span<const Ext> in, std::span<const long double>)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    const Ext c2 = 1.591L / (2 * PiL * f * re) * 1000000;
    const Ext c4 = 0.3536L / (2 * PiL * f * re) * 1000000;
    const Ext l1 = 1.886L * re / (2 * PiL * f) * 1000;
    const Ext l3 = 0.943L * re / (2 * PiL * f) * 1000;
    return {l1, c2, l3, c4};
}

std::vector<Ext> HighPass6(std::span<const Ext> in, std::span<const long double>)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    return {1 / (2 * PiL * re * f) * 1000000};
}

// The 12 dB low-pass formulas, unchanged: the capacitor now in series, the
// coil across the speaker.
std::vector<Ext> HighPass12(std::span<const Ext> in, std::span<const long double> k)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    return {TwelveDbC(f, re, k), TwelveDbL(f, re, k)};
}

std::vector<Ext> HighPass18(std::span<const Ext> in, std::span<const long double>)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    const Ext c1 = 1 / (3 * PiL * f * re) * 1000000;
    const Ext c3 = 1 / (PiL * f * re) * 1000000;
    const Ext l = re * 3 / (8 * PiL * f) * 1000;
    return {c1, l, c3};
}

std::vector<Ext> HighPass24(std::span<const Ext> in, std::span<const long double>)
{
    const Ext f = in[kCutFrequency], re = in[kSpeakerRe];
    const Ext c1 = 1 / (2 * PiL * f * 1.886L * re) * 1000000;
    const Ext c3 = 1 / (2 * PiL * f * 0.943L * re) * 1000000;
    const Ext l2 = re / (2 * PiL * f * 1.591L) * 1000;
    const Ext l4 = re / (2 * PiL * f * 0.3536L) * 1000;
    return {c1, l2, c3, l4};
}

// A series part's value stands under it, a shunt part's to its left.
constexpr CrossoverPart SeriesCoil(const char *name)
{
    return {name, PartKind::Inductor, true, kMh, LabelPlace::Below};
}
constexpr CrossoverPart SeriesCapacitor(const char *name)
{
    return {name, PartKind::Capacitor, true, kUf, LabelPlace::Below};
}
constexpr CrossoverPart ShuntCoil(const char *name)
{
    return {name, PartKind::Inductor, false, kMh, LabelPlace::LeftOf};
}
constexpr CrossoverPart ShuntCapacitor(const char *name)
{
    return {name, PartKind::Capacitor, false, kUf, LabelPlace::LeftOf};
}

// The ladders' parts, from the input towards the speaker.
constexpr CrossoverPart kLowPass6Parts[] = {SeriesCoil("L")};
constexpr CrossoverPart kLowPass12Parts[] = {SeriesCoil("L"), ShuntCapacitor("C")};
constexpr CrossoverPart kLowPass18Parts[] = {SeriesCoil("L1"), ShuntCapacitor("C"), SeriesCoil("L3")};
constexpr CrossoverPart kLowPass24Parts[] = {SeriesCoil("L1"), ShuntCapacitor("C2"), SeriesCoil("L3"),
                                             ShuntCapacitor("C4")};
constexpr CrossoverPart kHighPass6Parts[] = {SeriesCapacitor("C")};
constexpr CrossoverPart kHighPass12Parts[] = {SeriesCapacitor("C"), ShuntCoil("L")};
constexpr CrossoverPart kHighPass18Parts[] = {SeriesCapacitor("C1"), ShuntCoil("L"), SeriesCapacitor("C3")};
constexpr CrossoverPart kHighPass24Parts[] = {SeriesCapacitor("C1"), ShuntCoil("L2"), SeriesCapacitor("C3"),
                                              ShuntCoil("L4")};

constexpr PassiveFieldText T(const char *text) { return {PassiveFieldText::Text, text, 0}; }
constexpr PassiveFieldText P(int part) { return {PassiveFieldText::Part, nullptr, part}; }
constexpr PassiveFieldText kZero = T("0");
constexpr PassiveFieldText kMega = T("1000000");

// A part in series: its value in the field of its kind, no resistance, and a
// coil's capacitance a short. A part across the line likewise.
constexpr PassiveBranch Coil(int part) { return {kZero, P(part), kMega, true}; }
constexpr PassiveBranch Capacitor(int part) { return {kZero, kZero, P(part), true}; }
// The series coil of the 6 and 12 dB low-pass: its capacitance field reads 0,
// which the simulation takes as a short as well.
constexpr PassiveBranch FirstCoil(int part) { return {kZero, P(part), kZero, true}; }
// Unused branches: a series one shorted, a shunt one practically open. Greyed
// where the member says so.
constexpr PassiveBranch SeriesShort(bool inUse) { return {kZero, kZero, kMega, inUse}; }
constexpr PassiveBranch ShuntOpen(bool inUse) { return {kMega, kZero, kMega, inUse}; }
constexpr PassiveBranch kSpeaker = {{PassiveFieldText::Re}, {PassiveFieldText::Le}, kMega, true};

template <class Parts> constexpr CrossoverRow Row(const Parts &parts, CrossoverFormula formula)
{
    return {kInputs, parts, {}, formula};
}
template <class Parts> constexpr CrossoverRow TwelveDbRow(const Parts &parts, CrossoverFormula formula)
{
    return {kInputs, parts, kTwelveDb, formula};
}

// Branches from component0 (the speaker) to component4 (next to the source).
const PassiveRow kRows[] = {
    {Row(kLowPass6Parts, LowPass6), true, true,
     {kSpeaker, ShuntOpen(true), SeriesShort(false), ShuntOpen(false), FirstCoil(0)}},
    {TwelveDbRow(kLowPass12Parts, LowPass12), false, true,
     {kSpeaker, ShuntOpen(true), SeriesShort(false), Capacitor(1), FirstCoil(0)}},
    {Row(kLowPass18Parts, LowPass18), true, true,
     {kSpeaker, ShuntOpen(true), Coil(2), Capacitor(1), Coil(0)}},
    {Row(kLowPass24Parts, LowPass24), true, false,
     {kSpeaker, Capacitor(3), Coil(2), Capacitor(1), Coil(0)}},
    {Row(kHighPass6Parts, HighPass6), true, true,
     {kSpeaker, ShuntOpen(true), SeriesShort(false), ShuntOpen(false), Capacitor(0)}},
    {TwelveDbRow(kHighPass12Parts, HighPass12), false, true,
     {kSpeaker, ShuntOpen(true), SeriesShort(false), Coil(1), Capacitor(0)}},
    {Row(kHighPass18Parts, HighPass18), true, true,
     {kSpeaker, ShuntOpen(true), Capacitor(2), Coil(1), Capacitor(0)}},
    {Row(kHighPass24Parts, HighPass24), true, false,
     {kSpeaker, Coil(3), Capacitor(2), Coil(1), Capacitor(0)}},
};

QString FieldText(const PassiveFieldText &field, std::span<const Ext> parts, Ext re, Ext le)
{
    switch (field.kind) {
    case PassiveFieldText::Text:
        return QString::fromLatin1(field.text);
    case PassiveFieldText::Part:
        return Format(QStringLiteral("%10.2f"), {parts[field.part]});
    case PassiveFieldText::Re:
        return Format(QStringLiteral("%10.1f"), {re});
    case PassiveFieldText::Le:
        return Format(QStringLiteral("%10.2f"), {le});
    }
    return {};
}

} // namespace

const PassiveRow &PassiveMemberRow(PassiveMember member) { return kRows[static_cast<int>(member)]; }

std::array<ComponentTexts, 5> PassiveSimulationTexts(const PassiveRow &row, std::span<const Ext> parts, Ext re,
                                                     Ext le)
{
    std::array<ComponentTexts, 5> texts;
    for (int k = 0; k < 5; ++k) {
        const PassiveBranch &branch = row.branches[k];
        texts[k] = {FieldText(branch.r, parts, re, le), FieldText(branch.l, parts, re, le),
                    FieldText(branch.c, parts, re, le)};
    }
    return texts;
}

std::optional<ComponentTexts> PassiveZobelTexts(const PassiveRow &row, bool compensating, Ext re, Ext le, Ext cz)
{
    // With Le from its scroll bar, "above a millionth" means at least 0.001 mH.
    if (!row.compensation || !compensating || !(le > 0.000001L))
        return std::nullopt;
    return ComponentTexts{Format(QStringLiteral("%10.1f"), {re}), QStringLiteral("0"),
                          Format(QStringLiteral("%10.1f"), {cz})};
}
