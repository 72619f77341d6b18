// Known values of the under-resonance subwoofer and its equaliser.
#include "enclosures/urps_calc.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

namespace {

const UrpsInputs defaults{10, 100, 0.5L, 30, 22, 0.707L, 15};

// Multiplies by one million and appends k: an R1 of 0.015879 reads 15.879k.
std::string kOhm(Ext r) { return Format(QStringLiteral("%1.3fk"), {r * Ext(1000000)}).toStdString(); }
// Formats one value by a Latin-1 pattern; both helpers return std::string so EXPECT_EQ compares
// them with string literals.
std::string fixed(const char *pattern, Ext v) { return Format(QString::fromLatin1(pattern), {v}).toStdString(); }

TEST(UrpsCalc, DefaultEqualizer)
{
    UrpsEqualizer eq;
    // The design fills its output structure in place; every field checked below comes from this
    // single call.
    DesignUrpsEqualizer(defaults, eq);
    EXPECT_EQ(fixed("%1.2f", eq.Vx), "100.06");
    EXPECT_EQ(fixed("%1.0f", eq.fc), "99");
    EXPECT_EQ(fixed("%1.3f", eq.Qtc), "1.658");
    EXPECT_EQ(fixed("%1.3f", eq.k), "1.025");
    EXPECT_EQ(kOhm(eq.R1), "15.879k");
    EXPECT_EQ(kOhm(eq.R2), "32.546k");
    EXPECT_EQ(kOhm(eq.R3), "324.807k");
    EXPECT_EQ(fixed("%1.2f", eq.C1), "676.46");
    EXPECT_EQ(fixed("%1.2f", eq.C3), "33.07");
}

TEST(UrpsCalc, TransformConstantChangesSignBetween42And43Hz)
{
    struct Case {
        Ext fp;
        const char *k;
        const char *R2;
    };
    // Only fp changes; at 42 Hz R2 is left unchecked, while at 43 Hz both k and R2 are negative.
    const Case cases[] = {{42, "0.012", nullptr}, {43, "-0.017", "-1.081k"}};
    for (const Case &c : cases) {
        UrpsInputs in = defaults;
        in.fp = c.fp;
        UrpsEqualizer eq;
        DesignUrpsEqualizer(in, eq);
        EXPECT_EQ(fixed("%1.3f", eq.k), c.k);
        if (c.R2) {
            EXPECT_EQ(kOhm(eq.R2), c.R2);
        }
    }
}

TEST(UrpsCalc, FaultsKeepTheValuesComputedBeforeThem)
{
    struct Fault {
        const char *what;
        UrpsInputs in;
        const char *message;
        int computedBefore; // of Vx, fc, Qtc, k, R1, ...
    };
    // Each faulty input is a copy of the defaults with one or two fields changed, so the fault
    // arises from that change alone.
    UrpsInputs qpIsQts = defaults;
    qpIsQts.Qp = 0.5L;
    UrpsInputs negativeRoot = defaults;
    negativeRoot.VB = -50;
    UrpsInputs zeroFs = defaults;
    zeroFs.Fs = 0;
    // k = -1 exactly: fp = fc makes k = (1 - a) / (a - 1) for a = Qtc / Qp.
    UrpsInputs kMinusOne = defaults;
    kMinusOne.VAS = 0;
    kMinusOne.fp = 30;
    const Fault faults[] = {
        {"Qp equals Qts", qpIsQts, "Floating point division by zero", 0},
        {"VAS / VB + 1 negative", negativeRoot, "Invalid floating point operation", 1},
        {"Fs 0", zeroFs, "Floating point division by zero", 3},
        {"k is -1", kMinusOne, "Floating point division by zero", 4},
    };
    for (const Fault &f : faults) {
        // Every field starts at this sentinel; one still holding it after the fault was not
        // written before the throw.
        const Ext old = -12345;
        UrpsEqualizer eq{old, old, old, old, old, old, old, old, old};
        try {
            // A fault caught as EMathError leaves eq as it stood at the throw; its message tells
            // division by zero from invalid operation.
            DesignUrpsEqualizer(f.in, eq);
            ADD_FAILURE() << f.what << ": no fault";
        } catch (const EMathError &e) {
            EXPECT_EQ(e.Message().toStdString(), f.message) << f.what;
        }
        // Lists the fields in the order the test expects them computed, so computedBefore 3 for Fs
        // 0 means Vx, fc and Qtc were written and k onward kept the sentinel.
        const Ext inOrder[] = {eq.Vx, eq.fc, eq.Qtc, eq.k, eq.R1, eq.R2, eq.R3, eq.C1, eq.C3};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(inOrder[i] != old, i < f.computedBefore) << f.what << ", value " << i;
    }
}

TEST(UrpsCalc, BoxModelLevels)
{
    // The design's Vx feeds the equalised model, whose level at 50 Hz rises from -10.09 dB without
    // it to -0.61 dB with it.
    UrpsEqualizer eq;
    DesignUrpsEqualizer(defaults, eq);
    struct Case {
        const char *what;
        BoxResponse model;
        Ext f;
        const char *level;
    };
    const Case cases[] = {
        {"without EQ at 50 Hz", ClosedBoxModel(30, 10, 0.5L, 100), 50, "-10.09"},
        {"with EQ at 50 Hz", ClosedBoxModel(22, eq.Vx, 0.5L, 100), 50, "-0.61"},
        // At its resonance a closed box stands at 20 log10 Qtc: Qtc 0.5 * sqrt(11) = 1.658.
        {"without EQ at fc", ClosedBoxModel(30, 10, 0.5L, 100), Ext(30) * Sqrt(11), "4.39"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fixed("%1.2f", BoxLevelDb(c.model, c.f)), c.level) << c.what;
}

TEST(UrpsCalc, BoxModelOfAZeroVolumeFails)
{
    EXPECT_THROW(ClosedBoxModel(22, 0, 0.5L, 0), EInvalidOp); // VAS 0 gives Vx 0: 0 / 0
}

} // namespace
