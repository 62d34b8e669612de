/*
 * Exercises the table generator at two levels. In-process tests pass tab-separated text to
 * TableFileBuilder::Build and read the bytes back through the Table and TableReader pair, so what
 * is checked is the values that survive the round trip and not the byte layout. Malformed sources
 * run as one parameterised test that compares whole error messages. The last test starts the built
 * command-line tool and looks at its exit status and output file.
 */
#include "TableFileBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TableSourceError.h"
#include "support/TempDir.h"
#include "tables/Table.h"
#include "tables/TableReader.h"

namespace TableGen {
namespace {

using OrvaneTable::Table;
using OrvaneTable::TableReader;

// Throws TableSourceError out of the test when a source is bad, so it is meant for sources that
// should build.
Table ReadBuilt(const std::vector<TableSource>& sources) {
    const std::vector<std::uint8_t> bytes = TableFileBuilder::Build(sources);
    Table table;
    TableReader reader(bytes);
    table.Deserialize(reader);
    return table;
}

// Returns the error text so that a test can compare it as a plain string. When the build succeeds
// it returns "no failure", which matches no expected message; exceptions of other types pass
// through and fail the test.
std::string BuildFailure(const std::vector<TableSource>& sources) {
    try {
        TableFileBuilder::Build(sources);
    } catch (const TableSourceError& error) {
        return error.what();
    }
    return "no failure";
}

// Mixes CRLF and LF line ends, a comment before the header, a blank line, an Id column that is not
// first, and a last row with no line end.
TEST(TableFileBuilderTest, TextSourceReadsBackAsWritten) {
    const Table table = ReadBuilt({{"assets-src/tables/i18n.tsv",
                                    "# comment line\r\n"
                                    "En\tId\tFr\r\n"
                                    "\r\n"
                                    "Play\tUI_DAILY_PLAY\tJouer\r\n"
                                    "Two\\nlines\\ttab \\\\n\tESCAPED\t\n"
                                    "Food & Drinks\tUI_FOODDRINKS_EVENT_TITLE\t"}});

    // Six source lines give three rows: the comment, the header and the blank line do not count.
    ASSERT_EQ(table.GetI18n().size(), 3u);
    EXPECT_EQ(table.GetI18nByID("UI_DAILY_PLAY")->En, "Play");
    EXPECT_EQ(table.GetI18nByID("UI_DAILY_PLAY")->Fr, "Jouer");
    EXPECT_EQ(table.GetI18nByID("ESCAPED")->En, "Two\nlines\ttab \\n");
    EXPECT_EQ(table.GetI18nByID("UI_FOODDRINKS_EVENT_TITLE")->En, "Food & Drinks");
    // The header has no Cn column, so the field stays empty.
    EXPECT_EQ(table.GetI18nByID("UI_FOODDRINKS_EVENT_TITLE")->Cn, "");
}

TEST(TableFileBuilderTest, EventSourcesFillTheirOwnForms) {
    const Table table = ReadBuilt({
        {"voyage20221101.tsv", "Id\tDifficulty\tTargetScore\tWord1\tWord2\tWord3\tWord4\n"
                               "1\t2\t300\tocean\tships\tsails\twaves\n"
                               "2\t-1\t0\tmaps\t\t\t\n"},
        {"fooddrinks20220801.tsv", "Id\tWord1\tDifficulty\n7\tapple\t3\n"},
        {"eventlevel.tsv", "Id\tTargetScore\n-2147483648\t2147483647\n"},
    });
    const auto* voyage = table.GetVoyage20221101ByID(1);
    ASSERT_NE(voyage, nullptr);
    EXPECT_EQ(voyage->TargetScore, 300);
    EXPECT_EQ(voyage->Word4, "waves");
    EXPECT_EQ(table.GetVoyage20221101ByID(2)->Difficulty, -1);
    EXPECT_EQ(table.GetFooddrinks20220801ByID(7)->Word1, "apple");
    EXPECT_EQ(table.GetFooddrinks20220801ByID(7)->Difficulty, 3);
    // The Id and the score are the two ends of the signed 32-bit range, and both must be accepted.
    EXPECT_EQ(table.GetEventlevelByID(-2147483648)->TargetScore, 2147483647);
}

TEST(TableFileBuilderTest, SameSourcesInAnyOrderGiveTheSameBytes) {
    const TableSource text{"i18n.tsv", "Id\tEn\nA\ta\n"};
    const TableSource levels{"voyage20221101.tsv", "Id\tWord1\n1\tsails\n"};
    EXPECT_EQ(TableFileBuilder::Build({text, levels}), TableFileBuilder::Build({levels, text}));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores, as GoogleTest requires.
struct MalformedCase {
    const char* name;
    std::vector<TableSource> sources;
    const char* message;
};

// Must stand above MALFORMED_CASES: both are initialised at run time in the order they are
// written, and the table reads this string.
const std::string LEVEL_HEADER = "Id\tDifficulty\tTargetScore\tWord1\tWord2\tWord3\tWord4\n";

const MalformedCase MALFORMED_CASES[] = {
    {"TooFewCells", {{"i18n.tsv", "Id\tEn\nA\ta\nB\n"}}, "i18n.tsv:3: expected 2 columns, found 1"},
    {"TooManyCells", {{"i18n.tsv", "Id\tEn\n# note\nA\ta\textra\n"}}, "i18n.tsv:3: expected 2 columns, found 3"},
    {"BadNumber",
     {{"voyage20221101.tsv", LEVEL_HEADER + "1\teasy\t0\ta\tb\tc\td\n"}},
     "voyage20221101.tsv:2: column Difficulty: bad number 'easy'"},
    {"NumberWithSpace", {{"eventlevel.tsv", "Id\n 4\n"}}, "eventlevel.tsv:2: column Id: bad number ' 4'"},
    {"EmptyNumber",
     {{"eventlevel.tsv", "Id\tDifficulty\n4\t\n"}},
     "eventlevel.tsv:2: column Difficulty: bad number ''"},
    {"NumberOutOfRange",
     {{"eventlevel.tsv", "Id\n2147483648\n"}},
     "eventlevel.tsv:2: column Id: number 2147483648 out of range"},
    {"UnknownTable",
     {{"tables/retired20200101.tsv", "Id\n1\n"}},
     "tables/retired20200101.tsv:1: unknown table name 'retired20200101'"},
    {"NotTsv", {{"i18n.csv", "Id\n"}}, "i18n.csv:1: a table source must be a .tsv file"},
    {"TableTwice",
     {{"a/i18n.tsv", "Id\n"}, {"b/i18n.tsv", "Id\n"}},
     "b/i18n.tsv:1: table 'i18n' also comes from a/i18n.tsv"},
    {"DuplicateTextKey", {{"i18n.tsv", "Id\tEn\nA\ta\n\nA\tagain\n"}}, "i18n.tsv:4: duplicate Id A (first on line 2)"},
    {"DuplicateLevel",
     {{"voyage20221101.tsv", "Id\tWord1\n1\tx\n2\ty\n1\tz\n"}},
     "voyage20221101.tsv:4: duplicate Id 1 (first on line 2)"},
    {"EmptyTextKey", {{"i18n.tsv", "Id\tEn\n\tlost\n"}}, "i18n.tsv:2: empty Id"},
    {"UnknownColumn",
     {{"eventlevel.tsv", "Id\tWord1\n"}},
     "eventlevel.tsv:1: unknown column 'Word1' (columns: Id, Difficulty, TargetScore)"},
    {"ColumnTwice", {{"i18n.tsv", "Id\tEn\tEn\n"}}, "i18n.tsv:1: column En named twice"},
    {"NoIdColumn", {{"i18n.tsv", "# texts\nEn\tFr\n"}}, "i18n.tsv:2: the header has no Id column"},
    {"NoHeader", {{"i18n.tsv", "# only a comment\n\n"}}, "i18n.tsv:1: missing the header line that names the columns"},
    {"UnknownEscape", {{"i18n.tsv", "Id\tEn\nA\tC:\\temp\\x\n"}}, "i18n.tsv:2: column En: unknown escape \\x"},
    {"TrailingBackslash",
     {{"i18n.tsv", "Id\tEn\nA\tends\\\n"}},
     "i18n.tsv:2: column En: a backslash ends the cell (write \\\\ for one)"},
};

// GoogleTest finds this through the namespace of MalformedCase and prints the case name in place
// of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const MalformedCase& c) { return out << c.name; }

class MalformedSourceTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSourceTest, FailsNamingFileAndLine) {
    EXPECT_EQ(BuildFailure(GetParam().sources), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Sources, MalformedSourceTest, testing::ValuesIn(MALFORMED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The build runs the tool; a bad source must stop it and leave no file.
TEST(TableGenToolTest, BadSourceFailsTheRunAndWritesNothing) {
    TestSupport::TempDir folder{"tablegen"};
    const std::string good = folder.Write("i18n.tsv", "Id\tEn\nA\ta\n");
    // The header names two columns and the row has one cell, which is what makes this source fail.
    const std::string bad = folder.Write("voyage20221101.tsv", "Id\tWord1\n1\n");
    const std::string output = (folder.GetPath() / "out" / "Table.bytes").string();
    const std::string tool = TESSARY_BINARY_DIR "/tools/tablegen/tablegen";

    // The good source comes first, so a tool that wrote its output as it went would leave a file
    // behind. The expected error text is discarded.
    const std::string failing = tool + " --output " + output + " " + good + " " + bad + " 2>/dev/null";
    EXPECT_NE(std::system(failing.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(output));

    // Has to run after the check that no file exists, because both runs use the same output path.
    // It also shows that the failure came from the bad source and not from the command itself.
    const std::string passing = tool + " --output " + output + " " + good;
    EXPECT_EQ(std::system(passing.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace TableGen
