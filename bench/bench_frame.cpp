// One frame of the main loop's timing work: the scheduler's tick and the
// tween update, idle and with a few hundred tweens running on as many
// objects. Each run also reports the heap allocations made per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"


namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;

// What a busy screen keeps running: every object moves and fades back and
// forth, and every tenth also runs an endless sequence with a punch.
void StartTweens(int objects) {
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < objects; ++i) {
        GameObject* cell = GameObject::Create("cell", root);
        Image* image = cell->AddComponent<Image>();
        TweenShortcuts::MoveAnchoredBy(cell, {0, 20}, 0.5f + 0.01f * static_cast<float>(i % 7))
            .SetLoops(-1, LoopType::Yoyo);
        TweenShortcuts::Fade(image, 0.2f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        if (i % 10 == 0) {
            Sequence::Create()
                .Append(TweenShortcuts::PunchScale(cell, {0.2f, 0.2f, 0}, 0.3f))
                .AppendInterval(0.2f)
                .AppendCallback([] {})
                .SetLoops(-1);
        }
    }
    // The scheduler's usual load: a one-second countdown and a per-frame callback.
    Scheduler::Main().Every(1.0, [] {});
    Scheduler::Main().EveryFrame([](float) {});
}

void RunFrames(benchmark::State& state) {
    // Warm up, so the frames measured are steady-state ones.
    for (int i = 0; i < 10; ++i) {
        Scheduler::Main().Tick(kFrame);
        TweenManager::Main().Update(kFrame);
    }
    const size_t before = gAllocations.load();
    for (auto _ : state) {
        Scheduler::Main().Tick(kFrame);
        TweenManager::Main().Update(kFrame);
    }
    const size_t allocations = gAllocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(TweenManager::Main().ActiveCount());
}

void BM_FrameIdle(benchmark::State& state) {
    World world;
    RunFrames(state);
}
BENCHMARK(BM_FrameIdle);

void BM_FrameWithTweens(benchmark::State& state) {
    World world;
    StartTweens(static_cast<int>(state.range(0)));
    RunFrames(state);
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
