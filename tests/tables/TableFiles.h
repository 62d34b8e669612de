#pragma once

// Hand-made table files for the table tests: every tag is written
// explicitly, so the tests also pin down the field numbering of each record
// type, and broken files are as easy to make as good ones.

#include "TableByteWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TableTest {

using Bytes = std::vector<std::uint8_t>;
using TableGen::TableByteWriter;

// Tags of the two record layouts written out in full: text records hold
// eleven strings; later event records hold Id, Difficulty, TargetScore as
// Int32 fields 0-2 and the words as strings 3-6.
inline constexpr std::uint32_t I18N_ID = 0x00080000;
inline constexpr std::uint32_t I18N_EN = 0x00080001;
inline constexpr std::uint32_t I18N_CN = 0x00080002;
inline constexpr std::uint32_t I18N_PT = 0x0008000A;
inline constexpr std::uint32_t EVENT_ID = 0x00020000;
inline constexpr std::uint32_t EVENT_DIFFICULTY = 0x00020001;

inline void WriteStringField(TableByteWriter& record, std::uint32_t tag, std::string_view text) {
    record.WriteTag(tag);
    record.WriteString(text);
}

inline void WriteInt32Field(TableByteWriter& record, std::uint32_t tag, std::int32_t value) {
    record.WriteTag(tag);
    record.WriteInt32(value);
}

inline TableByteWriter TextRecord(std::string_view id, std::string_view en) {
    TableByteWriter record;
    WriteStringField(record, I18N_ID, id);
    WriteStringField(record, I18N_EN, en);
    return record;
}

// A later-form event level; words are fields 3 to 6.
inline TableByteWriter LaterLevel(std::int32_t id, std::int32_t difficulty, const std::vector<std::string>& words) {
    TableByteWriter record;
    WriteInt32Field(record, EVENT_ID, id);
    WriteInt32Field(record, EVENT_DIFFICULTY, difficulty);
    WriteInt32Field(record, 0x00020002, 100 * id);
    for (std::uint32_t i = 0; i < words.size(); ++i) WriteStringField(record, 0x00080003 + i, words[i]);
    return record;
}

// An early-form event level: no target score, words are fields 2 to 5.
inline TableByteWriter EarlyLevel(std::int32_t id, std::int32_t difficulty, const std::vector<std::string>& words) {
    TableByteWriter record;
    WriteInt32Field(record, EVENT_ID, id);
    WriteInt32Field(record, EVENT_DIFFICULTY, difficulty);
    for (std::uint32_t i = 0; i < words.size(); ++i) WriteStringField(record, 0x00080002 + i, words[i]);
    return record;
}

inline void WriteTable(TableByteWriter& file, std::string_view name, const std::vector<TableByteWriter>& records) {
    file.WriteTableStart(name, static_cast<std::uint32_t>(records.size()));
    for (const TableByteWriter& record : records) file.WriteSized(record);
}

struct TableEntry {
    std::string name;
    std::vector<TableByteWriter> records;
};

// A valid head followed by the given tables in order.
inline Bytes FileWith(const std::vector<TableEntry>& tables) {
    TableByteWriter file;
    file.WriteHeader();
    for (const TableEntry& table : tables) WriteTable(file, table.name, table.records);
    return file.TakeBytes();
}

// A valid head and one text table holding one record made of these bytes.
inline Bytes FileWithTextRecord(const TableByteWriter& record) { return FileWith({{"i18n", {record}}}); }

}  // namespace TableTest
