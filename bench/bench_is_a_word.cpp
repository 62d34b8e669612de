// The dictionary check of a submitted guess, over a 12,000-word dictionary:
// a linear search of the word list in file order against the hashed
// lookup WordManager::IsAWord uses, for the first, a middle, the last and
// a missing word. Each guess is checked once per unsolved board.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/WordManager.h"
#include "engine/AssetStore.h"
#include "engine/World.h"

namespace {

constexpr int kDictionarySize = 12000;

std::string WordOf(int number) {
    std::string word(5, 'A');
    for (int i = 4; i >= 0; --i, number /= 26) word[static_cast<size_t>(i)] = static_cast<char>('A' + number % 26);
    return word;
}

// Writes a dictionary of kDictionarySize words to a throw-away asset root,
// loads it through the WordManager and removes the files again.
const std::vector<std::string>& LoadDictionary() {
    static const bool loaded = [] {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("tessary-bench-words-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Resources");
        std::ofstream dictionary(root / "Resources" / "WordDicEN5.txt");
        // A spread over the alphabet, so words differ in every position.
        for (int i = 0; i < kDictionarySize; ++i) dictionary << WordOf(i * 997 % 11881376) << "\n";
        dictionary.close();
        Engine::World world;
        Engine::AssetStore::Main().SetRoot(root);
        OrvaneGame::WordManager::Instance().ReloadWordList();
        std::filesystem::remove_all(root);
        return true;
    }();
    (void)loaded;
    return OrvaneGame::WordManager::Instance().GetAllWords();
}

// Argument: 0 the first word, 1 the middle one, 2 the last, 3 a missing one.
std::string ProbeWord(const std::vector<std::string>& words, int64_t which) {
    switch (which) {
        case 0:
            return words.front();
        case 1:
            return words[words.size() / 2];
        case 2:
            return words.back();
        default:
            return "ZZZZ1";
    }
}

void SetLabel(benchmark::State& state) {
    static const char* kLabels[] = {"first", "middle", "last", "missing"};
    state.SetLabel(kLabels[state.range(0)]);
}

void BM_IsAWord_LinearSearch(benchmark::State& state) {
    const std::vector<std::string>& words = LoadDictionary();
    const std::string probe = ProbeWord(words, state.range(0));
    for (auto _ : state) {
        bool found = std::find(words.begin(), words.end(), probe) != words.end();
        benchmark::DoNotOptimize(found);
    }
    SetLabel(state);
}
BENCHMARK(BM_IsAWord_LinearSearch)->DenseRange(0, 3);

void BM_IsAWord_WordManager(benchmark::State& state) {
    const std::vector<std::string>& words = LoadDictionary();
    const std::string probe = ProbeWord(words, state.range(0));
    const OrvaneGame::WordManager& manager = OrvaneGame::WordManager::Instance();
    if (manager.IsAWord(probe) != (state.range(0) != 3)) state.SkipWithError("wrong answer");
    for (auto _ : state) {
        bool found = manager.IsAWord(probe);
        benchmark::DoNotOptimize(found);
    }
    SetLabel(state);
}
BENCHMARK(BM_IsAWord_WordManager)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
