/*
 * Checks how TableManager loads tables from bytes, a stream and a file, what its lookups return
 * before and after, and how I18N::T turns a key into text. Most tests build a small file in
 * memory, load it and look up its keys; the last one loads the table file of the build. The loaded
 * table belongs to the process and outlives a test, so a test has to load what it looks up and
 * cannot count on an empty manager.
 */
#include "tables/TableManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TableFiles.h"
#include "engine/OrvaneLog.h"
#include "support/TempDir.h"
#include "tables/I18N.h"
#include "tables/TableFormatError.h"

namespace Orvane {
namespace {

using namespace TableTest;

void LoadBytes(const Bytes& file) { TableManager::InitTableByBytes(file); }

// The bytes are copied into the stream, so it does not depend on the vector afterwards.
std::istringstream StreamOf(const Bytes& file) { return std::istringstream(std::string(file.begin(), file.end())); }

TEST(TableManagerTest, NothingIsFoundBeforeTheFirstLoad) {
    // The manager's state lives for the whole process, so the check runs in
    // a fresh process that has loaded nothing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew for this statement, so tables loaded by
    // earlier tests are not there. The child can report only through its exit code: 0 when every
    // lookup came back empty and I18N::T fell back to the trimmed key.
    EXPECT_EXIT(
        {
            const bool empty = TableManager::GetTable() == nullptr &&
                               TableManager::GetI18nByID("UI_DAILY_PLAY") == nullptr &&
                               TableManager::GetI18n() == nullptr &&
                               TableManager::GetEasterday20230401ByID(1) == nullptr &&
                               TableManager::GetEventRecordByID("20250302_easter", 1) == nullptr &&
                               TableManager::GetEventRecordCount("20250302_easter") == 0 &&
                               I18N::T(" UI_DAILY_PLAY\n") == "UI_DAILY_PLAY";
            std::exit(empty ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(TableManagerTest, SecondLoadReplacesEveryTable) {
    // The first file has two tables and the second only one of them, so a load that merged instead
    // of replacing would leave the voyage level behind.
    LoadBytes(FileWith({{"i18n", {TextRecord("FIRST", "one")}}, {"voyage20221101", {LaterLevel(1, 1, {"a"})}}}));
    // Held across the second load because firstRecord is a plain pointer into this table and is
    // read again at the end.
    const auto firstTable = TableManager::GetTable();
    const OrvaneTable::Tab_I18n* firstRecord = TableManager::GetI18nByID("FIRST");
    ASSERT_NE(firstRecord, nullptr);

    const Bytes second = FileWith({{"i18n", {TextRecord("SECOND", "two")}}});
    std::istringstream stream = StreamOf(second);
    TableManager::InitTableByStream(stream);

    EXPECT_EQ(TableManager::GetI18nByID("FIRST"), nullptr);
    EXPECT_EQ(TableManager::GetVoyage20221101ByID(1), nullptr);
    ASSERT_NE(TableManager::GetI18nByID("SECOND"), nullptr);
    EXPECT_EQ(TableManager::GetI18n()->size(), 1u);
    // Whoever still holds the first table can keep reading it.
    EXPECT_EQ(firstTable->GetI18nByID("FIRST"), firstRecord);
    EXPECT_EQ(firstRecord->En, "one");
}

TEST(TableManagerTest, StreamIsReadFromItsStart) {
    const Bytes file = FileWith({{"i18n", {TextRecord("KEY", "text")}}});
    std::istringstream stream = StreamOf(file);
    stream.seekg(0, std::ios::end);
    // Reading past the end sets the fail state too, and seekg does nothing on a failed stream. The
    // loader therefore has to clear the state before it goes back to the start.
    stream.get();  // leaves the stream at its end with eof set
    TableManager::InitTableByStream(stream);
    EXPECT_NE(TableManager::GetI18nByID("KEY"), nullptr);
}

// Keeps the log lines with their levels, so a test can check the exact text and that nothing else
// was logged.
class TableLoadFailureTest : public testing::Test {
protected:
    void SetUp() override {
        OrvaneLog::SetEnabled(true);
        OrvaneLog::SetSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    void TearDown() override {
        // Removes the sink while the vector it writes to still exists.
        OrvaneLog::SetSink({});
        OrvaneLog::SetEnabled(false);
    }

    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(TableLoadFailureTest, FailureIsLoggedPassedOnAndKeepsWhatWasRead) {
    TableByteWriter file;
    file.WriteHeader();
    WriteTable(file, "i18n", {TextRecord("KEPT", "k")});
    // WriteTable makes only whole records, so this one is written by hand: a count of one, a
    // length of 4, then a tag made from 112, which the reader rejects as a type.
    file.WriteTableStart("voyage20221101", 1);
    file.WriteUInt32(4);
    file.WriteTag(OrvaneTable::MakeTag(112, 0));

    // A try block instead of EXPECT_THROW, because the message is checked as well. FAIL is reached
    // only if nothing was thrown, and an exception of another type passes the catch and fails the
    // test.
    try {
        TableManager::InitTableByBytes(file.GetBytes());
        FAIL() << "the load did not fail";
    } catch (const OrvaneTable::TableFormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid tag type");
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Error);
    // The line is a fixed text, which says that loading the table configuration failed and that it
    // should be checked, followed by the message of the exception.
    EXPECT_EQ(lines[0].second, "加载表配置出错,检查表配置:Invalid tag type");
    EXPECT_NE(TableManager::GetI18nByID("KEPT"), nullptr);
    // The table whose record broke is present but empty, while the text table read before it keeps
    // its record.
    EXPECT_TRUE(TableManager::GetVoyage20221101()->empty());
}

TEST_F(TableLoadFailureTest, MissingEditorFileThrowsAndKeepsTheCurrentTable) {
    LoadBytes(FileWith({{"i18n", {TextRecord("KEY", "text")}}}));
    TestSupport::TempDir folder{"tables"};
    // Unlike a file that breaks midway, a missing file fails before the current table is replaced,
    // so "KEY" is still found below.
    EXPECT_THROW(TableManager::LoadTableInEditor((folder.GetPath() / "absent.bytes").string()), std::runtime_error);
    EXPECT_NE(TableManager::GetI18nByID("KEY"), nullptr);
}

TEST(TableManagerTest, EditorLoadReadsTheFile) {
    const Bytes file = FileWith({{"i18n", {TextRecord("FROM_FILE", "yes")}}});
    TestSupport::TempDir folder{"tables"};
    // Write returns the full path, which is what the editor load takes instead of an asset path.
    const std::string path = folder.Write("Table.bytes", std::string(file.begin(), file.end()));
    TableManager::LoadTableInEditor(path);
    ASSERT_NE(TableManager::GetI18nByID("FROM_FILE"), nullptr);
    EXPECT_EQ(TableManager::GetI18nByID("FROM_FILE")->En, "yes");
}

TEST(I18NTest, TrimsTheKeyAndReturnsEnglishOrTheTrimmedKey) {
    TableByteWriter translated = TextRecord("UI_DAILY_PLAY", "Play");
    WriteStringField(translated, I18N_CN, "开始");
    WriteStringField(translated, I18N_PT, "Jogar");
    // Has an id and a Chinese text but no English field, so the record is found while its English
    // text stays empty.
    TableByteWriter untranslated;
    WriteStringField(untranslated, I18N_ID, "NO_ENGLISH");
    WriteStringField(untranslated, I18N_CN, "中文");
    LoadBytes(FileWith({{"i18n", {translated, untranslated, TextRecord("TWO WORDS", "Spaced")}}}));

    // Two results look alike but differ in cause: a key without a record comes back trimmed, as "
    // MISSING_KEY\r\n" gives "MISSING_KEY", while a record with empty English gives "" and not its
    // key. "TWO WORDS" shows that a space inside a key is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"UI_DAILY_PLAY", "Play"},
        {" UI_DAILY_PLAY\n", "Play"},
        {"\r\n  UI_DAILY_PLAY \r\n", "Play"},
        {"TWO WORDS", "Spaced"},
        {"  MISSING_KEY\r\n", "MISSING_KEY"},
        {"\tUI_DAILY_PLAY", "\tUI_DAILY_PLAY"},  // only spaces and line ends are trimmed
        {"NO_ENGLISH", ""},                      // English is shown even when empty
        {" \r\n ", ""},
        {"", ""},
    };
    // The quotes make blanks and line ends around a failing key visible.
    for (const auto& [key, text] : cases) EXPECT_EQ(I18N::T(key), text) << '"' << key << '"';
}

// The table file the build writes from assets-src/tables.
TEST(ShippedTableTest, HoldsEveryTextTheGameAsksFor) {
    // The path is joined from adjacent literals, so TESSARY_ASSET_ROOT must itself be a string
    // literal.
    TableManager::LoadTableInEditor(TESSARY_ASSET_ROOT "/Game/GameRes/Texts/TableBytes/Table.bytes");

    std::vector<std::string> keys = {"UI_DAILY_PLAY", "UI_EVENT_PLAY_PREVIOUS", "UI_COMMON_ADFAIL"};
    // Adds a title and a description for each number from 1 to 20, 40 keys in all.
    for (int i = 1; i <= 20; ++i) {
        keys.push_back("UI_PUSH_TITLE" + std::to_string(i));
        keys.push_back("UI_PUSH_DES" + std::to_string(i));
    }
    // The eleven calendar events name their title keys; every other event's
    // key is UI_<WORD>_EVENT_TITLE.
    const std::vector<std::string> calendarTitles = {
        "UI_EASTER_EVENT_TITLE",       "UI_TRAVEL_TIME_EVENT_TITLE",    "UI_FLOWERWORLD_EVENT_TITLE",
        "UI_MOTHERSDAY_EVENT_TITLE",   "UI_HAPPY_PETS_EVENT_TITLE",     "UI_FATHHERSDAY_EVENT_TITLE",
        "UI_OUTDOOR_GRIILL_EVENT_TITLE", "UI_CITY_HOLIDAYS_EVENT_TITLE", "UI_RAINY_SEASON_EVENT_TITLE",
        "UI_HAPPYLIFE_EVENT_TITLE",    "UI_SUMMER_BEACH_EVENT_TITLE"};
    // These are looked up exactly as spelt. FATHHERSDAY and GRIILL have to match the ids in the
    // table, so changing them here alone would break the lookup.
    keys.insert(keys.end(), calendarTitles.begin(), calendarTitles.end());
    // One word for each event, so a word such as "halloween" stands here several times; a repeat
    // only checks the same key again.
    const std::vector<std::string> earlierEventWords = {
        "fooddrinks", "undersea", "fall", "studentlife", "musicdance", "greenplanet", "halloween", "voyage",
        "thanksgiving", "movietime", "christmas", "wintertime", "dragon", "valentineday", "goodday", "stpat",
        "spring", "easterday", "holidaytour", "mothersday", "flowerworld", "honeypets", "fathersday", "indepday",
        "summerfest", "autotravel", "poolparties", "picnictime", "majorconcerts", "artisticcharm", "dessertparty",
        "halloween", "thanksgiving", "snowfestival", "christmas", "wintertime", "dessertdinner", "valentinesday",
        "carnivalcelebration", "stpatricksday", "outingseason", "easteradventure", "gardenartexhibition",
        "mothersday", "munchkinparty", "artexhibitionstars", "fathersday", "independenceday", "jungle",
        "summerfrenzy", "marineholidays", "picnictime", "beerparadise", "leisurelytime", "halloween",
        "firesideparties", "thanksgivingday", "icefestival", "christmasday", "wintertime", "goodday",
        "valentinesday", "spring", "stpatricksday"};
    // Catches an entry lost or added while editing the list, which the lookups below would not
    // notice.
    ASSERT_EQ(earlierEventWords.size(), 64u);
    for (std::string word : earlierEventWords) {
        // Works on the loop's own copy of the word. The cast is needed because toupper is
        // undefined for negative char values. "fooddrinks" becomes "UI_FOODDRINKS_EVENT_TITLE".
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        keys.push_back("UI_" + word + "_EVENT_TITLE");
    }

    for (const std::string& key : keys) {
        const OrvaneTable::Tab_I18n* record = TableManager::GetI18nByID(key);
        // Stops the test at a missing key, since the next line reads through the pointer; an empty
        // text is only noted and the loop goes on.
        ASSERT_NE(record, nullptr) << key;
        EXPECT_FALSE(record->En.empty()) << key;
    }
    // Two known texts, read through I18N::T, show that the keys lead to the right records and not
    // merely to some text.
    EXPECT_EQ(I18N::T("UI_DAILY_PLAY"), "Play");
    EXPECT_EQ(I18N::T("UI_FOODDRINKS_EVENT_TITLE"), "Food & Drinks");
}

}  // namespace
}  // namespace Orvane
