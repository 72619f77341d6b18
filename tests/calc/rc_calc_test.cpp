// The six RC ladders: all 24 part values at the defaults, and how they follow
// R1 and the cut frequency up to the scroll bars' ends.
#include "crossovers/rc_calc.h"
#include "platform/sysutils.h"
#include "tests/crossover_defaults.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

// The value labels' texts at the scroll-bar positions of R1 and f.
QStringList Labels(int r1Position, int f)
{
    const Ext r1 = Ext(r1Position) / 1000;
    const Ext g = 1 / r1;
    QStringList labels;
    for (const RcPart &part : RcLadderParts())
        labels << Format(QString::fromLatin1(RcPartPattern(part)), {RcPartValue(part, r1, g, f)});
    return labels;
}

class RcLadders : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
};

TEST_F(RcLadders, EveryPartAtTheDefaults) { EXPECT_EQ(Labels(10000, 1000), RcDefaultLabels()); }

TEST_F(RcLadders, ValuesFollowR1AndTheFrequency)
{
    struct Case {
        int r1, f;
        int label; // Label3 .. Label26
        const char *text;
    };
    const Case cases[] = {
        {10000, 2000, 4, "14.00n"}, // doubling f halves every capacitor
        {10000, 2000, 20, "0.21n"},
        {10000, 2000, 19, "250.00k"}, // and leaves the resistors
        {5000, 1000, 4, "56.00n"},    // halving R1 doubles every capacitor
        {5000, 1000, 19, "125.00k"},
        {1, 1, 4, "280000000.00n"}, // lowest inputs
        {1, 1, 26, "0.10k"},
        {1, 1, 3, "0.00k"},
        {30000, 30000, 25, "0.00n"}, // highest inputs
        {30000, 30000, 26, "3000.00k"},
        {30000, 30000, 4, "0.31n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Labels(c.r1, c.f)[c.label - 3], c.text) << "R1 " << c.r1 << " f " << c.f << " Label" << c.label;
}

TEST_F(RcLadders, LaddersAndTheirSections)
{
    // Each ladder of order n has n sections of a series part and a part to
    // ground.
    int count[4][2] = {};
    for (const RcPart &part : RcLadderParts()) {
        ++count[part.order][part.highPass];
        EXPECT_LE(part.section, part.order);
    }
    for (int order = 1; order <= 3; ++order)
        for (int highPass = 0; highPass <= 1; ++highPass)
            EXPECT_EQ(count[order][highPass], 2 * order) << order << " " << highPass;
}

TEST_F(RcLadders, UsersDecimalSeparator)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(Labels(10000, 1000)[1], QStringLiteral("28,00n"));
    EXPECT_EQ(Labels(10000, 1000)[0], QStringLiteral("10,00k"));
}

} // namespace
