// Loading the shipped table file: parsing from memory, and the whole editor
// load through TableManager including the file read.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tables/Table.h"
#include "tables/TableManager.h"
#include "tables/TableReader.h"

namespace {

// The macro must expand to a string literal, because the compiler joins it to the path that
// follows.
const std::string TABLE_FILE = TESSARY_ASSET_ROOT "/Game/GameRes/Texts/TableBytes/Table.bytes";

// A file that cannot be opened gives an empty vector: the first iterator then already equals the
// end iterator. Binary mode keeps the bytes unchanged.
std::vector<std::uint8_t> ReadTableFile() {
    std::ifstream file(TABLE_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void BM_DeserializeShippedTable(benchmark::State& state) {
    // Read once before the loop, so the timing covers parsing and no file access.
    const std::vector<std::uint8_t> bytes = ReadTableFile();
    if (bytes.empty()) {
        state.SkipWithError("Table.bytes not found; build the tessary_assets target first");
        return;
    }
    for (auto _ : state) {
        // Table and reader are made anew in each pass, so no pass starts from what an earlier one
        // left in them.
        OrvaneTable::Table table;
        OrvaneTable::TableReader reader(bytes);
        table.Deserialize(reader);
        benchmark::DoNotOptimize(table.GetI18nByID("UI_DAILY_PLAY"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DeserializeShippedTable);

void BM_LoadShippedTableInEditor(benchmark::State& state) {
    for (auto _ : state) {
        Orvane::TableManager::LoadTableInEditor(TABLE_FILE);
        // The same lookup key as in BM_DeserializeShippedTable, so the two timings differ in how
        // the table is loaded, not in the text asked for.
        benchmark::DoNotOptimize(Orvane::TableManager::GetI18nByID("UI_DAILY_PLAY"));
    }
}
BENCHMARK(BM_LoadShippedTableInEditor);

}  // namespace

BENCHMARK_MAIN();
