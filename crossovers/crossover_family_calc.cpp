/*
 * Computes a row's inputs from scroll-bar positions and its parts from those inputs, with no
 * widgets involved.
 */
#include "crossover_family_calc.h"

std::vector<Ext> CrossoverInputs(const CrossoverRow &row, std::span<const int> positions)
{
    std::vector<Ext> inputs;
    inputs.reserve(row.inputs.size());
    for (std::size_t i = 0; i < row.inputs.size(); ++i)
        inputs.push_back(Ext(positions[i]) / row.inputs[i].divisor);
    return inputs;
}

std::vector<Ext> CrossoverParts(const CrossoverRow &row, std::span<const Ext> inputs, int alignment)
{
    // A row without alignments gets empty coefficients; otherwise the alignment index is used
    // without a range check.
    if (row.alignments.empty())
        return row.formula(inputs, {});
    return row.formula(inputs, row.alignments[alignment].k);
}
