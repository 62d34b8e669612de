#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// The key-value save store: named files under one data folder, each a JSON
// object from key to value, kept in memory once read.
//
// Writes go through at once: Set and DeleteKey replace the file on disk
// before they return (the game saves every change immediately, so there is
// no separate save step), except while writes are held (HeldWrites, below:
// the frame holds them). A write is atomic: a temporary file in the same
// folder is flushed to the disk and renamed over the old file, and the old
// file is kept as NAME.json.bak, the previous good version. A Set or
// SetMany that changes nothing in a file the disk already holds as it is in
// memory writes nothing, so NAME.json.bak stays the version before the last
// change.
//
// A file that cannot be read or is not a JSON object (empty, cut short,
// foreign, larger than MAX_FILE_BYTES, nested deeper than MAX_DEPTH, a
// read error, or a folder, pipe or device in the file's place) is renamed
// to NAME.json.bad-<unix seconds> for inspection, never deleted, and the
// store goes on with the previous good version, or empty when there is
// none. Reading never waits on a pipe or device. Nothing here throws on a
// bad file.
//
// File names are plain names; a leading "/" is allowed and ignored
// ("/GameSaveSetting" is the file GameSaveSetting.json in the data folder).
// A name that could reach outside the folder (a separator after the
// leading slashes, a leading dot, "..") is refused: reads find nothing and
// writes fail with an error line.
//
// Main-thread use; the calls are serialised, so a stray call from another
// thread cannot corrupt the cache.
class SaveStore {
public:
    // The file of records that have no file of their own.
    static constexpr std::string_view DEFAULT_FILE = "/SaveFile";
    // Limits on reading: the game's records are a few kilobytes and a few levels deep.
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    static constexpr size_t MAX_DEPTH = 64;

    // Chooses the data folder, creating it when missing, and forgets every
    // file read so far. Returns false (and the store stays closed) when the
    // folder cannot be made.
    static bool Open(const std::filesystem::path& folder);
    static void Close();
    static bool IsOpen();
    static std::filesystem::path GetFolder();

    // The file a name maps to, or nothing for a refused name or a closed
    // store. The held change is written first: the caller may read the file.
    static std::optional<std::filesystem::path> PathOf(std::string_view file);

    static std::optional<nlohmann::json> Get(std::string_view file, std::string_view key);
    static bool HasKey(std::string_view file, std::string_view key);

    // Each returns defaultValue when the key is missing or its value is not
    // of the asked type (a number out of range counts as the wrong type; a
    // double accepts whole numbers too).
    static int GetInt(std::string_view file, std::string_view key, int defaultValue = 0);
    static int64_t GetInt64(std::string_view file, std::string_view key, int64_t defaultValue = 0);
    static double GetDouble(std::string_view file, std::string_view key, double defaultValue = 0.0);
    static bool GetBool(std::string_view file, std::string_view key, bool defaultValue = false);
    static std::string GetString(std::string_view file, std::string_view key, std::string defaultValue = {});

    // Stores the value and writes the file through. On a failed write the
    // value stays in memory (the next write of the file carries it), an
    // error line is logged and false is returned.
    static bool Set(std::string_view file, std::string_view key, nlohmann::json value);
    // Stores every key of values (a JSON object; anything else is refused
    // with an error line) and writes the file through once.
    static bool SetMany(std::string_view file, const nlohmann::json& values);

    // Removes the key and writes the file through; true when the file on
    // disk no longer holds the key (also when it never did), or will once
    // its held write goes out.
    static bool DeleteKey(std::string_view file, std::string_view key);

    // While a HeldWrites lives (Frame::Step keeps one for the frame, the
    // window's loop one for the frame and its picture), nothing reaches the
    // disk: a file's change waits while the changes that follow go to the
    // same file; when they move on to another file, its content as it
    // stands joins a queue. The queue goes out, in order, with the held
    // file last, at WriteHeld, FlushHeld, PathOf, Close and when the last
    // HeldWrites ends. So the disk passes through the states that writing
    // through leaves, in the same order, less those between changes in a
    // row to one file, and a crash at any moment leaves what writing
    // through could have left too. A held change answers true; a write
    // that fails later is logged and counted (GetTroubles) as any failed
    // write. Nested holders hold until the outermost ends.
    //
    // The files replaced when the queue goes out are made durable
    // together: their renames are done in order, and one flush of the data
    // folder when the outermost holder ends (or at FlushHeld) stands for
    // the flush after each rename that writing through does. The process
    // can be killed at any moment and the disk still holds what writing
    // through would have left; only a power loss before the holder ends
    // can undo renames of that time.
    class HeldWrites {
    public:
        HeldWrites();
        ~HeldWrites();
        HeldWrites(const HeldWrites&) = delete;
        HeldWrites& operator=(const HeldWrites&) = delete;
    };
    // Writes what waits now: before anything that must find the saves on
    // disk. False when a write failed.
    static bool WriteHeld();
    // For a file of one's own whose writes must keep their order against
    // the saves (a log line that reports them): while saves wait for their
    // write, work joins the queue behind them and runs, on the thread that
    // sends the queue out, when they have been written; the answer is then
    // true. False when nothing waits: the caller does the work now. Work
    // must not call the store.
    static bool QueueBehindHeldWrites(std::function<void()> work);
    // Writes the held change and flushes the data folder of every file
    // replaced since writes were held: before the process may end (a pause,
    // quit). False when a write or the flush failed.
    static bool FlushHeld();

    // How many times the file was written to disk (one atomic replace each)
    // since the store was opened; 0 for a file not written or a refused
    // name. For tests and diagnostics that count what an action costs.
    static int GetWriteCount(std::string_view file);
    // How many times the data folder was flushed after renames since the
    // store was opened: once per write through, once per frame that held
    // writes.
    static int GetFolderFlushCount();

    // What the player should hear about, counted since the store was
    // opened: bad files set aside (each kept beside the others as
    // NAME.json.bad-<unix seconds>) and writes that failed (a full disk, a
    // read-only folder). Allocates nothing: the game asks every frame.
    struct Troubles {
        int setAsideFiles = 0;
        int failedWrites = 0;
    };
    static Troubles GetTroubles();
};

}  // namespace Engine
