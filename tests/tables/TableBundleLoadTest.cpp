/*
 * Follows a table load from the asset store to its callback, for a good, a missing and a broken
 * file. Each test starts with a table that holds only the key "OLD", starts a load and ticks the
 * scheduler. Whether "OLD" is still found then tells if the table was replaced, while two counters
 * show the callbacks and the logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/AppWorld.h"
#include "TableFiles.h"
#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/Scheduler.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace Orvane {
namespace {

using namespace TableTest;

const std::string TABLE_PATH = std::string(TableManager::TABLE_PATH_PRE) + "/" + TableManager::TABLE_CONFIG_NAME;

// The game's load path: the table file comes through the asset store of a
// temporary asset root, and time moves only when the test ticks it.
class TableBundleLoadTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::AssetStore::Main().SetRoot(folder.GetPath());
        OrvaneLog::SetEnabled(true);
        OrvaneLog::SetSink([this](LogLevel level, const std::string&) { errors += level == LogLevel::Error ? 1 : 0; });
        // Loaded straight from bytes, past the asset store, so the starting table does not depend
        // on the path under test. It also replaces whatever an earlier test left in the manager.
        TableManager::InitTableByBytes(FileWith({{"i18n", {TextRecord("OLD", "old")}}}));
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it must be gone before the fixture is
        // destroyed.
        OrvaneLog::SetSink({});
        OrvaneLog::SetEnabled(false);
    }

    void WriteTableAsset(const Bytes& file) {
        // TempDir::Write creates no folders, so the asset's parent folders have to exist first.
        std::filesystem::create_directories(folder.GetPath() / "Game/GameRes/Texts/TableBytes");
        folder.Write("Game/GameRes/Texts/TableBytes/Table.bytes", std::string(file.begin(), file.end()));
    }

    // Only starts the load; the callback is counted when a later tick delivers the table.
    void Load() {
        TableManager::LoadTableFromBundle(TABLE_PATH, [this] { ++loadedCalls; });
    }

    static void TickFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Scheduler::Main().Tick(1.0 / 60);
    }

    TestSupport::TempDir folder{"tables"};
    int loadedCalls = 0;
    int errors = 0;
    // Declared last, so it is destroyed first, while the folder and the counters still exist.
    Orvane::AppWorld world;
};

TEST_F(TableBundleLoadTest, TableArrivesOnALaterFrameAndThenCallsBack) {
    WriteTableAsset(FileWith({{"i18n", {TextRecord("NEW", "new")}}}));
    Load();
    EXPECT_EQ(loadedCalls, 0);
    // Until a tick runs, lookups are still answered from the old table.
    EXPECT_NE(TableManager::GetI18nByID("OLD"), nullptr);

    TickFrames(3);
    EXPECT_EQ(loadedCalls, 1);
    // The new table replaces the old one whole; their records are not merged.
    EXPECT_EQ(TableManager::GetI18nByID("OLD"), nullptr);
    ASSERT_NE(TableManager::GetI18nByID("NEW"), nullptr);
    EXPECT_EQ(TableManager::GetI18nByID("NEW")->En, "new");
}

TEST_F(TableBundleLoadTest, MissingTableLeavesEverythingAsItWas) {
    Load();
    TickFrames(3);
    EXPECT_EQ(loadedCalls, 0);
    EXPECT_NE(TableManager::GetI18nByID("OLD"), nullptr);
}

TEST_F(TableBundleLoadTest, BrokenTableIsLoggedAndStopsWithoutCallingBack) {
    TableByteWriter file;
    file.WriteHeader();
    WriteTable(file, "i18n", {TextRecord("READ", "r")});
    // Announces three records, but the file ends here, so the load fails after the text table has
    // been read.
    file.WriteTableStart("voyage20221101", 3);
    WriteTableAsset(file.GetBytes());

    Load();
    // The error must not escape through the scheduler's tick, where the load's caller could not
    // catch it.
    EXPECT_NO_THROW(TickFrames(3));
    EXPECT_EQ(loadedCalls, 0);
    EXPECT_EQ(errors, 1);
    // A failure midway does not bring the old table back: what was read before it is in place and
    // "OLD" is gone.
    EXPECT_NE(TableManager::GetI18nByID("READ"), nullptr);
    EXPECT_EQ(TableManager::GetI18nByID("OLD"), nullptr);
}

}  // namespace
}  // namespace Orvane
