// Every test program runs headless: the offscreen platform unless a display
// platform was asked for.
#include "platform/errors.h"
#include "support/expected_errors.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
int g_trappedAtStart = 0;
int g_expected = 0;

class TrappedErrorCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_trappedAtStart = platform::trappedErrorCount();
        g_expected = 0;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const int trapped = platform::trappedErrorCount() - g_trappedAtStart;
        EXPECT_EQ(trapped, g_expected) << "errors trapped during the test, against those it said it expects";
    }
};
} // namespace

void expectTrappedErrors(int count) { g_expected += count; }

int main(int argc, char** argv)
{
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
