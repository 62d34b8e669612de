// The dictionary check of a submitted guess, over a 12,000-word dictionary:
// a linear search of the word list in file order and a hashed set of the
// words, against the binary search over packed codes WordManager::IsAWord
// uses, for the first, a middle, the last (in file order) and a missing
// word. Each guess is checked once per unsolved board.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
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
// loads it through the WordManager and removes the files again. Returns the
// words in file order.
const std::vector<std::string>& LoadDictionary() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> inFileOrder;
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("tessary-bench-words-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Resources");
        std::ofstream dictionary(root / "Resources" / "WordDicEN5.txt");
        // A spread over the alphabet, so words differ in every position.
        for (int i = 0; i < kDictionarySize; ++i) inFileOrder.push_back(WordOf(i * 997 % 11881376));
        for (const std::string& word : inFileOrder) dictionary << word << "\n";
        dictionary.close();
        Engine::World world;
        Engine::AssetStore::Main().SetRoot(root);
        OrvaneGame::WordManager::Instance().ReloadWordList();
        std::filesystem::remove_all(root);
        return inFileOrder;
    }();
    return words;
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
            return "ZZZZZ";  // letters A to Z, so the packed lookup searches too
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

void BM_IsAWord_HashSet(benchmark::State& state) {
    const std::vector<std::string>& words = LoadDictionary();
    const std::unordered_set<std::string> set(words.begin(), words.end());
    const std::string probe = ProbeWord(words, state.range(0));
    for (auto _ : state) {
        bool found = set.count(probe) > 0;
        benchmark::DoNotOptimize(found);
    }
    SetLabel(state);
}
BENCHMARK(BM_IsAWord_HashSet)->DenseRange(0, 3);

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
