#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The manual time, or NaN while the system time is used. One atomic holds
// both the mode and the value, so a reader on another thread never sees a
// mode that does not match the value.
std::atomic<double> gManualNow{std::numeric_limits<double>::quiet_NaN()};

double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void Clock::SetNow(double unixSeconds) {
    if (!std::isfinite(unixSeconds)) return;
    gManualNow.store(unixSeconds);
}

void Clock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    double current = gManualNow.load();
    while (!std::isnan(current) && !gManualNow.compare_exchange_weak(current, current + seconds)) {
    }
}

void Clock::UseSystemTime() { gManualNow.store(std::numeric_limits<double>::quiet_NaN()); }

bool Clock::IsManual() { return !std::isnan(gManualNow.load()); }

double Clock::NowSeconds() {
    const double manual = gManualNow.load();
    return std::isnan(manual) ? SystemSeconds() : manual;
}

int64_t Clock::NowUnixSeconds() { return static_cast<int64_t>(std::floor(NowSeconds())); }

}  // namespace Engine
