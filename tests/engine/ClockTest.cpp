/*
 * Checks a clock shared by the whole process that follows the system time or stands at a time set
 * by hand. Tests set a time, advance it and compare what is read, and TearDown goes back to system
 * time so that no manual value reaches the next test. The last test reads from a second thread
 * while the first one advances.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/Clock.h"

using Engine::Clock;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemTime(); }
};

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TEST_F(ClockTest, ManualClockStandsStillAndMovesOnlyByAdvance) {
    Clock::SetNow(1640995200.25);
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 1640995200.25);
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 1640995200.25) << "no system time leaks in";

    Clock::Advance(0.5);
    Clock::Advance(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 1640995200.75 + 1.0 / 60.0);
    EXPECT_EQ(Clock::NowUnixSeconds(), 1640995200);

    Clock::SetNow(std::numeric_limits<double>::quiet_NaN());
    Clock::SetNow(std::numeric_limits<double>::infinity());
    Clock::Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 1640995200.75 + 1.0 / 60.0) << "non-finite values are ignored";
}

TEST_F(ClockTest, WholeSecondsRoundDown) {
    // Rounding down differs from a plain cast below zero: -0.5 must give -1, where a cast would
    // give 0.
    const struct {
        double seconds;
        int64_t whole;
    } cases[] = {{100.0, 100}, {100.999, 100}, {0.0, 0}, {-0.5, -1}, {-1.0, -1}};
    for (const auto& c : cases) {
        Clock::SetNow(c.seconds);
        EXPECT_EQ(Clock::NowUnixSeconds(), c.whole) << c.seconds;
    }
}

TEST_F(ClockTest, SystemTimeIsTheDefaultAndIgnoresAdvance) {
    Clock::SetNow(5.0);
    Clock::UseSystemTime();
    EXPECT_FALSE(Clock::IsManual());
    // A million seconds is far beyond the 60 allowed below, so an advance that took effect would
    // be noticed.
    Clock::Advance(1e6);
    EXPECT_NEAR(Clock::NowSeconds(), SystemSeconds(), 60.0);
}

TEST_F(ClockTest, ReadersOnOtherThreadsSeeOnlyValuesTheClockHeld) {
    // Every value the clock takes is a whole number of seconds, so a torn
    // or mixed-up read would show as a fraction or a time going backwards.
    Clock::SetNow(1000.0);
    std::atomic<bool> done{false};
    std::atomic<bool> bad{false};
    std::thread reader([&] {
        double last = 0;
        while (!done) {
            const double now = Clock::NowSeconds();
            if (now != std::floor(now) || now < last || now < 1000.0) bad = true;
            last = now;
        }
    });
    // Starting at 1000, 20000 steps of one second end at exactly 21000, since doubles hold whole
    // numbers of this size without rounding.
    for (int i = 0; i < 20000; ++i) Clock::Advance(1.0);
    // Must be set before the join, as the reader loops until it sees it.
    done = true;
    reader.join();
    EXPECT_FALSE(bad);
    EXPECT_DOUBLE_EQ(Clock::NowSeconds(), 21000.0);
}

}  // namespace
