// One save-store write of a typical player record (a few hundred bytes of
// JSON): the temporary file, its fsync, the two renames and the folder fsync.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/SaveStore.h"

namespace {

// The counter goes into lastLoginTimeStamp and gameCount, so successive records differ: counter 3
// gives gameCount 45. The other fields stay fixed, which keeps the record's size nearly constant.
nlohmann::json TypicalRecord(int64_t counter) {
    return {
        {"userId", "7f3c2a9e-41d8-4b6a-9c1e-2f5b8d7a6c30"},
        {"regTimeStamp", 1640995200},
        {"lastLoginTimeStamp", 1641081600 + counter},
        {"gameCount", 42 + counter},
        {"winCount", 37},
        {"curStreak", 5},
        {"maxStreak", 12},
        {"dailyGameCount", 20},
        {"dailyWinCount", 18},
        {"guessWinRound", {{"4", 3}, {"5", 9}, {"6", 11}, {"7", 8}, {"8", 4}, {"9", 2}}},
        {"guessDailyGameWinRound", {{"5", 4}, {"6", 7}, {"7", 5}, {"8", 2}}},
        {"usedWords", {"crane", "slate", "pious", "dwarf", "glyph", "mound", "tiger", "quilt"}},
        {"reviveCount", 1},
    };
}

void BM_SaveStoreWriteRecord(benchmark::State& state) {
    // The process id in the name keeps benchmark processes running at the same time out of each
    // other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-save-store-" + std::to_string(::getpid()));
    if (!Engine::SaveStore::Open(folder)) {
        state.SkipWithError("cannot open the data folder");
        return;
    }
    // Measured once, on the record for counter 0. From counter 58 on, gameCount reaches 100 and
    // the JSON is a byte longer, so the reported size is a close figure rather than an exact one.
    const size_t recordBytes = TypicalRecord(0).dump().size();
    int64_t counter = 0;
    for (auto _ : state) {
        // The record is built inside the timed loop, so its construction counts towards each
        // write.
        const bool written = Engine::SaveStore::Set(Engine::SaveStore::DEFAULT_FILE, "user.data.save.key",
                                                    TypicalRecord(counter++));
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(recordBytes));
    state.counters["record_bytes"] = static_cast<double>(recordBytes);
    Engine::SaveStore::Close();
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // benchmark.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveStoreWriteRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
