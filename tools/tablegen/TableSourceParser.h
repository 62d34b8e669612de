#pragma once

#include "TableSourceError.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace TableGen {

// Reads one table's records from its plain-text source.
//
// The source is tab-separated UTF-8. The first line names the columns, a
// subset of the record type's fields in any order, and must include Id;
// columns left out keep their defaults. Every further line is one record
// with exactly one cell per column. Lines that are empty or start with '#'
// are comments. A text cell may hold the escapes \t (tab), \n (line feed),
// \r (carriage return) and \\ (backslash); any other backslash is an error.
// Number cells hold a plain decimal integer. Ids must be unique and, for
// text keys, not empty.
class TableSourceParser {
public:
    struct Line {
        std::size_t number = 0;
        std::string_view text;
    };

    template <typename Record>
    static std::vector<Record> Parse(const std::string& path, std::string_view text);

    // The lines that carry content, numbered from 1, without a trailing
    // carriage return (so files saved with CRLF read the same).
    static std::vector<Line> ContentLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // Throw std::invalid_argument with a message about the cell.
    static std::string Unescape(std::string_view cell);
    static std::int64_t ParseInteger(std::string_view cell, std::int64_t min, std::int64_t max);

private:
    template <typename T>
    static void ParseCell(std::string_view cell, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = Unescape(cell);
        } else {
            static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4,
                          "table sources hold text and integer columns only");
            value = static_cast<T>(ParseInteger(cell, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        }
    }

    template <typename Record, std::size_t... Numbers>
    static void AssignField(Record& record, std::size_t fieldNumber, std::string_view cell,
                            std::index_sequence<Numbers...>) {
        constexpr auto fields = Record::Fields();
        ((fieldNumber == Numbers ? ParseCell(cell, record.*(std::get<Numbers>(fields).member)) : void()), ...);
    }

    template <typename Record>
    static std::vector<std::string_view> FieldNames() {
        std::vector<std::string_view> names;
        std::apply([&](const auto&... field) { (names.push_back(field.name), ...); }, Record::Fields());
        return names;
    }

    static std::vector<std::size_t> MapColumns(const std::string& path, const Line& header,
                                               const std::vector<std::string_view>& fieldNames);
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(std::int32_t key) { return std::to_string(key); }
};

template <typename Record>
std::vector<Record> TableSourceParser::Parse(const std::string& path, std::string_view text) {
    const std::vector<Line> lines = ContentLines(text);
    if (lines.empty()) throw TableSourceError(path, 1, "missing the header line that names the columns");
    const std::vector<std::string_view> fieldNames = FieldNames<Record>();
    const std::vector<std::size_t> columns = MapColumns(path, lines.front(), fieldNames);
    constexpr auto fieldCount = std::tuple_size_v<decltype(Record::Fields())>;

    std::vector<Record> records;
    std::map<typename Record::Key, std::size_t> keyLines;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::vector<std::string_view> cells = SplitCells(line.text);
        if (cells.size() != columns.size()) {
            throw TableSourceError(path, line.number, "expected " + std::to_string(columns.size()) +
                                                          " columns, found " + std::to_string(cells.size()));
        }
        Record record;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            try {
                AssignField(record, columns[c], cells[c], std::make_index_sequence<fieldCount>{});
            } catch (const std::invalid_argument& problem) {
                throw TableSourceError(path, line.number,
                                       "column " + std::string(fieldNames[columns[c]]) + ": " + problem.what());
            }
        }
        if constexpr (std::is_same_v<typename Record::Key, std::string>) {
            if (record.Id.empty()) throw TableSourceError(path, line.number, "empty Id");
        }
        const auto [earlier, added] = keyLines.emplace(record.Id, line.number);
        if (!added) {
            throw TableSourceError(path, line.number, "duplicate Id " + KeyText(record.Id) + " (first on line " +
                                                          std::to_string(earlier->second) + ")");
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace TableGen
