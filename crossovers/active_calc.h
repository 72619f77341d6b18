#pragma once
// The six active crossovers: unity-gain op-amp stages of the Sallen-Key kind,
// high- and low-pass of 12, 18 and 24 dB per octave. Two scroll bars set the
// cut frequency f and the value X of the equal parts (the series capacitors of
// a high-pass, the series resistors of a low-pass); the chosen alignment's
// coefficients give the other parts, one per coefficient. One row per member.
#include "crossovers/crossover_family_calc.h"

enum class ActiveMember {
    HighPass12,
    HighPass18,
    HighPass24,
    LowPass12,
    LowPass18,
    LowPass24,
};

// The inputs every member reads, in this order: f in Hz, X in nF (high-pass)
// or kOhm (low-pass).
enum ActiveInput { kActiveCutFrequency, kActiveEqualPart };

// How the member's circuit is built: a second-order stage, followed by a
// first-order stage (18 dB) or by a second second-order stage (24 dB).
enum class ActiveTopology { SecondOrder, SecondThenFirst, TwoSecondOrder };

struct ActiveRow {
    CrossoverRow crossover;
    bool highPass;
    ActiveTopology topology;
};

const ActiveRow &ActiveMemberRow(ActiveMember member);
