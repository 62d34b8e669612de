/*
 * Indexes the sources by table name, then walks the catalogue and appends one entry to a shared
 * byte buffer for each table that has a source. The catalogue is expanded twice: first for the set
 * of known names, then to pair each name with the record type that parses and encodes it. The
 * index points into the caller's vector, so that must stay unchanged while Build runs. Extension,
 * name and duplicate checks all finish before the first source is parsed.
 */
#include "TableFileBuilder.h"

#include "TableByteWriter.h"
#include "TableSourceError.h"
#include "TableSourceParser.h"
#include "tables/TableRecords.h"

#include <filesystem>
#include <map>
#include <set>

namespace TableGen {

namespace {

template <typename Record>
void WriteTable(TableByteWriter& file, const std::string& tableName, const TableSource& source) {
    // The whole source is parsed first because the record count goes in front of the records.
    const std::vector<Record> records = TableSourceParser::Parse<Record>(source.path, source.text);
    file.WriteTableStart(tableName, static_cast<std::uint32_t>(records.size()));
    for (const Record& record : records) {
        // Each record gets its own writer, since its byte count precedes its bytes: 8 bytes of
        // fields go out as 08 00 00 00, then those 8.
        TableByteWriter fields;
        fields.WriteRecordFields(record);
        file.WriteSized(fields);
    }
}

const std::set<std::string>& CatalogueNames() {
    static const std::set<std::string> names = {
#define ORVANE_TABLE(Name, tableName, Form) tableName,
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
    };
    return names;
}

// Sources by table name, each table named by one source only.
std::map<std::string, const TableSource*> SourcesByTable(const std::vector<TableSource>& sources) {
    std::map<std::string, const TableSource*> byTable;
    for (const TableSource& source : sources) {
        if (!source.path.ends_with(TableFileBuilder::SOURCE_EXTENSION)) {
            throw TableSourceError(source.path, 1, "a table source must be a .tsv file");
        }
        const std::string tableName = TableFileBuilder::TableNameOf(source.path);
        if (!CatalogueNames().contains(tableName)) {
            throw TableSourceError(source.path, 1, "unknown table name '" + tableName + "'");
        }
        // On a duplicate, emplace keeps the first entry, so the message can name both paths, as
        // for a/i18n.tsv and b/i18n.tsv.
        const auto [earlier, added] = byTable.emplace(tableName, &source);
        if (!added) {
            throw TableSourceError(source.path, 1,
                                   "table '" + tableName + "' also comes from " + earlier->second->path);
        }
    }
    return byTable;
}

}  // namespace

std::string TableFileBuilder::TableNameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

std::vector<std::uint8_t> TableFileBuilder::Build(const std::vector<TableSource>& sources) {
    const std::map<std::string, const TableSource*> byTable = SourcesByTable(sources);
    TableByteWriter file;
    file.WriteHeader();
#define ORVANE_TABLE(Name, tableName, Form)                                                   \
    if (const auto found = byTable.find(tableName); found != byTable.end()) {                 \
        WriteTable<OrvaneTable::Form>(file, tableName, *found->second);                       \
    }
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
    return file.TakeBytes();
}

}  // namespace TableGen
