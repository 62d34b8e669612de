#include "tables/TableManager.h"

#include "engine/OrvaneLog.h"
#include "tables/TableReader.h"

#include <exception>
#include <fstream>
#include <istream>
#include <stdexcept>

namespace Orvane {

template <typename Source>
void TableManager::InitTable(Source& source) {
    OrvaneTable::TableReader reader(source);
    // The new table replaces the old one before reading, so a failed load
    // leaves what it managed to read rather than stale tables.
    sTable = std::make_shared<OrvaneTable::Table>();
    try {
        sTable->Deserialize(reader);
    } catch (const std::exception& error) {
        OrvaneLog::LogError(LOAD_ERROR_PREFIX, error.what());
        throw;
    }
}

void TableManager::InitTableByStream(std::istream& stream) {
    stream.clear();
    stream.seekg(0, std::ios::beg);
    InitTable(stream);
}

void TableManager::InitTableByBytes(std::span<const std::uint8_t> bytes) { InitTable(bytes); }

void TableManager::LoadTableInEditor(const std::string& tablePath) {
    std::ifstream file(tablePath, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open table file " + tablePath);
    InitTableByStream(file);
}

std::shared_ptr<const OrvaneTable::Table> TableManager::GetTable() { return sTable; }

const OrvaneTable::EventRecord* TableManager::GetEventRecordByID(std::string_view eventName, std::int32_t id) {
    return sTable ? sTable->GetEventRecordByID(eventName, id) : nullptr;
}

std::size_t TableManager::GetEventRecordCount(std::string_view eventName) {
    return sTable ? sTable->GetEventRecordCount(eventName) : 0;
}

}  // namespace Orvane
