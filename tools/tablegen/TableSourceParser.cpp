/*
 * Breaks source text into numbered lines, cells and values for the Parse template. The first
 * content line becomes a list of field numbers through MapColumns; cells of later lines go through
 * Unescape or ParseInteger, depending on the field's type. Lines and cells are views, so the
 * source text must outlive them. The two cell converters know no position and throw
 * std::invalid_argument, which Parse turns into a TableSourceError with line and column.
 */
#include "TableSourceParser.h"

#include <algorithm>

namespace TableGen {

std::vector<TableSourceParser::Line> TableSourceParser::ContentLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({number, line});
    }
    return lines;
}

std::vector<std::string_view> TableSourceParser::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    // One more cell than there are tabs: "a\t\tb" gives "a", "" and "b", and a trailing tab gives
    // an empty last cell. Escapes are still undecoded here, so an escaped tab doesn't split its
    // cell.
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string TableSourceParser::Unescape(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text.push_back(cell[i]);
            continue;
        }
        if (i + 1 == cell.size()) throw std::invalid_argument("a backslash ends the cell (write \\\\ for one)");
        const char code = cell[++i];
        switch (code) {
        case 't': text.push_back('\t'); break;
        case 'n': text.push_back('\n'); break;
        case 'r': text.push_back('\r'); break;
        case '\\': text.push_back('\\'); break;
        default: throw std::invalid_argument(std::string("unknown escape \\") + code);
        }
    }
    return text;
}

std::int64_t TableSourceParser::ParseInteger(std::string_view cell, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    // The stop check rejects trailing characters, as in "12x". A value too big for 64 bits also
    // lands here, as a bad number.
    if (cell.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("bad number '" + std::string(cell) + "'");
    }
    // Keeps the caller's narrowing cast lossless: with 8-bit unsigned limits, 255 passes and 256
    // throws.
    if (value < min || value > max) throw std::invalid_argument("number " + std::string(cell) + " out of range");
    return value;
}

// The result is indexed by cell position and holds field numbers: with fields Id, Name, Count, the
// header "Count\tId" gives {2, 0}.
std::vector<std::size_t> TableSourceParser::MapColumns(const std::string& path, const Line& header,
                                                       const std::vector<std::string_view>& fieldNames) {
    std::vector<std::size_t> columns;
    for (const std::string_view name : SplitCells(header.text)) {
        const auto field = std::find(fieldNames.begin(), fieldNames.end(), name);
        if (field == fieldNames.end()) {
            std::string known;
            for (const std::string_view fieldName : fieldNames) {
                known += (known.empty() ? "" : ", ") + std::string(fieldName);
            }
            throw TableSourceError(path, header.number,
                                   "unknown column '" + std::string(name) + "' (columns: " + known + ")");
        }
        const auto number = static_cast<std::size_t>(field - fieldNames.begin());
        if (std::find(columns.begin(), columns.end(), number) != columns.end()) {
            throw TableSourceError(path, header.number, "column " + std::string(name) + " named twice");
        }
        columns.push_back(number);
    }
    // Id is recognised by number 0, so a record type must list it first in Fields().
    if (std::find(columns.begin(), columns.end(), 0) == columns.end()) {
        throw TableSourceError(path, header.number, "the header has no Id column");
    }
    return columns;
}

}  // namespace TableGen
