// Checks the event levels of the table file the build writes from
// assets-src/tables against what the event map relies on: every level of
// every card exists, its four words can be hidden and guessed, no event
// repeats a word, and each card's covers run from easy to hard.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tables/TableManager.h"

namespace Orvane {
namespace {

using WordSet = std::set<std::string, std::less<>>;

// Three cards of 3 x 3, 4 x 4 and 4 x 4 cells; level n is the record with
// Id n + 1.
constexpr int CARD_SIZES[] = {9, 16, 16};
constexpr int LEVEL_COUNT = 41;
// The difficulty covers tex_diff_1 to tex_diff_3.
constexpr int LOWEST_DIFFICULTY = 1;
constexpr int HIGHEST_DIFFICULTY = 3;

WordSet ReadWords(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/Resources" / (std::string(name) + ".txt");
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    WordSet words;
    for (std::string line; std::getline(in, line);) words.insert(line);
    return words;
}

struct EventTable {
    std::string name;
    std::vector<const OrvaneTable::EventRecord*> levels;  // by Id
};

// Only the catalogue's event tables; the text and general level tables are
// of other record types.
template <typename Record>
void AddIfEventTable(std::vector<EventTable>& tables, const char* name,
                     const OrvaneTable::TableDictionary<Record>& dictionary) {
    if constexpr (std::is_base_of_v<OrvaneTable::EventRecord, Record>) {
        EventTable table{name, {}};
        for (const auto& [id, record] : dictionary) table.levels.push_back(record.get());
        tables.push_back(table);
    }
}

std::vector<EventTable> ShippedEventTables() {
    std::vector<EventTable> tables;
#define ORVANE_TABLE(Name, tableName, Form) AddIfEventTable(tables, tableName, *TableManager::Get##Name());
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
    return tables;
}

std::vector<std::string> WordsOf(const OrvaneTable::EventRecord& level) {
    return {level.Word1, level.Word2, level.Word3, level.Word4};
}

TEST(ShippedEventTablesTest, EveryEventHasFortyOneLevelsOfDistinctAnswersRisingInDifficultyPerCard) {
    TableManager::LoadTableInEditor(TESSARY_ASSET_ROOT "/Game/GameRes/Texts/TableBytes/Table.bytes");
    ASSERT_NE(TableManager::GetTable(), nullptr);
    const WordSet dictionary = ReadWords("WordDicEN5");
    WordSet answers;
    for (const char* list : {"Level1WordLibEN5", "Level2WordLibEN5", "Level3WordLibEN5"}) {
        const WordSet words = ReadWords(list);
        answers.insert(words.begin(), words.end());
    }

    const std::vector<EventTable> tables = ShippedEventTables();
    EXPECT_EQ(tables.size(), 75u);
    for (const EventTable& table : tables) {
        SCOPED_TRACE(table.name);
        ASSERT_EQ(table.levels.size(), static_cast<std::size_t>(LEVEL_COUNT));
        WordSet eventWords;
        std::size_t level = 0;
        for (int cardSize : CARD_SIZES) {
            int previousDifficulty = LOWEST_DIFFICULTY;
            for (int cell = 0; cell < cardSize; ++cell, ++level) {
                const OrvaneTable::EventRecord& record = *table.levels[level];
                SCOPED_TRACE("level Id " + std::to_string(record.Id));
                EXPECT_EQ(record.Id, static_cast<int>(level) + 1);
                EXPECT_GE(record.Difficulty, previousDifficulty) << "easier than the level before it on its card";
                EXPECT_LE(record.Difficulty, HIGHEST_DIFFICULTY) << "no cover for this difficulty";
                previousDifficulty = record.Difficulty;
                for (const std::string& word : WordsOf(record)) {
                    EXPECT_TRUE(dictionary.count(word)) << word << " could never be guessed";
                    EXPECT_TRUE(answers.count(word)) << word << " is no answer word";
                    EXPECT_TRUE(eventWords.insert(word).second) << word << " comes twice in the event";
                }
            }
        }
    }
}

}  // namespace
}  // namespace Orvane
