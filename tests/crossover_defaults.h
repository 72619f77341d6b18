#pragma once
// What the active crossover and RC filter windows show at their default
// scroll-bar positions, with '.' as decimal separator: checked against the
// formulas and again through the windows' own labels and buttons.
#include "crossovers/active_calc.h"

#include <QStringList>

#include <vector>

// An active member at f = 1000 Hz and X = 4.70 with one alignment (the index
// of its radio button): the value labels in the order P1 .. Pn.
struct ActiveDefault {
    ActiveMember member;
    int alignment;
    QStringList labels;
};

constexpr int kBessel = 0, kButterworth = 1, kLinkwitz = 2;

inline const std::vector<ActiveDefault> &ActiveDefaults()
{
    static const std::vector<ActiveDefault> table = {
        {ActiveMember::HighPass12, kBessel, {"37.3 k", "49.7 k"}},
        {ActiveMember::HighPass12, kButterworth, {"23.9 k", "47.9 k"}},
        {ActiveMember::HighPass12, kLinkwitz, {"33.9 k", "33.9 k"}},
        {ActiveMember::HighPass18, kBessel, {"35.5 k", "67.8 k", "44.8 k"}},
        {ActiveMember::HighPass18, kButterworth, {"16.9 k", "67.7 k", "33.9 k"}},
        {ActiveMember::HighPass24, kBessel, {"46.4 k", "50.6 k", "33.7 k", "87.5 k"}},
        {ActiveMember::HighPass24, kButterworth, {"31.3 k", "36.7 k", "13.0 k", "88.5 k"}},
        {ActiveMember::HighPass24, kLinkwitz, {"23.9 k", "47.9 k", "23.9 k", "47.9 k"}},
        {ActiveMember::LowPass12, kBessel, {"30.7 nF", "23.1 nF"}},
        {ActiveMember::LowPass12, kButterworth, {"47.9 nF", "23.9 nF"}},
        {ActiveMember::LowPass12, kLinkwitz, {"33.9 nF", "33.9 nF"}},
        {ActiveMember::LowPass18, kBessel, {"32.3 nF", "16.9 nF", "25.6 nF"}},
        {ActiveMember::LowPass18, kButterworth, {"67.7 nF", "16.9 nF", "33.9 nF"}},
        {ActiveMember::LowPass24, kBessel, {"24.7 nF", "22.7 nF", "34.0 nF", "13.1 nF"}},
        {ActiveMember::LowPass24, kButterworth, {"36.7 nF", "31.3 nF", "88.5 nF", "13.0 nF"}},
        {ActiveMember::LowPass24, kLinkwitz, {"47.9 nF", "23.9 nF", "47.9 nF", "23.9 nF"}},
    };
    return table;
}

// The six RC ladders at R1 = 10 kOhm and f = 1000 Hz: Label3 .. Label26, each
// order's low-pass section by section, then its high-pass.
inline const QStringList &RcDefaultLabels()
{
    static const QStringList labels = {
        "10.00k", "28.00n", "10.00n", "10.00k",                                             // first order
        "10.00k", "14.50n", "50.00k", "2.90n",   "17.50n",  "10.00k",   "1.75n", "100.00k", // second
        "10.00k", "10.50n", "50.00k", "2.10n",   "250.00k", "0.42n",                        // third, low-pass
        "22.80n", "10.00k", "2.30n",  "100.00k", "0.23n",   "1000.00k",                     // third, high-pass
    };
    return labels;
}
