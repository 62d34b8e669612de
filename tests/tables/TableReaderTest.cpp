/*
 * Checks how the bytes of a table file become records, and how broken bytes fail. A test builds
 * its input with TableByteWriter, opens a TableReader on it and lets a Table, a single record or a
 * direct Read call consume it, then compares fields, positions or the error text. Two case tables
 * drive parameterised suites: one holds files that must fail with an exact message, the other
 * holds values under an unknown field number that must be stepped over. Many checks rest on the
 * reader's position, because a value that takes too many or too few bytes spoils whatever is read
 * next.
 */
#include "tables/TableReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "TableFiles.h"
#include "tables/I18nRecord.h"
#include "tables/RecordField.h"
#include "tables/Table.h"
#include "tables/TableFormatError.h"

namespace OrvaneTable {
namespace {

using namespace TableTest;

// Runs a whole file through Table, so header, table and record errors all come out the same way.
// If the reader accepts the file, the returned text matches none of the expected messages and the
// case fails. An exception of another type is not caught here and fails the test by itself.
std::string ReadFailure(const Bytes& file) {
    Table table;
    TableReader reader(file);
    try {
        table.Deserialize(reader);
    } catch (const TableFormatError& error) {
        return error.what();
    }
    return "no failure";
}

// The bytes are the record's fields alone, with no size in front, so the record ends where the
// buffer ends.
I18nRecord ReadTextRecord(const TableByteWriter& fields) {
    I18nRecord record;
    TableReader reader(fields.GetBytes());
    record.Deserialize(reader);
    return record;
}

// One broken file and the exact text its failure must carry.
struct FailureCase {
    const char* name;
    // A function rather than finished bytes, so the file is built when the test calls it.
    std::function<Bytes()> file;
    const char* message;
};

// A header and nothing more, with signature and version free to be wrong. WriteHeader without
// arguments is what the tests use for a good header.
Bytes Head(std::string_view signature, std::uint32_t version) {
    TableByteWriter file;
    file.WriteHeader(signature, version);
    return file.TakeBytes();
}

// The number of value bytes is given apart from the tag, so a value can be cut short: an Int32 tag
// with 2 bytes ends in the middle of its value.
TableByteWriter RecordWithTag(std::uint32_t tag, std::size_t valueBytes) {
    TableByteWriter record;
    record.WriteTag(tag);
    for (std::size_t i = 0; i < valueBytes; ++i) record.WriteUInt8(0);
    return record;
}

// The cases follow the file from front to back: signature, version, tag type, then sizes and
// counts. Versions 3 and 5 stand on either side of the accepted 4, and codes 0, 13, 100 and 112
// are refused as types. {6, 0, 0} stops inside the four-byte count that precedes the signature's
// letters, so it fails on the bound before any letter is compared.
const FailureCase FAILURE_CASES[] = {
    {"EmptyFile", [] { return Bytes{}; }, "Out of struct bound"},
    {"SignatureCountCut", [] { return Bytes{6, 0, 0}; }, "Out of struct bound"},
    {"OtherLetters", [] { return Head("TABTOX", 4); }, "Invalid tabtoy file"},
    {"ShorterSignature", [] { return Head("TABTO", 4); }, "Invalid tabtoy file"},
    {"Version3", [] { return Head("TABTOY", 3); }, "Invalid tabtoy version"},
    {"Version5", [] { return Head("TABTOY", 5); }, "Invalid tabtoy version"},
    {"VersionCut", [] { return Bytes{6, 0, 0, 0, 'T', 'A', 'B', 'T', 'O', 'Y', 4, 0}; }, "Out of struct bound"},
    {"Code112", [] { return FileWithTextRecord(RecordWithTag(MakeTag(112, 0), 8)); }, "Invalid tag type"},
    {"Code0", [] { return FileWithTextRecord(RecordWithTag(MakeTag(0u, 3), 4)); }, "Invalid tag type"},
    {"Code13", [] { return FileWithTextRecord(RecordWithTag(MakeTag(13, 3), 4)); }, "Invalid tag type"},
    {"Code100", [] { return FileWithTextRecord(RecordWithTag(MakeTag(100, 3), 4)); }, "Invalid tag type"},
    {"UnknownSingleStruct", [] { return FileWithTextRecord(RecordWithTag(MakeTag(FieldType::Struct, 3), 4)); },
     "Invalid tag type"},
    {"Int32CutInRecord", [] { return FileWithTextRecord(RecordWithTag(MakeTag(FieldType::Int32, 20), 2)); },
     "Out of struct bound"},
    {"StringPastRecord",
     [] {
         // The count promises 10 bytes, but WriteString adds only 7: its own four-byte count and
         // the three letters. The read must stop at the record's end.
         TableByteWriter record;
         record.WriteTag(I18N_ID);
         record.WriteUInt32(10);
         record.WriteString("abc");
         return FileWithTextRecord(record);
     },
     "Out of struct bound"},
    {"HugeStringCount",
     [] {
         // The largest 32-bit count becomes -1 when taken as a signed number, and added to a
         // position in 32 bits it wraps round. The expected outcome is the ordinary bound error.
         TableByteWriter record;
         record.WriteTag(I18N_EN);
         record.WriteUInt32(0xFFFFFFFFu);
         return FileWithTextRecord(record);
     },
     "Out of struct bound"},
    {"RecordPastFileEnd",
     [] {
         // The record claims 64 bytes while 11 follow: a four-byte tag, a four-byte count and
         // "KEY".
         TableByteWriter file;
         file.WriteHeader();
         file.WriteTableStart("i18n", 1);
         file.WriteUInt32(64);
         file.WriteTag(I18N_ID);
         file.WriteString("KEY");
         return file.TakeBytes();
     },
     "Out of struct bound"},
    {"RecordCountPastFileEnd",
     [] {
         // Here the one record present is whole. The failure comes from looking for the size of
         // the second.
         TableByteWriter file;
         file.WriteHeader();
         file.WriteTableStart("i18n", 2);  // claims a second record that is not there
         file.WriteSized(TextRecord("A", "a"));
         return file.TakeBytes();
     },
     "Out of struct bound"},
};

// GoogleTest finds this operator through the type's namespace and prints the case name instead of
// a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class ReaderFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ReaderFailureTest, FailsWithItsMessage) { EXPECT_EQ(ReadFailure(GetParam().file()), GetParam().message); }

// GoogleTest takes only letters, digits and underscores in these generated names and needs each to
// be unique, which limits what the name column may hold.
INSTANTIATE_TEST_SUITE_P(Files, ReaderFailureTest, testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// En is written twice and must end as "Hello", not as "first" or the two joined. Cn is never
// written and keeps its empty default. The á in "Olá" takes two bytes, so the string count has to
// be in bytes.
TEST(TableReaderTest, FieldsReadInAnyOrderAndLaterSingleValueWins) {
    TableByteWriter record;
    WriteStringField(record, I18N_PT, "Olá");
    WriteStringField(record, I18N_EN, "first");
    WriteStringField(record, I18N_ID, "KEY");
    WriteStringField(record, I18N_EN, "Hello");

    const I18nRecord read = ReadTextRecord(record);
    EXPECT_EQ(read.Id, "KEY");
    EXPECT_EQ(read.En, "Hello");
    EXPECT_EQ(read.Pt, "Olá");
    EXPECT_EQ(read.Cn, "");
}

// A record of no bytes is valid and ends at its first tag read. In the second record an empty
// string consists of its count alone; reading "x" correctly afterwards shows that nothing more was
// consumed.
TEST(TableReaderTest, EmptyRecordAndEmptyStringKeepDefaults) {
    EXPECT_EQ(ReadTextRecord(TableByteWriter{}).Id, "");

    TableByteWriter record;
    WriteStringField(record, I18N_ID, "");
    WriteStringField(record, I18N_EN, "x");
    const I18nRecord read = ReadTextRecord(record);
    EXPECT_EQ(read.Id, "");
    EXPECT_EQ(read.En, "x");
}

// An unknown field of every skippable type, followed by a known one: the
// skip must consume exactly the unknown value for the Id to read right.
struct SkipCase {
    const char* name;
    // The plain number as stored in the file, not a FieldType, so a change to the enum's values
    // would show up here.
    std::uint32_t typeCode;
    // Writes the value only; the test has already written the tag.
    std::function<void(TableByteWriter&)> value;
};

// An element of a list has the code of its single type plus 100: Int16 is 1 and 101, String is 8
// and 108. A single Struct is not listed, since under an unknown number it must be refused, as the
// failure cases expect.
const SkipCase SKIP_CASES[] = {
    {"Int16", 1, [](TableByteWriter& w) { w.WriteInt16(-2); }},
    {"Int32", 2, [](TableByteWriter& w) { w.WriteInt32(-3); }},
    {"Int64", 3, [](TableByteWriter& w) { w.WriteInt64(-4); }},
    {"UInt16", 4, [](TableByteWriter& w) { w.WriteUInt16(5); }},
    {"UInt32", 5, [](TableByteWriter& w) { w.WriteUInt32(6); }},
    {"UInt64", 6, [](TableByteWriter& w) { w.WriteUInt64(7); }},
    {"Float", 7, [](TableByteWriter& w) { w.WriteFloat(1.5f); }},
    {"String", 8, [](TableByteWriter& w) { w.WriteString("skipped text"); }},
    {"Bool", 9, [](TableByteWriter& w) { w.WriteBool(true); }},
    {"Enum", 10, [](TableByteWriter& w) { w.WriteInt32(2); }},
    {"Double", 12, [](TableByteWriter& w) { w.WriteDouble(2.25); }},
    {"Int16Element", 101, [](TableByteWriter& w) { w.WriteInt16(1); }},
    {"Int64Element", 103, [](TableByteWriter& w) { w.WriteInt64(1); }},
    {"FloatElement", 107, [](TableByteWriter& w) { w.WriteFloat(1); }},
    {"StringElement", 108, [](TableByteWriter& w) { w.WriteString("element"); }},
    {"BoolElement", 109, [](TableByteWriter& w) { w.WriteBool(false); }},
    {"EnumElement", 110, [](TableByteWriter& w) { w.WriteInt32(1); }},
    {"RecordList", 111,
     [](TableByteWriter& w) {
         // A record list is one count followed by records that each carry their own size. The
         // empty second record makes the skip go by those sizes, not by any content.
         w.WriteUInt32(2);
         w.WriteSized(TextRecord("nested", "one"));
         w.WriteSized(TableByteWriter{});
     }},
};

std::ostream& operator<<(std::ostream& out, const SkipCase& c) { return out << c.name; }

class SkipFieldTest : public testing::TestWithParam<SkipCase> {};

TEST_P(SkipFieldTest, StepsOverUnknownValue) {
    TableByteWriter record;
    record.WriteTag(MakeTag(GetParam().typeCode, 40));
    GetParam().value(record);
    WriteStringField(record, I18N_ID, "AFTER");
    EXPECT_EQ(ReadTextRecord(record).Id, "AFTER");
}

INSTANTIATE_TEST_SUITE_P(Types, SkipFieldTest, testing::ValuesIn(SKIP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableReaderTest, KnownFieldNumberWithOtherTypeIsSkipped) {
    // Field 1 of a text record is a string; an Int32 under number 1 is not it.
    TableByteWriter record;
    // A field is matched by type and number together. The value 77 must still be consumed as an
    // Int32, or the tag after it would be misread.
    WriteInt32Field(record, MakeTag(FieldType::Int32, 1), 77);
    WriteStringField(record, I18N_ID, "KEY");
    const I18nRecord read = ReadTextRecord(record);
    EXPECT_EQ(read.Id, "KEY");
    EXPECT_EQ(read.En, "");
}

// Enums are stored as Int32, so the numbers are part of the format: a stored 2 must come back as
// Dark.
enum class Shade { Light = 1, Dark = 2 };

// No table of the game holds lists, enums or nested records; a record type
// of its own shows the reader handles them as the format defines.
struct ListRecord : ITableSerializable {
    std::vector<std::int32_t> Numbers;
    // Light is the default, so the test stores Dark; otherwise a field that was never read would
    // pass too.
    Shade Main = Shade::Light;
    std::vector<std::string> Names;
    std::vector<I18nRecord> Texts;

    void Deserialize(TableReader& reader) override { DeserializeFields(reader, *this); }
    // Each field's place in the tuple agrees with the number used in the test's tags: Numbers 0,
    // Main 1, Names 2, Texts 3. Reordering the entries would put the values under the wrong
    // members.
    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"Numbers", &ListRecord::Numbers}, RecordField{"Main", &ListRecord::Main},
                               RecordField{"Names", &ListRecord::Names}, RecordField{"Texts", &ListRecord::Texts});
    }
};

// Plain lists repeat their tag for each element and may be interleaved with other fields, so 4 and
// -9 arrive apart and still form one list in file order. A record list has one tag, then a count
// and the sized records.
TEST(TableReaderTest, ListTagsAppendOneElementEachAndRecordListsNest) {
    TableByteWriter record;
    WriteInt32Field(record, MakeListTag(FieldType::Int32, 0), 4);
    WriteStringField(record, MakeListTag(FieldType::String, 2), "first");
    WriteInt32Field(record, MakeTag(FieldType::Enum, 1), 2);
    WriteInt32Field(record, MakeListTag(FieldType::Int32, 0), -9);
    WriteStringField(record, MakeListTag(FieldType::String, 2), "second");
    record.WriteTag(MakeListTag(FieldType::Struct, 3));
    record.WriteUInt32(2);
    record.WriteSized(TextRecord("A", "a"));
    record.WriteSized(TextRecord("B", "b"));

    ListRecord read;
    TableReader reader(record.GetBytes());
    read.Deserialize(reader);
    EXPECT_EQ(read.Numbers, (std::vector<std::int32_t>{4, -9}));
    EXPECT_EQ(read.Names, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(read.Main, Shade::Dark);
    ASSERT_EQ(read.Texts.size(), 2u);
    EXPECT_EQ(read.Texts[1].En, "b");
}

TEST(TableReaderTest, ReadTagStopsWhenFewerThanFourBytesRemain) {
    const Bytes bytes = {1, 2, 3};
    TableReader reader(bytes);
    // A value no tag here would give, to show that a failed ReadTag leaves its argument alone. The
    // position stays at 0 as well, so the three bytes are not consumed.
    std::uint32_t tag = 99;
    EXPECT_FALSE(reader.ReadTag(tag));
    EXPECT_EQ(tag, 99u);
    EXPECT_EQ(reader.GetPosition(), 0);
}

TEST(TableReaderTest, ChildSharesPositionAndStopsAtItsBound) {
    TableByteWriter data;
    data.WriteInt32(11);
    data.WriteInt32(22);
    data.WriteInt32(33);
    TableReader parent(data.GetBytes());
    std::int32_t value = 0;
    {
        // Room for two of the three Int32 values. The third read must throw before it moves the
        // position, because the parent is expected to go on at 8 and find 33.
        TableReader child(parent, 8);
        child.ReadInt32(value);
        EXPECT_EQ(value, 11);
        child.ReadInt32(value);
        EXPECT_THROW(child.ReadInt32(value), TableFormatError);
    }
    EXPECT_EQ(parent.GetPosition(), 8);
    parent.ReadInt32(value);
    EXPECT_EQ(value, 33);
}

TEST(TableReaderTest, ValuesAreLittleEndianAtFullWidth) {
    // Four values without gaps, low byte first: FE FF is -2, 01 00 00 80 is 0x80000001, the next
    // eight bytes are 0x3FF0000000000000, which is 1.0, and the last byte, 02, reads as true
    // because it is not zero. Together they take 2 + 4 + 8 + 1 = 15 bytes, the whole buffer.
    const Bytes bytes = {0xFE, 0xFF, 0x01, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x02};
    TableReader reader(bytes);
    std::int16_t small = 0;
    std::uint32_t unsignedValue = 0;
    double real = 0;
    bool flag = false;
    reader.ReadInt16(small);
    reader.ReadUInt32(unsignedValue);
    reader.ReadDouble(real);
    reader.ReadBool(flag);
    EXPECT_EQ(small, -2);
    EXPECT_EQ(unsignedValue, 0x80000001u);
    EXPECT_EQ(real, 1.0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(reader.GetPosition(), reader.GetBound());
}

// Conversion is a setting of the reader and has to be made before ReadString.
std::string ReadStringFrom(std::string_view raw, bool convertNewLine) {
    TableByteWriter data;
    data.WriteString(raw);
    TableReader reader(data.GetBytes());
    reader.SetConvertNewLine(convertNewLine);
    std::string text;
    reader.ReadString(text);
    return text;
}

// In these literals \\n is two characters, a backslash and an n. With conversion on they become
// one newline, while a backslash at the very end has no partner and is kept.
TEST(TableReaderTest, BackslashNIsKeptUnlessConversionIsOn) {
    EXPECT_EQ(ReadStringFrom("Line one\\nLine two", false), "Line one\\nLine two");
    EXPECT_EQ(ReadStringFrom("Line one\\nLine two", true), "Line one\nLine two");
    EXPECT_EQ(ReadStringFrom("end\\", true), "end\\");
}

TEST(TableReaderTest, NestedRecordInheritsNewLineConversion) {
    TableByteWriter data;
    data.WriteSized(TextRecord("KEY", "a\\nb"));
    TableReader reader(data.GetBytes());
    // Set on the outer reader only; the record inside must follow it.
    reader.SetConvertNewLine(true);
    I18nRecord record;
    reader.ReadStruct(record);
    EXPECT_EQ(record.En, "a\nb");
}

TEST(TableReaderTest, InvalidUtf8BecomesReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    // Each pair is the raw text and what it must decode to. A cut sequence gives one replacement,
    // so E2 82 before "A" becomes one and the "A" survives. Bytes that can't begin or continue a
    // character give one each: C0 AF is overlong, ED A0 80 a surrogate, F4 90 80 80 lies above
    // U+10FFFF. The literals are split before "b" and "A" because a hex escape would otherwise
    // swallow those letters.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
        {"a\xFF" "b", "a" + R + "b"},
        {"cut\xC3", "cut" + R},
        {"\xE2\x82" "A", R + "A"},
        {"\xC0\xAF", R + R},
        {"\xED\xA0\x80", R + R + R},
        {"\xF4\x90\x80\x80", R + R + R + R},
        {"\x80\xBF", R + R},
    };
    for (const auto& [raw, decoded] : cases) EXPECT_EQ(ReadStringFrom(raw, false), decoded) << raw;
}

TEST(TableReaderTest, StreamReaderReadsFromCurrentPositionToStreamEnd) {
    TableByteWriter data;
    data.WriteInt32(5);
    data.WriteString("tail");
    const Bytes& bytes = data.GetBytes();
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    // Steps past the Int32, so the reader has to start at the string's count. After "tail" nothing
    // remains, and ReadTag reports the end.
    stream.seekg(4);
    TableReader reader(stream);
    std::string text;
    reader.ReadString(text);
    EXPECT_EQ(text, "tail");
    std::uint32_t tag = 0;
    EXPECT_FALSE(reader.ReadTag(tag));
}

}  // namespace
}  // namespace OrvaneTable
