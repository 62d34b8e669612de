#pragma once

#include "TableSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TableGen {

// Turns the plain-text sources of the tables into the bytes of one table
// file. Each source names its table by its file name ("i18n.tsv" holds the
// table "i18n"); its columns come from that table's record form in the
// catalogue the game reads with. Tables are written in catalogue order
// whatever the order of the sources, so the same sources give the same
// bytes. Tables without a source are left out: the game reads them empty.
class TableFileBuilder {
public:
    static constexpr const char* SOURCE_EXTENSION = ".tsv";

    // Throws TableSourceError naming the source and line of the first problem.
    static std::vector<std::uint8_t> Build(const std::vector<TableSource>& sources);

    // The table a source path stands for: its file name without ".tsv".
    static std::string TableNameOf(const std::string& path);
};

}  // namespace TableGen
