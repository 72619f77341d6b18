// Known values of the bass horn: dimensions, profile diameters, contour rows.
#include "enclosures/basshorn_calc.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

// Formats with the given pattern and returns a std::string, so EXPECT_EQ can compare it directly
// with the C-string literals.
std::string fixed(const char *pattern, Ext v) { return Format(QString::fromLatin1(pattern), {v}).toStdString(); }

TEST(BasshornCalc, Dimensions)
{
    struct Case {
        const char *what;
        Ext dh, f;
        HornProfile profile;
        // Each expected text may be nullptr, which leaves that value unchecked for the case.
        const char *AH, *AM, *Vd, *relSPL, *L;
    };
    // At neck 23.4 and 55 Hz, the profile changes only relSPL; AH, AM, Vd and L are the same for
    // Expo, Cone and Hypo. At 1000 Hz the computed length turns negative.
    const Case cases[] = {
        {"defaults", 23.4L, 55, HornProfile::Expo, "430", "37517", "4280.9", "9.4", "219.8"},
        {"cone", 23.4L, 55, HornProfile::Cone, "430", "37517", "4280.9", "6.3", "219.8"},
        {"hypo", 23.4L, 55, HornProfile::Hypo, "430", "37517", "4280.9", "14.2", "219.8"},
        {"neck raised to 20 cm", 20, 55, HornProfile::Hypo, "314", nullptr, nullptr, nullptr, nullptr},
        {"neck 5 cm, 30 Hz", 5, 30, HornProfile::Expo, nullptr, nullptr, nullptr, nullptr, "790.4"},
        {"1000 Hz", 23.4L, 1000, HornProfile::Expo, nullptr, nullptr, nullptr, "-5.1", "-3.6"},
    };
    for (const Case &c : cases) {
        HornDimensions h;
        DimensionHorn(c.dh, c.f, c.profile, h);
        // For every case, DimensionHorn leaves k at zero and sets rh to half the neck diameter,
        // for example 11.7 for 23.4.
        EXPECT_EQ(h.k, Ext(0)) << c.what;
        EXPECT_EQ(h.rh, c.dh / Ext(2)) << c.what;
        // Vd is shown multiplied by 1000. The expected texts pair with the computed ones so that
        // null expectations can be skipped.
        const std::pair<const char *, std::string> shown[] = {{c.AH, fixed("%1.0f", h.AH)},
                                                              {c.AM, fixed("%1.0f", h.AM)},
                                                              {c.Vd, fixed("%1.1f", h.Vd * Ext(1000))},
                                                              {c.relSPL, fixed("%1.1f", h.relSPL)},
                                                              {c.L, fixed("%1.1f", h.L)}};
        for (const auto &[expected, actual] : shown)
            if (expected) {
                EXPECT_EQ(actual, expected) << c.what;
            }
    }
}

TEST(BasshornCalc, ProfileDiametersAtTheDefaults)
{
    HornDimensions h;
    DimensionHorn(23.4L, 55, HornProfile::Expo, h);
    // The expo constant depends on the frequency alone. The cone slope below needs the neck and
    // mouth radii and the length computed above.
    const Ext k = ExpoHornConstant(55);
    EXPECT_EQ(fixed("%1.1f", k), "2.0");
    const Ext s = ConeSlope(h.rh, h.rM, h.L);
    struct Case {
        const char *what;
        Ext d;
        const char *shown;
    };
    // The hypo profile crosses the mouth diameter of 218.6 between steps 207 and 208, while expo
    // and cone are still below it at step 220.
    const Case cases[] = {
        {"expo, first step", ExpoDiameter(1, h.rh, k), " 23.6"},
        {"expo, last step", ExpoDiameter(220, h.rh, k), "214.9"},
        {"cone, first step", ConeDiameter(1, h.rh, s), " 22.5"},
        {"cone, last step", ConeDiameter(220, h.rh, s), "215.3"},
        {"hypo, last step inside the mouth", HypoDiameter(207, h.rh, h.rM), "216.9"},
        {"hypo, the step beyond the mouth", HypoDiameter(208, h.rh, h.rM), "221.3"},
        {"the mouth", Ext(2) * h.rM, "218.6"},
    };
    // The %5.1f pattern pads to five characters, which is why diameters under 100 carry a leading
    // space.
    for (const Case &c : cases)
        EXPECT_EQ(fixed("%5.1f", c.d), c.shown) << c.what;
    // The traces end at the first diameter beyond the mouth.
    EXPECT_LE(ExpoDiameter(220, h.rh, k), Ext(2) * h.rM);
    EXPECT_LE(HypoDiameter(207, h.rh, h.rM), Ext(2) * h.rM);
    EXPECT_GT(HypoDiameter(208, h.rh, h.rM), Ext(2) * h.rM);
}

TEST(BasshornCalc, ContourRowsRoundHalvesToEven)
{
    struct Case {
        Ext rh, d;
        int lower, upper;
    };
    // Rounding half to even: 281.5 goes to 282 and 278.5 to 278, while 282.5 goes to 282 and 277.5
    // to 278. Both x.5 inputs therefore land on the same even rows.
    const Case cases[] = {
        {11.7L, 23.6368L, 293, 269},
        // Exactly half-way: 281.5 and 278.5.
        {0, 1, 282, 278},
        // 282.5 and 277.5.
        {0, 3, 282, 278},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HornLowerEdgeRow(c.rh, c.d), c.lower) << c.d.value();
        EXPECT_EQ(HornUpperEdgeRow(c.rh, c.d), c.upper) << c.d.value();
    }
}

TEST(BasshornCalc, LengthLimitOfThePicture)
{
    struct Case {
        Ext L;
        bool tooLong, drawable;
    };
    // The limit sits at 620, and a length of exactly 620 is neither too long nor drawable. Drawing
    // needs L below 620; the too-long flag needs L above it.
    const Case cases[] = {{219.8L, false, true}, {619.99L, false, true}, {620, false, false},
                          {620.01L, true, false}, {790.4L, true, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(HornTooLong(c.L), c.tooLong) << c.L.value();
        EXPECT_EQ(HornDrawable(c.L), c.drawable) << c.L.value();
    }
}

TEST(BasshornCalc, TableLinesInBothSeparators)
{
    struct Case {
        QChar separator;
        Ext d;
        int x;
        const char *line;
    };
    // The d field is six characters wide, as in "  23.6", and widens to seven for 1234.6 instead
    // of cutting it.
    const Case cases[] = {{'.', 23.6368L, 1, "d=  23.6     x= 1"},
                          {',', 214.94L, 220, "d= 214,9     x= 220"},
                          {'.', 1234.56L, 790, "d= 1234.6     x= 790"}};
    for (const Case &c : cases) {
        SetDecimalSeparator(c.separator);
        EXPECT_EQ(HornTableLine(c.d, c.x).toStdString(), c.line);
    }
    // The separator is global and the test program sets '.' only once at start, so it is restored
    // here for the tests that follow.
    SetDecimalSeparator('.');
}

} // namespace
