#pragma once
// A family of crossover windows: several windows that differ only in their
// circuit. Each window is one member and one row of its family's table; the
// row says what the member's scroll bars set, which parts it computes, which
// alignments its radio buttons choose and how the parts follow from them. The
// window side (crossover_family.h) binds a member's controls to its row.
//
// Nothing here knows a widget: a row can be checked against the known values
// of its member without any window.
#include "platform/ext.h"

#include <array>
#include <span>
#include <vector>

enum class PartKind { Inductor, Capacitor, Resistor };

// Where a value label stands: under its part, to its left or to its right. A
// text longer than the label's designed place grows away from the part: from
// the middle under it, to the left or right beside it.
enum class LabelPlace { Below, LeftOf, RightOf };

// A part whose value the member computes and writes beside its symbol.
struct CrossoverPart {
    const char *name;    // as the circuit picture names it: "L1", "C"
    PartKind kind;
    bool series;         // in the signal path, or across it
    const char *pattern; // of its value label: "%1.2f mH"
    LabelPlace place;
};

// A value set by a scroll bar: position / divisor, shown in a read-only edit.
struct CrossoverInput {
    int divisor;
    const char *pattern;
};

// A set of coefficients chosen by one radio button, in the order the member's
// formula reads them. Four are enough for every member of both families.
struct CrossoverAlignment {
    const char *name;
    std::array<long double, 4> k;
};

// The member's parts, in the order of its row's parts, from its inputs (in the
// order of its row's inputs) and the chosen alignment's coefficients (empty
// when the member has no alignments).
using CrossoverFormula = std::vector<Ext> (*)(std::span<const Ext> inputs, std::span<const long double> k);

struct CrossoverRow {
    std::span<const CrossoverInput> inputs;
    std::span<const CrossoverPart> parts;
    std::span<const CrossoverAlignment> alignments;
    CrossoverFormula formula;
};

// The inputs at the given scroll-bar positions, one per row input.
std::vector<Ext> CrossoverInputs(const CrossoverRow &row, std::span<const int> positions);

// The parts of a member; `alignment` indexes the row's alignments and is
// ignored when the row has none.
std::vector<Ext> CrossoverParts(const CrossoverRow &row, std::span<const Ext> inputs, int alignment);
