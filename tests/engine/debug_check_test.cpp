#include "engine/base/debug_check.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "support/log_capture.h"

namespace {

// Counts its calls, so a test can see whether the check evaluated its condition or its message.
struct Calls {
    int count = 0;
    bool yes() {
        ++count;
        return true;
    }
    bool no() {
        ++count;
        return false;
    }
    int value() {
        ++count;
        return 7;
    }
};

TEST(DebugCheck, AHoldingCheckEvaluatesItsConditionOnlyInTheDebugBuildAndNeverItsMessage) {
    Calls condition;
    Calls message;
    LogCapture log;
    TRIX_DCHECK(condition.yes(), "seat %d", message.value());
    EXPECT_EQ(condition.count, TRIX_DEBUG_CHECKS_ON ? 1 : 0);
    EXPECT_EQ(message.count, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST(DebugCheckDeathTest, AFailingCheckLogsTheConditionThePlaceAndTheMessageThenAborts) {
    if (!TRIX_DEBUG_CHECKS_ON) GTEST_SKIP() << "the debug checks are compiled out of this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Calls calls;
    EXPECT_DEATH(
        TRIX_DCHECK(calls.no(), "seat %d holds %s", calls.value(), "14 cards"),
        "debug check failed: calls.no\\(\\) at .*debug_check_test.cpp:[0-9]+: seat 7 holds 14 cards");
    // Logging off or a sink of its own does not hide the line: it always reaches standard error.
    EXPECT_DEATH(
        {
            engine::setLogLevel(engine::LogLevel::Off);
            engine::setLogSink([](engine::LogLevel, std::string_view) {});
            TRIX_DCHECK(1 + 1 == 3, "arithmetic");
        },
        "debug check failed: 1 \\+ 1 == 3 .*: arithmetic");
}

TEST(DebugCheck, AFailingCheckIsNotRunInARelease) {
    if (TRIX_DEBUG_CHECKS_ON) GTEST_SKIP() << "the debug checks are on in this build";
    Calls calls;
    TRIX_DCHECK(calls.no(), "never %d", calls.value());
    EXPECT_EQ(calls.count, 0);
}

}  // namespace
