#pragma once

#include "tables/ITableSerializable.h"
#include "tables/TableRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace OrvaneTable {

class TableReader;

// The root record of a table file: one dictionary per table of the
// catalogue, from key to record. A new Table has every dictionary empty.
class Table : public ITableSerializable {
public:
#define ORVANE_TABLE(Name, tableName, Form)                                               \
    const TableDictionary<Tab_##Name>& Get##Name() const { return Name##ById; }           \
    const Tab_##Name* Get##Name##ByID(Tab_##Name::KeyArg key) const { return Find(Name##ById, key); }
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE

    // The level with number `id` of the event named "yyyymmdd_word": the
    // event's table is the one whose name ends with the same date. Null when
    // no table matches or it has no such level.
    const EventRecord* GetEventRecordByID(std::string_view eventName, std::int32_t id) const;
    // How many levels the event's table holds; 0 when no table matches.
    std::size_t GetEventRecordCount(std::string_view eventName) const;

    // Empties every dictionary.
    void ResetData();

    // Reads the file head, then every table entry; see TableReader.
    void Deserialize(TableReader& reader) override;

private:
    template <typename Record>
    static const Record* Find(const TableDictionary<Record>& dictionary, typename Record::KeyArg key) {
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? nullptr : found->second.get();
    }

    bool ReadNamedTable(TableReader& reader, std::string_view tableName);
    template <typename Visit>
    bool VisitEventTable(std::string_view eventName, Visit&& visit) const;

#define ORVANE_TABLE(Name, tableName, Form) TableDictionary<Tab_##Name> Name##ById;
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
};

}  // namespace OrvaneTable
