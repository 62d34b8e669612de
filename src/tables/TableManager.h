#pragma once

#include "tables/Table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Orvane {

// Holds the game's current configuration tables and answers lookups on
// them. Nothing is loaded at first: every lookup then gives null. Loading
// and lookups run on the main thread.
class TableManager {
public:
    static constexpr const char* TABLE_PATH_PRE = "Assets/Game/GameRes/Texts/TableBytes";
    static constexpr const char* TABLE_CONFIG_NAME = "Table.bytes";
    static constexpr const char* LOAD_ERROR_PREFIX = "加载表配置出错,检查表配置:";

    TableManager() = delete;

    // Asks the asset loader for the table file at an asset path and returns
    // at once; the load completes on a later frame. When the file arrives it
    // becomes the current table and tableLoaded (when given) is called. A
    // missing file, or one that fails to read (logged by the load), leaves
    // tableLoaded uncalled; failed, when given, hears why.
    using LoadFailed = std::function<void(const std::string& error)>;
    static void LoadTableFromBundle(const std::string& tablePath, std::function<void()> tableLoaded = {},
                                    LoadFailed failed = {});

    // Reads a whole table file from the start of the stream into a new Table
    // that becomes the current one before reading starts. On a read failure
    // the error is logged and rethrown; the new Table keeps what was read.
    static void InitTableByStream(std::istream& stream);
    // The same over a table file already in memory.
    static void InitTableByBytes(std::span<const std::uint8_t> bytes);
    // Development use: loads the table file at a file system path. A file
    // that cannot be opened throws std::runtime_error and changes nothing.
    static void LoadTableInEditor(const std::string& tablePath);

    // The current table, or null before the first load. Records stay valid
    // while the caller holds this pointer, even across a later load.
    static std::shared_ptr<const OrvaneTable::Table> GetTable();

#define ORVANE_TABLE(Name, tableName, Form)                                                        \
    static const OrvaneTable::TableDictionary<OrvaneTable::Tab_##Name>* Get##Name() {              \
        return sTable ? &sTable->Get##Name() : nullptr;                                            \
    }                                                                                              \
    static const OrvaneTable::Tab_##Name* Get##Name##ByID(OrvaneTable::Tab_##Name::KeyArg key) {  \
        return sTable ? sTable->Get##Name##ByID(key) : nullptr;                                    \
    }
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE

    // Level `id` of the event named "yyyymmdd_word" (see Table).
    static const OrvaneTable::EventRecord* GetEventRecordByID(std::string_view eventName, std::int32_t id);
    static std::size_t GetEventRecordCount(std::string_view eventName);

private:
    template <typename Source>
    static void InitTable(Source& source);

    static inline std::shared_ptr<OrvaneTable::Table> sTable;
};

}  // namespace Orvane
