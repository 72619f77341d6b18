#pragma once
// The eight passive crossovers: low- and high-pass ladders of 6 to 24 dB per
// octave in front of a speaker taken as a pure resistance Re. One row per
// member: its parts and their formulas, its flags, and what it hands to the
// filter simulation.
#include "crossovers/crossover_family_calc.h"

#include <QString>

#include <array>
#include <optional>

enum class PassiveMember {
    LowPass6,
    LowPass12,
    LowPass18,
    LowPass24,
    HighPass6,
    HighPass12,
    HighPass18,
    HighPass24,
};

// The inputs every member reads, in this order: cut frequency f in Hz, the
// speaker's Re in ohm and Le in mH.
enum PassiveInput { kCutFrequency, kSpeakerRe, kSpeakerLe };

// What one field of the simulation receives: a fixed text, part n of the
// ladder, or the speaker's Re or Le.
struct PassiveFieldText {
    enum Kind { Text, Part, Re, Le } kind;
    const char *text = nullptr;
    int part = 0;
};

// One of the simulation's five components as a member hands it over. A
// component the ladder leaves unused is greyed and locked there.
struct PassiveBranch {
    PassiveFieldText r;
    PassiveFieldText l;
    PassiveFieldText c;
    bool inUse;
};

struct PassiveRow {
    CrossoverRow crossover;
    bool showsRe;      // the speaker's Re stands beside the speaker
    bool compensation; // offers the Zobel network (and keeps its capacitor)
    // Indexed by component: 0 is the speaker, 4 the series part next to the
    // source.
    std::array<PassiveBranch, 5> branches;
};

const PassiveRow &PassiveMemberRow(PassiveMember member);

// The texts of one component's fields.
struct ComponentTexts {
    QString r;
    QString l;
    QString c;
    friend bool operator==(const ComponentTexts &, const ComponentTexts &) = default;
};

// The five components as a member hands them over, indexed like the row's
// branches, for its parts and the speaker's Re and Le.
std::array<ComponentTexts, 5> PassiveSimulationTexts(const PassiveRow &row, std::span<const Ext> parts, Ext re,
                                                     Ext le);

// The Zobel network that takes component1's place when the member compensates
// and the speaker has an inductance at all; none otherwise.
std::optional<ComponentTexts> PassiveZobelTexts(const PassiveRow &row, bool compensating, Ext re, Ext le, Ext cz);
