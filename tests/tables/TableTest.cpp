/*
 * Checks what a Table holds after loading a file: which records each table keeps, under which ID,
 * and how an event name leads to its table. Each test assembles a file from helper-made records,
 * passes it through Load and asks the Table's getters. Tables, records and root fields are read in
 * file order, so several tests place a good table after something unknown to show that the reader
 * came out at the right byte. Lookups give a pointer that is null when the ID is absent, which is
 * why tests assert it before reading through it.
 */
#include "tables/Table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFiles.h"
#include "tables/TableFormatError.h"
#include "tables/TableReader.h"

namespace OrvaneTable {
namespace {

using namespace TableTest;

// Lets a TableFormatError pass through, which the failure test depends on.
void Load(Table& table, const Bytes& file) {
    TableReader reader(file);
    table.Deserialize(reader);
}

TEST(TableTest, HeadOnlyGivesEveryTableEmpty) {
    Table table;
    Load(table, FileWith({}));
// The catalogue expands this macro once per table it lists, so a table added there is checked here
// without another line. The macro must exist before the include and is removed afterwards so that
// the catalogue can be expanded elsewhere with another meaning.
#define ORVANE_TABLE(Name, tableName, Form) EXPECT_TRUE(table.Get##Name().empty()) << tableName;
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
}

// "A" appears twice, so three records leave two entries and the second text stays. The two levels
// with ID 1 do the same for a numeric key: Difficulty 3 and Word4 "z" both come from the later
// record.
TEST(TableTest, RecordsAreFiledUnderTheirIdAndLaterDuplicatesWin) {
    Table table;
    Load(table, FileWith({{"i18n", {TextRecord("A", "first"), TextRecord("B", "bee"), TextRecord("A", "second")}},
                          {"voyage20221101",
                           {LaterLevel(1, 2, {"a", "b", "c", "d"}), LaterLevel(1, 3, {"w", "x", "y", "z"})}}}));

    EXPECT_EQ(table.GetI18n().size(), 2u);
    ASSERT_NE(table.GetI18nByID("A"), nullptr);
    EXPECT_EQ(table.GetI18nByID("A")->En, "second");
    EXPECT_EQ(table.GetI18nByID("B")->En, "bee");
    EXPECT_EQ(table.GetI18nByID("C"), nullptr);

    const Tab_Voyage20221101* level = table.GetVoyage20221101ByID(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Difficulty, 3);
    EXPECT_EQ(level->TargetScore, 100);
    EXPECT_EQ(level->Word4, "z");
    EXPECT_EQ(table.GetVoyage20221101ByID(2), nullptr);
}

// The two forms store their words under different field numbers. Checking the first and last word
// of each would reveal a table read with the other form's numbering.
TEST(TableTest, EarlyAndLaterEventFormsNumberTheirWordsDifferently) {
    Table table;
    Load(table, FileWith({{"fooddrinks20220801", {EarlyLevel(1, 4, {"apple", "bread", "candy", "donut"})}},
                          {"summerbeach20250802", {LaterLevel(7, 5, {"beach", "waves", "sandy", "shell"})}}}));

    const Tab_Fooddrinks20220801* early = table.GetFooddrinks20220801ByID(1);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->Difficulty, 4);
    EXPECT_EQ(early->Word1, "apple");
    EXPECT_EQ(early->Word4, "donut");

    const Tab_Summerbeach20250802* later = table.GetSummerbeach20250802ByID(7);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->TargetScore, 700);
    EXPECT_EQ(later->Word1, "beach");
    EXPECT_EQ(later->Word4, "shell");
}

// The unknown table holds a text record, an empty one and a level, so it can only be passed by the
// records' sizes. "I18N" is unknown too, because table names are matched with their case. Finding
// eventlevel's record at the end shows that both were left at the right place.
TEST(TableTest, UnknownTableIsSteppedOverWithItsRecords) {
    Table table;
    Load(table, FileWith({{"i18n", {TextRecord("BEFORE", "b")}},
                          {"retired20200101", {TextRecord("X", "x"), TableByteWriter{}, LaterLevel(1, 1, {"a"})}},
                          {"I18N", {TextRecord("UPPER", "u")}},
                          {"eventlevel", {[] {
                               TableByteWriter record;
                               WriteInt32Field(record, EVENT_ID, 3);
                               // Given as a raw tag; the check below expects this value as the
                               // TargetScore of an eventlevel record.
                               WriteInt32Field(record, 0x00020002, 900);
                               return record;
                           }()}}}));

    EXPECT_NE(table.GetI18nByID("BEFORE"), nullptr);
    EXPECT_EQ(table.GetI18nByID("X"), nullptr);
    EXPECT_EQ(table.GetI18nByID("UPPER"), nullptr);
    ASSERT_NE(table.GetEventlevelByID(3), nullptr);
    EXPECT_EQ(table.GetEventlevelByID(3)->TargetScore, 900);
}

// With no ID field the member keeps its default, and that is the key: "" for a text, 0 for a
// level.
TEST(TableTest, EmptyRecordIsFiledUnderDefaultId) {
    Table table;
    Load(table, FileWith({{"i18n", {TableByteWriter{}}}, {"voyage20221101", {TableByteWriter{}}}}));
    ASSERT_NE(table.GetI18nByID(""), nullptr);
    EXPECT_EQ(table.GetI18nByID("")->En, "");
    ASSERT_NE(table.GetVoyage20221101ByID(0), nullptr);
    EXPECT_EQ(table.GetVoyage20221101ByID(0)->Word1, "");
}

TEST(TableTest, FailureKeepsEarlierTablesAndDropsTheFailingOne) {
    TableByteWriter file;
    file.WriteHeader();
    WriteTable(file, "i18n", {TextRecord("KEPT", "k")});
    // Two records are announced and the first is whole. The table must still end up empty, so the
    // records of a table count together or not at all, while i18n, finished earlier, stays.
    file.WriteTableStart("voyage20221101", 2);
    file.WriteSized(LaterLevel(1, 1, {"a", "b", "c", "d"}));
    file.WriteUInt32(40);  // the second record claims more bytes than remain
    file.WriteTag(EVENT_ID);

    Table table;
    EXPECT_THROW(Load(table, file.GetBytes()), TableFormatError);
    EXPECT_NE(table.GetI18nByID("KEPT"), nullptr);
    EXPECT_TRUE(table.GetVoyage20221101().empty());
}

TEST(TableTest, OtherRootFieldIsSteppedOverByItsType) {
    TableByteWriter file;
    file.WriteHeader();
    // A field beside the tables at the root. It is passed according to its type, as an unknown
    // field inside a record is.
    WriteStringField(file, MakeTag(FieldType::String, 3), "a root note");
    WriteTable(file, "i18n", {TextRecord("AFTER", "a")});
    Table table;
    Load(table, file.GetBytes());
    EXPECT_NE(table.GetI18nByID("AFTER"), nullptr);
}

TEST(TableTest, ResetDataEmptiesTheTables) {
    Table table;
    Load(table, FileWith({{"i18n", {TextRecord("A", "a")}}, {"voyage20221101", {LaterLevel(1, 1, {})}}}));
    table.ResetData();
    EXPECT_TRUE(table.GetI18n().empty());
    EXPECT_TRUE(table.GetVoyage20221101().empty());
}

// Event names put the date first and table names put it last: "20220801_fooddrinks" leads to
// fooddrinks20220801. Early and later forms are both reached through the same record type.
TEST(TableTest, EventFindsItsTableByDate) {
    Table table;
    Load(table, FileWith({{"fooddrinks20220801", {EarlyLevel(1, 2, {"early", "b", "c", "d"})}},
                          {"dessert20240102", {LaterLevel(1, 1, {"cakes", "b", "c", "d"}), LaterLevel(2, 1, {})}},
                          {"easter20250302", {LaterLevel(41, 3, {"bunny", "b", "c", "d"})}}}));

    ASSERT_NE(table.GetEventRecordByID("20220801_fooddrinks", 1), nullptr);
    EXPECT_EQ(table.GetEventRecordByID("20220801_fooddrinks", 1)->Word1, "early");
    // The event's word and its table's word differ here; the date decides.
    ASSERT_NE(table.GetEventRecordByID("20240102_dessertdinner", 1), nullptr);
    EXPECT_EQ(table.GetEventRecordByID("20240102_dessertdinner", 1)->Word1, "cakes");
    EXPECT_EQ(table.GetEventRecordByID("20250302_easter", 41)->Difficulty, 3);
    EXPECT_EQ(table.GetEventRecordByID("20250302_easter", 42), nullptr);

    EXPECT_EQ(table.GetEventRecordCount("20240102_dessertdinner"), 2u);
    // A known event whose table was not in the file counts 0, the same answer as for an unknown
    // event.
    EXPECT_EQ(table.GetEventRecordCount("20250802_summerbeach"), 0u);
    // A date without a table, a word without a date, nothing at all, and a date one digit short.
    // None may match a table by part of its name.
    for (const char* unknown : {"20990101_future", "easter", "", "2025030_easter"}) {
        EXPECT_EQ(table.GetEventRecordByID(unknown, 1), nullptr) << unknown;
        EXPECT_EQ(table.GetEventRecordCount(unknown), 0u) << unknown;
    }
}

}  // namespace
}  // namespace OrvaneTable
