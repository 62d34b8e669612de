/*
 * Checks the store that keeps named values in JSON files, one object per file, with a copy in
 * memory and the previous version beside each file. The store is static and shared by the whole
 * process, so the fixture opens it on a temporary folder for each test and closes it afterwards.
 * The tests compare what the getters return with what is read straight from the disk, since memory
 * can be ahead after a failed or held write. To check loading, they change the files by hand,
 * reopen the store and then read through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/SaveStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Engine::SaveStore;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The store drops the leading slash and adds ".json", which gives the name in MAIN.
constexpr const char* FILE_NAME = "/GameSaveSetting";
constexpr const char* MAIN = "GameSaveSetting.json";
// Holds the content the main file had before the last write that replaced it, and is read when the
// main file is missing or bad.
constexpr const char* PREVIOUS = "GameSaveSetting.json.bak";

class SaveStoreTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a store that
    // did not open.
    void SetUp() override { ASSERT_TRUE(SaveStore::Open(mDir.GetPath())); }
    void TearDown() override { SaveStore::Close(); }

    // Opening again forgets the cache, as a new run of the game would.
    void Reopen() { ASSERT_TRUE(SaveStore::Open(mDir.GetPath())); }

    // Finds the files kept aside for one original name. ".bad-" must follow the prefix directly,
    // so asking for MAIN does not also return what was set aside from PREVIOUS, whose names go on
    // with ".bak" first.
    std::vector<std::string> SetAsideNames(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& name : mDir.Names()) {
            if (name.rfind(prefix + ".bad-", 0) == 0) found.push_back(name);
        }
        return found;
    }

    // Destroyed after TearDown has run, so the store is closed before its folder object goes.
    TestSupport::TempDir mDir{"savestore"};
};

TEST_F(SaveStoreTest, ValuesSurviveAReopenInAJsonObjectFile) {
    const json record = {{"guessWinRound", {{"4", 2}, {"9", 1}}}, {"userId", "abc"}, {"regTimeStamp", 1640995200}};
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "user.data.save.key", record));
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "count", 7));
    // 2^40 does not fit in 32 bits, so this value shows that whole numbers are kept at 64 bits.
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "stamp", int64_t{1} << 40));
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "ratio", 0.1));
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "flag", true));
    // The escapes are the UTF-8 bytes of a check mark: text outside ASCII must come back byte for
    // byte.
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "name", "Tessary \xe2\x9c\x93"));
    EXPECT_TRUE(SaveStore::Set("CurEventProgSetting", "level", -3));
    Reopen();

    EXPECT_EQ(SaveStore::Get(FILE_NAME, "user.data.save.key"), record);
    EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "count"), 7);
    EXPECT_EQ(SaveStore::GetInt64(FILE_NAME, "stamp"), int64_t{1} << 40);
    EXPECT_EQ(SaveStore::GetDouble(FILE_NAME, "ratio"), 0.1);
    EXPECT_TRUE(SaveStore::GetBool(FILE_NAME, "flag"));
    EXPECT_EQ(SaveStore::GetString(FILE_NAME, "name"), "Tessary \xe2\x9c\x93");
    EXPECT_EQ(SaveStore::GetInt("/CurEventProgSetting", "level"), -3) << "a leading slash names the same file";

    // Parsed without the store, so the file's format is checked apart from the store's own
    // reading.
    const json onDisk = json::parse(mDir.Read(MAIN));
    ASSERT_TRUE(onDisk.is_object());
    EXPECT_EQ(onDisk["count"], 7);
    EXPECT_EQ(SaveStore::PathOf(FILE_NAME), mDir.GetPath() / MAIN);
}

TEST_F(SaveStoreTest, TypedGettersGiveTheDefaultForMissingOrMistypedValues) {
    SaveStore::Set(FILE_NAME, "int", 5);
    SaveStore::Set(FILE_NAME, "big", int64_t{1} << 40);
    SaveStore::Set(FILE_NAME, "real", 2.5);
    SaveStore::Set(FILE_NAME, "bool", true);
    // A digit in a string stays a string: the number getters below must not convert it.
    SaveStore::Set(FILE_NAME, "text", "5");
    SaveStore::Set(FILE_NAME, "null", nullptr);
    SaveStore::Set(FILE_NAME, "list", json::array({1, 2}));
    Reopen();

    // "big" is on this list because 2^40 does not fit an int: the caller gets the default, not a
    // cut-off number.
    for (const char* key : {"missing", "big", "real", "bool", "text", "null", "list"}) {
        EXPECT_EQ(SaveStore::GetInt(FILE_NAME, key, -1), -1) << key;
    }
    // "big" is left out here, as it fits 64 bits. "real" stays: 2.5 is not rounded to a whole
    // number.
    for (const char* key : {"missing", "real", "bool", "text", "null", "list"}) {
        EXPECT_EQ(SaveStore::GetInt64(FILE_NAME, key, -1), -1) << key;
    }
    // Neither whole number is listed, because GetDouble accepts them. A stored null counts like a
    // missing value.
    for (const char* key : {"missing", "bool", "text", "null", "list"}) {
        EXPECT_EQ(SaveStore::GetDouble(FILE_NAME, key, -1.5), -1.5) << key;
    }
    for (const char* key : {"missing", "int", "text", "null", "list"}) {
        EXPECT_TRUE(SaveStore::GetBool(FILE_NAME, key, true)) << key;
    }
    for (const char* key : {"missing", "int", "bool", "null", "list"}) {
        EXPECT_EQ(SaveStore::GetString(FILE_NAME, key, "dflt"), "dflt") << key;
    }
    EXPECT_EQ(SaveStore::GetDouble(FILE_NAME, "int"), 5.0) << "whole numbers read as doubles";
    EXPECT_EQ(SaveStore::GetInt64(FILE_NAME, "int"), 5);
}

TEST_F(SaveStoreTest, DeleteKeyRemovesTheKeyFromTheFile) {
    SaveStore::Set(FILE_NAME, "a", 1);
    SaveStore::Set(FILE_NAME, "b", 2);
    EXPECT_TRUE(SaveStore::DeleteKey(FILE_NAME, "a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(SaveStore::DeleteKey(FILE_NAME, "never"));
    EXPECT_FALSE(SaveStore::HasKey(FILE_NAME, "a"));
    Reopen();
    // The check before Reopen could be answered from memory; this one shows that the key has left
    // the file too.
    EXPECT_FALSE(SaveStore::HasKey(FILE_NAME, "a"));
    EXPECT_TRUE(SaveStore::HasKey(FILE_NAME, "b"));
}

TEST_F(SaveStoreTest, EachWriteKeepsThePreviousVersion) {
    SaveStore::Set(FILE_NAME, "n", 1);
    SaveStore::Set(FILE_NAME, "n", 2);
    // The second write moved the file with 1 to the previous version's place before the file with
    // 2 took the main name.
    EXPECT_EQ(json::parse(mDir.Read(PREVIOUS))["n"], 1);
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 2);
    EXPECT_FALSE(fs::exists(mDir.GetPath() / "GameSaveSetting.json.tmp"));
}

TEST_F(SaveStoreTest, AnUnchangedValueIsNotWrittenAgainUnlessTheDiskLacksIt) {
    SaveStore::Set(FILE_NAME, "n", 1);
    SaveStore::Set(FILE_NAME, "n", 2);
    // Were this equal value written again, the file with 2 would become the previous version and 1
    // would be lost.
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", 2));
    EXPECT_TRUE(SaveStore::SetMany(FILE_NAME, {{"n", 2}}));
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 2);
    EXPECT_EQ(json::parse(mDir.Read(PREVIOUS))["n"], 1) << "the previous version stays the one before the change";

    // A failed write leaves the disk behind memory: the same value goes out again.
    fs::create_directory(mDir.GetPath() / "GameSaveSetting.json.tmp");
    TestSupport::LogCapture log;
    // After this failure memory holds 3 while the disk still holds 2.
    EXPECT_FALSE(SaveStore::Set(FILE_NAME, "n", 3));
    fs::remove(mDir.GetPath() / "GameSaveSetting.json.tmp");
    // The value equals the one in memory, yet it must go out, because comparing with memory alone
    // would leave the disk at 2 for good.
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", 3));
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 3);

    // Read from the previous version, the main file is missing: written out.
    fs::remove(mDir.GetPath() / MAIN);
    Reopen();
    // The value read is 2, from the previous version, and it is set unchanged. The write still
    // happens because no main file exists, and the count is 1 as reopening started it from zero.
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", SaveStore::GetInt(FILE_NAME, "n")));
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 1);
    EXPECT_TRUE(fs::exists(mDir.GetPath() / MAIN));
}

TEST_F(SaveStoreTest, SetManyStoresEveryKeyInOneWrite) {
    SaveStore::Set(FILE_NAME, "kept", 1);
    EXPECT_TRUE(SaveStore::SetMany(FILE_NAME, {{"list", json::array({"BRAIN"})}, {"stamp", 1710496800}}));
    // One write for "kept" and one for the two keys together.
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 2);
    TestSupport::LogCapture log;
    // An array has no key names to store under, so the call is refused, logged and writes nothing.
    EXPECT_FALSE(SaveStore::SetMany(FILE_NAME, json::array({1, 2})));
    EXPECT_TRUE(log.Has({"SetMany", "array"}));
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 2);
    Reopen();
    EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "kept"), 1);
    EXPECT_EQ(SaveStore::GetInt64(FILE_NAME, "stamp"), 1710496800);
    EXPECT_EQ(SaveStore::Get(FILE_NAME, "list"), json::array({"BRAIN"}));
}

// A bad file found at load time, with or without a good previous version.
struct BadFileCase {
    const char* label;
    // A std::string and not a C string, as the binary case contains zero bytes; its explicit
    // length of 10 keeps them.
    std::string content;
};

// The array and the text are valid JSON but not objects, so parsing alone is not enough to accept
// a file. 1e400 is beyond the largest double, about 1.8e308. The 100000 nested brackets would
// exhaust the stack of a reader that recursed without a limit.
const BadFileCase BAD_FILES[] = {
    {"empty", ""},
    {"truncated", R"({"n": 2, "payload": "abc)"},
    {"array", "[1, 2, 3]"},
    {"text", "\"just text\""},
    {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    {"number too large for a double", R"({"n": 1e400})"},
    {"nested too deep", "{\"n\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
};

TEST_F(SaveStoreTest, ABadFileIsSetAsideAndThePreviousVersionIsRead) {
    for (const BadFileCase& bad : BAD_FILES) {
        SCOPED_TRACE(bad.label);
        // Two writes rebuild the starting point in each round: 1 in the previous version and 2 in
        // the main file, which is then overwritten with bad content.
        SaveStore::Set(FILE_NAME, "n", 1);
        SaveStore::Set(FILE_NAME, "n", 2);
        mDir.Write(MAIN, bad.content);
        TestSupport::LogCapture log;
        Reopen();

        // 1 and not 2: the value can only come from the previous version, as the cache was dropped
        // by Reopen.
        EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 1);
        const std::vector<std::string> aside = SetAsideNames(MAIN);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(mDir.Read(aside[0]), bad.content) << "the bad file is kept as it was";
        EXPECT_TRUE(log.Has({"GameSaveSetting.json", "kept as"}));

        // The store goes on: the next write makes a good file again and the
        // previous version stays the last good one.
        EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", 3));
        // The bad file was moved to a name of its own, so this write had no main file to push into
        // the previous version's place.
        EXPECT_EQ(json::parse(mDir.Read(PREVIOUS))["n"], 1);
        Reopen();
        EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 3);
        // Removed so that the next round again finds exactly one file set aside.
        fs::remove(mDir.GetPath() / aside[0]);
    }
}

TEST_F(SaveStoreTest, BadFileAndBadPreviousVersionReadAsEmptyAndBothAreKept) {
    for (const BadFileCase& bad : BAD_FILES) {
        SCOPED_TRACE(bad.label);
        mDir.Write(MAIN, bad.content);
        // Cut off after the colon, so the fallback cannot be parsed either.
        mDir.Write(PREVIOUS, "{\"n\":");
        Reopen();
        EXPECT_FALSE(SaveStore::HasKey(FILE_NAME, "n"));
        EXPECT_EQ(SetAsideNames(MAIN).size(), 1u);
        EXPECT_EQ(SetAsideNames(PREVIOUS).size(), 1u);
        // One for the main file and one for the previous version.
        EXPECT_EQ(SaveStore::GetTroubles().setAsideFiles, 2);
        EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", 4));
        EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 4);
        // Each round starts from an empty folder, so the counts of set-aside files hold for that
        // round alone.
        for (const std::string& name : mDir.Names()) fs::remove(mDir.GetPath() / name);
        Reopen();
    }
}

// Things other than a readable file of sane size where a save file goes.
struct HostileEntryCase {
    const char* label;
    // Creates the entry at the given path, where nothing may exist yet. The lambdas below capture
    // nothing, so they convert to this plain function pointer.
    void (*make)(const fs::path& path);
};

// Opening a pipe in the ordinary way waits for a writer, and reading /dev/zero never reaches an
// end, so these cases also show that loading returns at all.
const HostileEntryCase HOSTILE_ENTRIES[] = {
    {"folder",
     [](const fs::path& path) {
         fs::create_directory(path);
         std::ofstream(path / "inside.json") << "{}";
     }},
    {"pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    // Reading the start of a process's own memory fails with EIO.
    {"read error", [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }},
    {"link to nothing", [](const fs::path& path) { fs::create_symlink("missing-target.json", path); }},
    {"too large",
     [](const fs::path& path) {
         // The file starts with a readable value and is then stretched to one byte over the limit.
         // Reading 5 from it would mean that the size was not checked.
         std::ofstream(path) << "{\"n\": 5}";
         fs::resize_file(path, SaveStore::MAX_FILE_BYTES + 1);
     }},
};

TEST_F(SaveStoreTest, AHostileEntryInTheFilesPlaceIsSetAsideAndThePreviousVersionIsRead) {
    for (const HostileEntryCase& hostile : HOSTILE_ENTRIES) {
        SCOPED_TRACE(hostile.label);
        SaveStore::Set(FILE_NAME, "n", 1);
        SaveStore::Set(FILE_NAME, "n", 2);
        // The good main file has to go first, as creating a folder, pipe or link fails where a
        // file already exists.
        fs::remove(mDir.GetPath() / MAIN);
        hostile.make(mDir.GetPath() / MAIN);
        // symlink_status looks at the link itself and not at its target. The comparison after the
        // move thus shows that the link was kept, and it works for a link to nothing too.
        const fs::file_type type = fs::symlink_status(mDir.GetPath() / MAIN).type();
        TestSupport::LogCapture log;
        Reopen();

        EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 1);
        const std::vector<std::string> aside = SetAsideNames(MAIN);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::symlink_status(mDir.GetPath() / aside[0]).type(), type) << "kept as it was";
        EXPECT_TRUE(log.Has({"GameSaveSetting.json", "kept as"})) << log.All();
        EXPECT_EQ(SaveStore::GetTroubles().setAsideFiles, 1);
        EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", 3));
        Reopen();
        EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 3);
        // remove_all, because the folder case has a file inside and plain remove fails on a folder
        // that is not empty.
        fs::remove_all(mDir.GetPath() / aside[0]);
    }
}

TEST_F(SaveStoreTest, AHostileEntryInThePreviousVersionsPlaceReadsAsEmptyAndIsKept) {
    for (const HostileEntryCase& hostile : HOSTILE_ENTRIES) {
        SCOPED_TRACE(hostile.label);
        // There is no main file in this test, so loading goes straight to the previous version.
        hostile.make(mDir.GetPath() / PREVIOUS);
        Reopen();
        EXPECT_FALSE(SaveStore::HasKey(FILE_NAME, "n"));
        EXPECT_EQ(SetAsideNames(PREVIOUS).size(), 1u);
        EXPECT_TRUE(SaveStore::Set(FILE_NAME, "n", 4));
        EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 4);
        // Clears the set-aside entry and the new main file together, so that the next round finds
        // no main file again.
        for (const std::string& name : mDir.Names()) fs::remove_all(mDir.GetPath() / name);
        Reopen();
    }
}

TEST_F(SaveStoreTest, APipeWhereTheTemporaryFileGoesFailsTheWriteWithoutWaiting) {
    SaveStore::Set(FILE_NAME, "n", 1);
    // Opening a pipe for writing in the ordinary way waits for a reader, and there is none here.
    // The Set below has to return false instead of hanging the game.
    ASSERT_EQ(::mkfifo((mDir.GetPath() / "GameSaveSetting.json.tmp").c_str(), 0600), 0);
    TestSupport::LogCapture log;
    EXPECT_FALSE(SaveStore::Set(FILE_NAME, "n", 2));
    EXPECT_TRUE(log.Has({"write failed"}));
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 1);
}

TEST_F(SaveStoreTest, SettingAsideNeverOverwritesAnEarlierBadFile) {
    mDir.Write(MAIN, "first");
    Reopen();
    // The result does not matter: the read makes the store load the bad file and set it aside.
    SaveStore::Get(FILE_NAME, "n");
    // The second bad file follows the first at once, so the two set-aside names must differ even
    // when they are made in quick succession.
    mDir.Write(MAIN, "second");
    Reopen();
    SaveStore::Get(FILE_NAME, "n");

    std::vector<std::string> contents;
    for (const std::string& name : SetAsideNames(MAIN)) contents.push_back(mDir.Read(name));
    // Sorted, as the order of the names need not be the order in which the files were set aside.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SaveStoreTest, AMissingFileWithAPreviousVersionReadsThePreviousVersion) {
    // What a crash between the two renames of a write leaves behind.
    SaveStore::Set(FILE_NAME, "n", 1);
    SaveStore::Set(FILE_NAME, "n", 2);
    fs::remove(mDir.GetPath() / MAIN);
    Reopen();
    EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 1);
    // There is no main file to keep at this point, so the previous version stays at 1 and is not
    // replaced by nothing.
    SaveStore::Set(FILE_NAME, "n", 3);
    EXPECT_EQ(json::parse(mDir.Read(PREVIOUS))["n"], 1);
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndLeavesTheFileAsItWas) {
    SaveStore::Set(FILE_NAME, "n", 1);
    // A folder where the temporary file must go makes the write fail.
    fs::create_directory(mDir.GetPath() / "GameSaveSetting.json.tmp");
    TestSupport::LogCapture log;
    EXPECT_FALSE(SaveStore::Set(FILE_NAME, "n", 2));
    EXPECT_TRUE(log.Has({"write failed"}));
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 1);
    EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 2) << "memory keeps the newer value";
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 1) << "only a write that reached the disk counts";
    EXPECT_EQ(SaveStore::GetTroubles().failedWrites, 1);

    fs::remove(mDir.GetPath() / "GameSaveSetting.json.tmp");
    // A write puts out the whole file and not just the changed key, so setting "other" also brings
    // the unsaved n = 2 to the disk.
    EXPECT_TRUE(SaveStore::Set(FILE_NAME, "other", 0));
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 2);
    Reopen();
    EXPECT_EQ(SaveStore::GetWriteCount(FILE_NAME), 0) << "counted from the opening of the store";
    EXPECT_EQ(SaveStore::GetTroubles().failedWrites, 0);
    EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 2) << "the next write carries it";
}

TEST_F(SaveStoreTest, EveryWriteToAReadOnlyFolderFailsAndIsCounted) {
    // The superuser writes past the mode bits: nothing to test then.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: a read-only mode does not stop writes";
    SaveStore::Set(FILE_NAME, "n", 1);
    // The owner can still list and open files, but creating or renaming one in the folder needs
    // write permission.
    fs::permissions(mDir.GetPath(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SaveStore::Set(FILE_NAME, "n", 2));
    EXPECT_FALSE(SaveStore::Set("/SaveFile", "k", 1));
    // Given back before the checks, as files in the folder cannot be removed without write
    // permission.
    fs::permissions(mDir.GetPath(), fs::perms::owner_all);
    EXPECT_EQ(SaveStore::GetTroubles().failedWrites, 2);
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 1);
}

TEST_F(SaveStoreTest, HeldWritesGoOutOnceEachInTheOrderOfWritingThrough) {
    // Two files, A and B, changed while writes are held; a probe queued
    // behind the saves notes what the disk holds of each ("n", or -1 for no
    // file) when it runs. Each probe must find every save asked for before
    // it on disk and none asked for after it.
    const std::string a = "/A", b = "/B";
    // Reads the file directly and so never causes a held write to go out, as asking the store for
    // the path would.
    auto disk = [&](const std::string& name) {
        const fs::path path = mDir.GetPath() / (name.substr(1) + ".json");
        return fs::exists(path) ? json::parse(mDir.Read(path.filename().string()))["n"].get<int>() : -1;
    };
    std::vector<std::pair<int, int>> seen;
    // Returns whether the callback was queued. On false it has not run and will not: the first two
    // probes leave nothing in seen.
    auto probe = [&] { return SaveStore::QueueBehindHeldWrites([&] { seen.emplace_back(disk(a), disk(b)); }); };
    EXPECT_FALSE(probe()) << "nothing waits without a holder: the caller writes at once";
    auto holder = std::make_unique<SaveStore::HeldWrites>();
    EXPECT_FALSE(probe()) << "nothing waits yet";
    // Three changes to A with no other file between them collapse into a single write holding n =
    // 3.
    SaveStore::Set(a, "n", 1);
    SaveStore::Set(a, "n", 2);
    SaveStore::SetMany(a, {{"n", 3}, {"m", 0}});
    EXPECT_TRUE(probe()) << "changes in a row to A join; the probe waits behind them";
    SaveStore::Set(b, "n", 10);
    SaveStore::DeleteKey(b, "gone");
    SaveStore::Set(b, "n", 11);
    // B was changed since the last save of A, so this opens a new write for A behind B's. Joining
    // it to the first one would put 4 on disk ahead of the first probe.
    SaveStore::Set(a, "n", 4);
    EXPECT_TRUE(probe()) << "back to A: B's content waits before the probe";
    // The probe queued just before must see 4, so 5 cannot join that write and becomes A's third.
    SaveStore::Set(a, "n", 5);
    EXPECT_EQ(disk(a), -1) << "nothing reaches the disk while held";
    EXPECT_EQ(disk(b), -1);
    EXPECT_TRUE(SaveStore::WriteHeld());
    // The first probe ran after A = 3 and before B had a file, the second after B = 11 and A = 4.
    // A = 5 came after both.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, -1}, {4, 11}})) << "the probes ran in their order";
    EXPECT_EQ(disk(a), 5) << "the held file goes last";
    EXPECT_EQ(SaveStore::GetWriteCount(a), 3) << "A: 3, 4 and 5";
    EXPECT_EQ(SaveStore::GetWriteCount(b), 1) << "B's changes in a row: one write";

    SaveStore::Set(a, "n", 6);
    { SaveStore::HeldWrites inner; SaveStore::Set(a, "n", 7); }
    EXPECT_EQ(disk(a), 5) << "a nested holder ends: still held";
    holder.reset();
    EXPECT_EQ(disk(a), 7) << "the last holder ends: A written";
    EXPECT_EQ(SaveStore::GetWriteCount(a), 4);
    // 6 was replaced by 7 while held and never reached the disk, so the version before 7 is 5.
    EXPECT_EQ(json::parse(mDir.Read("A.json.bak"))["n"], 5) << "the previous version is the previous write";
    SaveStore::Set(b, "n", 12);
    SaveStore::Set(b, "n", 13);
    EXPECT_EQ(disk(b), 13) << "without a holder writes go through";
    // One write from the held part, then one each for 12 and 13.
    EXPECT_EQ(SaveStore::GetWriteCount(b), 3);
}

TEST_F(SaveStoreTest, FilesReplacedWhileHeldShareOneFolderFlush) {
    // After each step: the folder flushes so far and what the disk holds of
    // A and B ("n", or -1 for no file).
    const std::string a = "/A", b = "/B";
    auto disk = [&](const std::string& name) {
        const fs::path path = mDir.GetPath() / (name.substr(1) + ".json");
        return fs::exists(path) ? json::parse(mDir.Read(path.filename().string()))["n"].get<int>() : -1;
    };
    // Kept outside the steps because one step starts a holder and a later one ends it.
    std::unique_ptr<SaveStore::HeldWrites> outer, inner;
    struct Step {
        const char* what;
        std::function<void()> act;
        // The flush count is the total since the store was opened, not the number made by this
        // step.
        int flushes, diskA, diskB;
    };
    const Step steps[] = {
        {"a write through flushes at once", [&] { SaveStore::Set(a, "n", 1); }, 1, 1, -1},
        {"held: A, B and A again wait for their write",
         [&] {
             outer = std::make_unique<SaveStore::HeldWrites>();
             // B comes between the two changes to A, so this gives three replacements: A = 2, B =
             // 10, A = 3. They are the three renames that one flush covers later.
             SaveStore::Set(a, "n", 2);
             SaveStore::Set(b, "n", 10);
             SaveStore::Set(a, "n", 3);
         },
         1, 1, -1},
        {"WriteHeld replaces them in order and still does not flush", [&] { SaveStore::WriteHeld(); }, 1, 3, 10},
        {"the holder ends: one flush for all three renames", [&] { outer.reset(); }, 2, 3, 10},
        {"a holder that wrote nothing flushes nothing", [&] { SaveStore::HeldWrites idle; }, 2, 3, 10},
        {"FlushHeld writes and flushes before the holder ends",
         [&] {
             // This holder is left open on purpose: the flush must come from FlushHeld, and the
             // next step then shows that ending the holder adds none.
             outer = std::make_unique<SaveStore::HeldWrites>();
             SaveStore::Set(b, "n", 11);
             SaveStore::FlushHeld();
         },
         3, 3, 11},
        {"nothing left to flush when it ends", [&] { outer.reset(); }, 3, 3, 11},
        {"a nested holder's end leaves the flush to the outermost",
         [&] {
             outer = std::make_unique<SaveStore::HeldWrites>();
             inner = std::make_unique<SaveStore::HeldWrites>();
             // Two files wait when the inner holder ends. Neither may reach the disk until the
             // outer one ends, and then one flush serves both.
             SaveStore::Set(a, "n", 4);
             SaveStore::Set(b, "n", 12);
             inner.reset();
         },
         3, 3, 11},
        {"the outermost ends: B written, one flush", [&] { outer.reset(); }, 4, 4, 12},
    };
    // The steps build on each other's files, holders and flush counts, so their order matters.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(SaveStore::GetFolderFlushCount(), step.flushes) << step.what;
        EXPECT_EQ(disk(a), step.diskA) << step.what;
        EXPECT_EQ(disk(b), step.diskB) << step.what;
    }
    EXPECT_EQ(json::parse(mDir.Read("A.json.bak"))["n"], 3) << "each replacement still keeps the previous version";
}

TEST_F(SaveStoreTest, AHeldChangeIsReadBackAndWrittenBeforeItsFileIsUsedOrClosed) {
    {
        SaveStore::HeldWrites held;
        SaveStore::Set(FILE_NAME, "n", 1);
        EXPECT_EQ(SaveStore::GetInt(FILE_NAME, "n"), 1) << "memory has it at once";
        EXPECT_FALSE(fs::exists(mDir.GetPath() / MAIN));
        // Asking for the path writes the held change first, which is why the file missing a line
        // earlier can now be read.
        EXPECT_EQ(SaveStore::PathOf(FILE_NAME), mDir.GetPath() / MAIN);
        EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 1) << "whoever asks for the path may read the file";

        SaveStore::Set(FILE_NAME, "n", 2);
        SaveStore::Close();
        EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 2) << "closing the store writes what it holds";
        Reopen();
        // The holder outlives the closing and reopening, so this change is held again: the disk
        // stays at 2 until WriteHeld is called.
        SaveStore::Set(FILE_NAME, "n", 3);
        // A write that fails once it goes out is reported as any failed write.
        fs::create_directory(mDir.GetPath() / "GameSaveSetting.json.tmp");
        TestSupport::LogCapture log;
        EXPECT_FALSE(SaveStore::WriteHeld());
        EXPECT_TRUE(log.Has({"write failed"}));
        EXPECT_EQ(SaveStore::GetTroubles().failedWrites, 1);
        fs::remove(mDir.GetPath() / "GameSaveSetting.json.tmp");
        // The failed write is dropped from the queue and not tried again, so there is nothing to
        // do and the call succeeds.
        EXPECT_TRUE(SaveStore::WriteHeld()) << "nothing is held after a failed write";
    }
    // The holder's end did not retry the failed write either: 3 is only in memory until another
    // write of this file.
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 2);
    SaveStore::Set(FILE_NAME, "other", 0);
    EXPECT_EQ(json::parse(mDir.Read(MAIN))["n"], 3) << "the next write carries the failed one";
}

TEST_F(SaveStoreTest, HostileNamesCannotReachOutsideTheFolder) {
    // The data folder sits inside a parent of its own, so anything written
    // next to it would show up there.
    TestSupport::TempDir parent("savestore-parent");
    const fs::path data = parent.GetPath() / "data";
    // Opening another folder moves the store away from the one SetUp opened.
    ASSERT_TRUE(SaveStore::Open(data));
    TestSupport::LogCapture log;

    // Besides paths that climb or name a subfolder, the list has names with a backslash, a
    // separator on Windows, and one that starts with a dot. None may be turned into a path.
    const char* hostile[] = {"", "/", "//", ".", "..", "/..", "../escape", "/../escape", "a/b", "/etc/passwd",
                             "sub\\name", ".hidden", "..\\escape"};
    for (const char* name : hostile) {
        EXPECT_FALSE(SaveStore::Set(name, "k", 1)) << name;
        EXPECT_FALSE(SaveStore::Get(name, "k")) << name;
        EXPECT_FALSE(SaveStore::PathOf(name)) << name;
    }
    // The explicit length keeps the zero byte inside the name. As a C path it would end there and
    // name a different file, "nul".
    EXPECT_FALSE(SaveStore::Set(std::string("nul\0x", 5), "k", 1));
    EXPECT_TRUE(log.Has({"refused file name"}));
    // Nothing was created beside the data folder, and the next check shows that no refused name
    // left a file inside it.
    EXPECT_EQ(parent.Names(), std::vector<std::string>{"data"});
    EXPECT_TRUE(fs::is_empty(data));

    // An ordinary name still works after all the refusals.
    EXPECT_TRUE(SaveStore::Set("/NewTaichiData", "k", 1));
    EXPECT_EQ(SaveStore::PathOf("/NewTaichiData"), data / "NewTaichiData.json");
}

// Uses no fixture, since SaveStoreTest would open the store first.
TEST(SaveStoreClosedTest, AClosedStoreReadsNothingAndRefusesWrites) {
    // Closes whatever an earlier test in the same process may have left open.
    SaveStore::Close();
    TestSupport::LogCapture log;
    EXPECT_FALSE(SaveStore::Set(SaveStore::DEFAULT_FILE, "k", 1));
    EXPECT_FALSE(SaveStore::Get(SaveStore::DEFAULT_FILE, "k"));
    // The typed getter hands back the caller's default, just as it does for a missing key.
    EXPECT_EQ(SaveStore::GetInt(SaveStore::DEFAULT_FILE, "k", 9), 9);
    EXPECT_TRUE(log.Has({"no data folder"}));
}

}  // namespace
