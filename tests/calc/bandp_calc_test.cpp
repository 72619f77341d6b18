// Known values of the bandpass box, as the result lines round them.
#include "enclosures/bandp_calc.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

// Each helper rounds to the decimals its result line shows: one, none or three.
QString f1(Ext v) { return Format(QStringLiteral("%1.1f"), {v}); }
QString f0(Ext v) { return Format(QStringLiteral("%1.0f"), {v}); }
QString f3(Ext v) { return Format(QStringLiteral("%1.3f"), {v}); }

// The field order is Re, VAS, FS, Qts. The cases below each change one of these fields: Re 0 the
// first, VAS 999 the second, FS 70 the third, Qts 0.01 the fourth.
const BandpassDriver defaultDriver{4.8L, 111, 33, 0.444L};

// fl, A and the chamber factor t are the box inputs. A nullptr in lines leaves that result
// unchecked.
struct Case {
    const char *what;
    Ext fl, A, t;
    BandpassDriver driver;
    // VB1, VB2, Lr, Fb, gain, Qtc, f3high, C, ripple as shown
    const char *lines[9];
};

TEST(BandpassCalc, KnownBoxes)
{
    // The volumes scale with VAS: 999/111 = 9, and 62.2 · 9 ≈ 559.9. VB2 goes as 1/t (43.8 / 3 =
    // 14.6), and the Qtc values fit 0.707 · √t (0.707 · √0.1 = 0.224, 0.707 · √3 = 1.225).
    const Case cases[] = {
        {"defaults", 30, 123, 1, defaultDriver,
         {"62.2", "43.8", "17.6", "77", "0.9", "0.707", "198", "740", "19"}},
        {"VAS 999", 30, 123, 1, {4.8L, 999, 33, 0.444L},
         {"559.9", "393.9", "-6.9", "77", "0.9", "0.707", "198", "740", "19"}},
        {"FS limited to 70", 30, 123, 1, {4.8L, 111, 70, 0.444L},
         {"5150.5", "43.8", nullptr, "80", nullptr, "0.707", nullptr, nullptr, nullptr}},
        {"Qts typed 0 is computed as 0.01", 30, 123, 1, {4.8L, 111, 33, 0.01L},
         {nullptr, "0.0", nullptr, nullptr, nullptr, "0.707", nullptr, nullptr, nullptr}},
        {"chamber factor 0.1", 30, 123, 0.1L, defaultDriver,
         {"62.2", "437.6", nullptr, "77", nullptr, "0.224", "198", "740", "19"}},
        {"chamber factor 3.0", 30, 123, 3, defaultDriver,
         {"62.2", "14.6", nullptr, "77", nullptr, "1.225", "198", "740", "19"}},
        {"chamber factor 3.0, other driver", 40, 50, 3, {8, 60, 25, 0.3L},
         {nullptr, nullptr, nullptr, nullptr, nullptr, "1.225", nullptr, nullptr, nullptr}},
    };
    for (const Case &c : cases) {
        BandpassResults r;
        DimensionBandpass(c.fl, c.A, c.t, c.driver, r);
        // This array follows the order of Case::lines, not the field order of BandpassResults.
        const QString shown[9] = {f1(r.VB1), f1(r.VB2), f1(r.Lr),     f0(r.Fb),    f1(r.gain),
                                  f3(r.Qtc), f0(r.f3high), f0(r.C), f0(r.ripple)};
        for (int i = 0; i < 9; ++i)
            if (c.lines[i]) {
                EXPECT_EQ(shown[i].toStdString(), c.lines[i]) << c.what << ", result " << i;
            }
    }
}

// A fault stops the computation at its step; what came before stays.
TEST(BandpassCalc, FaultsKeepTheResultsComputedBeforeThem)
{
    struct Fault {
        const char *what;
        Ext fl;
        BandpassDriver driver;
        const char *message;
        int computedBefore; // VB2, VB1, Fb, f3high, C, Qtc, Lr, gain: how many are new
    };
    // Each fault stops DimensionBandpass at a different step. For example, FS 0 divides by zero
    // after only VB2 is written, while Re 0 gets four results in first.
    const Fault faults[] = {
        {"VB1 negative: FS 70, fl 18", 18, {4.8L, 111, 70, 0.444L}, "Invalid floating point operation", 2},
        {"Re 0", 30, {0, 111, 33, 0.444L}, "Floating point division by zero", 4},
        {"FS 0", 30, {4.8L, 111, 0, 0.444L}, "Floating point division by zero", 1},
        {"VAS 0", 30, {4.8L, 0, 33, 0.444L}, "Invalid floating point operation", 2},
    };
    for (const Fault &f : faults) {
        // Every result starts at a sentinel, so any value that differs from it shows the
        // computation reached that result.
        const Ext old = -12345;
        BandpassResults r{old, old, old, old, old, old, old, old, old};
        try {
            DimensionBandpass(f.fl, 123, 1, f.driver, r);
            // This line is reached only if DimensionBandpass returns without throwing.
            ADD_FAILURE() << f.what << ": no fault";
        } catch (const EMathError &e) {
            // Each case is caught as the base EMathError and is told apart by its message text.
            EXPECT_EQ(e.Message().toStdString(), f.message) << f.what;
        }
        // The results are listed in the order the computation writes them. The first
        // computedBefore entries must differ from the sentinel and the rest must keep it.
        const Ext inOrder[] = {r.VB2, r.VB1, r.Fb, r.f3high, r.C, r.Qtc, r.Lr, r.gain, r.ripple};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(inOrder[i] != old, i < f.computedBefore) << f.what << ", result " << i;
    }
}

} // namespace
