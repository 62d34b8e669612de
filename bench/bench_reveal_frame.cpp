// One frame of the game while a guess is being revealed on all four boards:
// the frame's whole step (clock, scheduler, tweens, every component's
// update) with four rows turning, the keys waiting for them and the typing
// rows redrawing. Each timed frame is one in which a reveal runs; when the
// reveals are over, the next guess is entered outside the timing. The run
// also reports the heap allocations made per timed frame (starting a reveal
// allocates; running one must not).

#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "BenchGameScreen.h"
#include "engine/Frame.h"
#include "engine/SaveStore.h"


namespace {

using namespace BenchGame;

constexpr double kFrame = 1.0 / 60;
constexpr int kGuessesPerGame = kRows - 1;

bool Revealing() {
    const GameManager& game = GameManager::Instance();
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        const int row = game.GetCurLineIndex(wordPos) - 1;
        if (row >= 0 && game.GetLinesDict().at(wordPos)[row]->IsRevealing()) return true;
    }
    return false;
}

void BM_FrameDuringFourBoardReveal(benchmark::State& state) {
    Engine::SaveStore::Close();
    ShippedWorld world;
    std::string guess;
    KeyboardController* keyboard = StartPracticeScreen(state, guess);
    if (keyboard == nullptr) return;
    int guessesInGame = 0;
    auto enterGuess = [&] {
        if (guessesInGame == kGuessesPerGame) {
            StartGame(guess);
            guessesInGame = 0;
        }
        for (char letter : guess) keyboard->GetKey(std::string(1, letter));
        keyboard->Enter();
        ++guessesInGame;
        // The first frame of a reveal starts its tweens; it is not a steady one.
        Engine::Frame::Step(kFrame);
    };
    enterGuess();

    size_t allocations = 0;
    for (auto _ : state) {
        if (!Revealing()) {
            state.PauseTiming();
            enterGuess();
            state.ResumeTiming();
        }
        const size_t before = gAllocations.load(std::memory_order_relaxed);
        Engine::Frame::Step(kFrame);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameDuringFourBoardReveal);

}  // namespace

BENCHMARK_MAIN();
