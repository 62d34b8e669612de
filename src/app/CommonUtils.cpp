#include "app/CommonUtils.h"

#include <cmath>
#include <random>

namespace Orvane {
namespace {

// One generator per thread, seeded once from the system's entropy source:
// its sequence does not repeat in any run, and a draw (a key's sound picks
// its clip and pitch on every press) does not open the entropy source again.
std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

double CommonUtils::GetFixedRandom(const TimeTool::Date& date) {
    return GetFixedDouble(static_cast<int64_t>(date.Year) * 380 + static_cast<int64_t>(date.Month) * 31 + date.Day);
}

double CommonUtils::GetFixedDouble(int64_t seed) {
    // The product goes through memory so that no compiler fuses it with the
    // subtraction into one multiply-add, which would round differently and
    // change the daily words on some devices.
    volatile double product = std::sin(static_cast<double>(seed)) * 10000.0;
    const double y = product;
    return y - std::floor(y);
}

int32_t CommonUtils::GetRandom(int32_t min, int32_t max) {
    if (max <= min) return min;
    std::mt19937_64& generator = Generator();
    return std::uniform_int_distribution<int32_t>(min, max - 1)(generator);
}

double CommonUtils::GetRandom() {
    std::mt19937_64& generator = Generator();
    // The top 53 bits scaled by 2^-53 always stay below 1, which a
    // floating-point distribution does not promise.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

Engine::Routine::Control CommonUtils::StartCoroutine(Engine::Routine routine) {
    return Engine::Routine::Start(std::move(routine));
}

Engine::TimerHandle CommonUtils::DealyExec(float delaySecs, std::function<void()> delayAction) {
    return Engine::Scheduler::Main().After(delaySecs, std::move(delayAction));
}

void CommonUtils::WhenAllComplete(const std::vector<Engine::Tween>& tweens, std::function<void()> callback) {
    // Watched once a frame rather than through the tweens' own completion
    // callbacks, which belong to whoever made the tweens.
    std::vector<Engine::Tween> waiting;
    for (const Engine::Tween& tween : tweens)
        if (tween.IsActive()) waiting.push_back(tween);
    auto timer = std::make_shared<Engine::TimerHandle>();
    *timer = Engine::Scheduler::Main().EveryFrame(
        [timer, waiting = std::move(waiting), callback = std::move(callback)](float) {
            for (const Engine::Tween& tween : waiting)
                if (tween.IsActive()) return;
            timer->Cancel();
            if (callback) callback();
        });
}

}  // namespace Orvane
