#include "tables/TableManager.h"

#include "content/AssetLoader.h"
#include "engine/Asset.h"
#include "engine/OrvaneLog.h"
#include "engine/TextAsset.h"
#include "tables/TableReader.h"

#include <exception>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <utility>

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

void TableManager::LoadTableFromBundle(const std::string& tablePath, std::function<void()> tableLoaded,
                                       LoadFailed failed) {
    AssetLoader::LoadAssetAsync(
        tablePath, Engine::AssetKind::Text,
        [callback = std::move(tableLoaded), failed = std::move(failed)](Engine::AssetPtr asset, const std::string& error) {
            const auto file = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
            if (!file) {
                if (failed) failed(error);
                return;
            }
            const std::string_view bytes = file->GetBytes();
            try {
                InitTableByBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
            } catch (const std::exception& readError) {
                // Already logged. The failure ends the load here: the frame
                // loop that delivered the asset must not be torn down by it,
                // and tableLoaded stays uncalled.
                if (failed) failed(readError.what());
                return;
            }
            if (callback) callback();
        });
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
