// One submitted guess on four unsolved boards, taken apart:
//
//   Rules    the game value alone (Puzzle::Submit): the dictionary check,
//            the marks of each board, counts, rows, letter states.
//   Drawing  the rows and keys alone: each board's row shows the guess with
//            its marks, the keys take their states, the keyboard recolours.
//   Whole    five letters typed and Enter through the keyboard: both of the
//            above plus the flow around them (the reveal it starts is
//            ended outside the timing); with a save store the
//            accepted guess is also written to the player's data folder (an
//            atomic write with its fsyncs).
//
// The boards, rows and keys are built in code; the words are the shipped
// word files. A game is restarted before its ninth guess, so every timed
// guess is an ordinary accepted one.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchGameScreen.h"
#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "core/GameWorld.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/Puzzle.h"
#include "core/WordManager.h"
#include "engine/AssetStore.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SaveStore.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "player/SaveManager.h"

namespace {

using namespace BenchGame;
using OrvaneGame::GameManager;
using OrvaneGame::WordPos;
using Orvane::UI::KeyboardController;
using Orvane::UI::KeyboardKey;
using Orvane::UI::Line;

constexpr int kGuessesPerGame = kRows - 1;

void SubmitGuesses(benchmark::State& state) {
    ShippedWorld world;
    std::string guess;
    KeyboardController* keyboard = StartPracticeScreen(state, guess);
    if (keyboard == nullptr) return;
    int guessesInGame = 0;
    for (auto _ : state) {
        if (guessesInGame == kGuessesPerGame) {
            state.PauseTiming();
            StartGame(guess);
            guessesInGame = 0;
            state.ResumeTiming();
        }
        for (char letter : guess) keyboard->GetKey(std::string(1, letter));
        keyboard->Enter();
        ++guessesInGame;
        // No frames run here: the reveal the guess started (and the pops of
        // its letters) end at once, outside the timing, as the frames after
        // it would end them (those frames are bench_reveal_frame's).
        state.PauseTiming();
        Engine::TweenManager::Main().KillAll(true);
        Engine::TweenManager::Main().Update(0);
        state.ResumeTiming();
    }
    if (GameManager::Instance().GetGuessCount() != 4 * guessesInGame) state.SkipWithError("a guess was not taken on all four boards");
    state.SetItemsProcessed(state.iterations());
}

// A game of the shipped words and a guess that lands on all four boards,
// taken from a game the manager starts; false when the word files lack them.
bool StartedPuzzle(OrvaneGame::Puzzle& puzzle, std::string& guess) {
    GameManager& game = GameManager::Instance();
    game.ResetForTests();
    game.SetGameType(OrvaneGame::GameType::Normal);
    game.SetGameMode(OrvaneGame::GameMode::Practice);
    OrvaneGame::WordManager::Instance().Init();
    if (!StartGame(guess)) return false;
    puzzle = game.GetPuzzle();
    return true;
}

void BM_SubmitGuessRules(benchmark::State& state) {
    Engine::SaveStore::Close();
    ShippedWorld world;
    OrvaneGame::Puzzle start;
    std::string guess;
    if (!StartedPuzzle(start, guess)) {
        state.SkipWithError("no game could start: the shipped word files are missing or lack the guess words");
        return;
    }
    const OrvaneGame::WordManager& words = OrvaneGame::WordManager::Instance();
    const OrvaneGame::Puzzle::WordList wordList = [&words](const std::string& word) { return words.IsAWord(word); };
    // One game of eight guesses per iteration: a fresh copy, then the guesses.
    for (auto _ : state) {
        OrvaneGame::Puzzle puzzle = start;
        for (int i = 0; i < kGuessesPerGame; ++i) {
            const OrvaneGame::Puzzle::GuessResult result = puzzle.Submit(guess, wordList);
            benchmark::DoNotOptimize(result);
        }
        if (puzzle.GetGuessCount() != 4 * kGuessesPerGame) {
            state.SkipWithError("a guess was not taken on all four boards");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kGuessesPerGame);
    GameManager::Instance().ResetForTests();
}
BENCHMARK(BM_SubmitGuessRules);

void BM_SubmitGuessDrawing(benchmark::State& state) {
    Engine::SaveStore::Close();
    ShippedWorld world;
    std::string guess;
    KeyboardController* keyboard = StartPracticeScreen(state, guess);
    if (keyboard == nullptr) return;
    // The game takes one guess; the timing draws it again and again.
    for (char letter : guess) keyboard->GetKey(std::string(1, letter));
    keyboard->Enter();
    // No frames run here: the key colours are not held for the reveal.
    keyboard->HoldKeyColours(0);
    GameManager& game = GameManager::Instance();
    for (auto _ : state) {
        for (WordPos wordPos : OrvaneGame::BOARD_ORDER) game.DrawRow(wordPos, 0);
        keyboard->RefreshAllKeysColor();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubmitGuessDrawing);

void BM_SubmitGuessWhole(benchmark::State& state) {
    Engine::SaveStore::Close();
    SubmitGuesses(state);
}
BENCHMARK(BM_SubmitGuessWhole);

void BM_SubmitGuessWholeWithSave(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessary-bench-guess-" + std::to_string(::getpid()));
    if (!Engine::SaveStore::Open(folder)) {
        state.SkipWithError("the save store could not open its folder");
        return;
    }
    OrvaneGame::SaveManager::Instance().ResetForTests();
    SubmitGuesses(state);
    Engine::SaveStore::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SubmitGuessWholeWithSave);

}  // namespace

BENCHMARK_MAIN();
