#include "tables/Table.h"

#include "tables/TableReader.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OrvaneTable {

namespace {

constexpr std::size_t EVENT_DATE_LENGTH = 8;

// The yyyymmdd at the start of an event name, or empty when it has none.
std::string_view EventDate(std::string_view eventName) {
    if (eventName.size() < EVENT_DATE_LENGTH) return {};
    const std::string_view date = eventName.substr(0, EVENT_DATE_LENGTH);
    for (const char c : date) {
        if (c < '0' || c > '9') return {};
    }
    return date;
}

// The whole list is read before any record is stored, so a table whose list
// fails part-way keeps none of it. A later record with the same key wins.
template <typename Record>
void ReadRecords(TableReader& reader, TableDictionary<Record>& dictionary) {
    std::vector<Record> records;
    reader.ReadStruct(records);
    for (Record& record : records) {
        auto key = record.Id;
        dictionary.insert_or_assign(std::move(key), std::make_shared<const Record>(std::move(record)));
    }
}

// Hands the dictionary to visit when it is an event table whose name ends
// with the event's date.
template <typename Record, typename Visit>
bool VisitIfEventTable(const TableDictionary<Record>& dictionary, std::string_view tableName, std::string_view date,
                       Visit& visit) {
    if constexpr (std::is_base_of_v<EventRecord, Record>) {
        if (tableName.ends_with(date)) {
            visit(dictionary);
            return true;
        }
    }
    return false;
}

}  // namespace

bool Table::ReadNamedTable(TableReader& reader, std::string_view tableName) {
    using ReadTable = void (*)(Table&, TableReader&);
    static const std::unordered_map<std::string_view, ReadTable> readers = {
#define ORVANE_TABLE(Name, tableName, Form) \
    {tableName, [](Table& table, TableReader& in) { ReadRecords(in, table.Name##ById); }},
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
    };
    const auto found = readers.find(tableName);
    if (found == readers.end()) return false;
    found->second(*this, reader);
    return true;
}

void Table::Deserialize(TableReader& reader) {
    reader.ReadHeader();
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        if (tag != TABLE_LIST_TAG) {
            // Table files hold nothing else at the root; stepping over the
            // value by its type keeps the next tag aligned if one ever does.
            reader.SkipFiled(tag);
            continue;
        }
        std::string tableName;
        reader.ReadString(tableName);
        if (!ReadNamedTable(reader, tableName)) reader.SkipFiled(tag);
    }
}

void Table::ResetData() {
#define ORVANE_TABLE(Name, tableName, Form) Name##ById.clear();
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
}

template <typename Visit>
bool Table::VisitEventTable(std::string_view eventName, Visit&& visit) const {
    const std::string_view date = EventDate(eventName);
    if (date.empty()) return false;
    return false
#define ORVANE_TABLE(Name, tableName, Form) || VisitIfEventTable(Name##ById, tableName, date, visit)
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE
        ;
}

const EventRecord* Table::GetEventRecordByID(std::string_view eventName, std::int32_t id) const {
    const EventRecord* record = nullptr;
    VisitEventTable(eventName, [&](const auto& dictionary) { record = Find(dictionary, id); });
    return record;
}

std::size_t Table::GetEventRecordCount(std::string_view eventName) const {
    std::size_t count = 0;
    VisitEventTable(eventName, [&](const auto& dictionary) { count = dictionary.size(); });
    return count;
}

}  // namespace OrvaneTable
