// Every test program runs headless: the offscreen platform unless a display
// platform was asked for.
#include "platform/errors.h"
#include "support/expected_errors.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Running totals of the two error kinds, read from the platform's counters.
struct Counts {
    int trapped = 0, faults = 0;
};
Counts current() { return {platform::trappedErrorCount(), platform::faultCount()}; }
// g_atStart holds the counters when the running test began; g_expected grows with each
// expectTrappedErrors or expectFaults call during it.
Counts g_atStart, g_expected;

class TrappedErrorCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_atStart = current();
        g_expected = {};
    }
    // Compares only the growth during this test, so errors of earlier tests don't count: with 3
    // trapped at start, 5 at end and 2 expected, the test passes.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const Counts now = current();
        EXPECT_EQ(now.trapped - g_atStart.trapped, g_expected.trapped)
            << "run-time errors trapped during the test, against those it said it expects";
        EXPECT_EQ(now.faults - g_atStart.faults, g_expected.faults)
            << "faults of the program caught at the event boundary, against those it said it expects";
    }
};
} // namespace

void expectTrappedErrors(int count) { g_expected.trapped += count; }
void expectFaults(int count) { g_expected.faults += count; }

int main(int argc, char** argv)
{
    // A platform already named in the environment wins; otherwise offscreen, set before
    // QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    // Before the printer, so that its failure is reported with the test.
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new TrappedErrorCheck);
    listeners.Append(printer);
    return RUN_ALL_TESTS();
}
