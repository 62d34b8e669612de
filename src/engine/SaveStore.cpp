#include "engine/SaveStore.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/JsonDocument.h"
#include "engine/OrvaneLog.h"
#include "engine/RegularFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Orvane::OrvaneLog;

constexpr size_t MAX_NAME_LENGTH = 128;

struct FileState {
    json data = json::object();
    // The file on disk is known to hold a JSON object, so it may become the
    // previous version at the next write.
    bool mainIsGood = false;
    // The file on disk holds data as it is: read from it or written from
    // it, and no write has failed since.
    bool diskHoldsData = false;
    // Successful writes since the store was opened.
    int writes = 0;
    // Contents of the file waiting in the queue for their write.
    int queued = 0;
};

// Disk work waiting while writes are held, in the order it was asked for:
// a file's content as it stood when the saves moved on from it, or other
// work that must come after the saves before it (a line appended to a log).
struct QueuedWork {
    std::string file;  // empty: work
    std::string text;
    std::function<void()> work;
};

struct StoreState {
    std::mutex mutex;
    bool open = false;
    fs::path folder;
    std::map<std::string, FileState, std::less<>> files;
    // Since the store was opened.
    SaveStore::Troubles troubles;
    // HeldWrites alive, and the plain name of the file whose change waits
    // for its write (empty: none).
    int holders = 0;
    std::string heldFile;
    std::vector<QueuedWork> queue;
    // Files replaced while writes were held whose renames wait for the
    // folder's flush (one for all of them), and the flushes done since the
    // store was opened.
    std::vector<std::string> unflushedFiles;
    int folderFlushes = 0;
};

StoreState& State() {
    static StoreState state;
    return state;
}

struct FilePaths {
    fs::path main;
    fs::path previous;
    fs::path temp;
};

FilePaths PathsOf(const fs::path& folder, const std::string& name) {
    const fs::path main = folder / (name + ".json");
    return {main, fs::path(main.string() + ".bak"), fs::path(main.string() + ".tmp")};
}

// The bare name for a file name, or nothing when the name could point
// anywhere but a plain file inside the data folder.
std::optional<std::string> PlainName(std::string_view file) {
    while (!file.empty() && file.front() == '/') file.remove_prefix(1);
    if (file.empty() || file.size() > MAX_NAME_LENGTH || file.front() == '.') return std::nullopt;
    for (char c : file) {
        if (c == '/' || c == '\\' || c == '\0') return std::nullopt;
    }
    return std::string(file);
}

enum class ReadStatus { Missing, Bad, Good };

struct ReadResult {
    ReadStatus status;
    json data;
    std::string problem;
};

ReadResult ReadObject(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return {ReadStatus::Missing, {}, {}};
    RegularFile::Result file = RegularFile::Read(path, SaveStore::MAX_FILE_BYTES);
    // Gone since the check above; a link to nothing is kept aside like any bad file.
    if (file.status == RegularFile::Status::Missing && !fs::exists(fs::symlink_status(path, ec)))
        return {ReadStatus::Missing, {}, {}};
    if (file.status != RegularFile::Status::Read)
        return {ReadStatus::Bad, {}, file.problem.empty() ? "cannot be read" : file.problem};
    if (file.text.empty()) return {ReadStatus::Bad, {}, "is empty"};
    JsonDocument::Error error;
    std::optional<json> data = JsonDocument::Parse(file.text, error, SaveStore::MAX_DEPTH);
    if (!data) return {ReadStatus::Bad, {}, "is not readable JSON (" + error.message + ")"};
    if (!data->is_object()) return {ReadStatus::Bad, {}, "does not hold a JSON object"};
    return {ReadStatus::Good, std::move(*data), {}};
}

fs::path FreeAsideName(const fs::path& path) {
    const std::string base = path.string() + ".bad-" + std::to_string(Clock::NowUnixSeconds());
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Renames a bad file out of the way, keeping it for inspection; counts it
// when it was set aside.
void SetAside(const fs::path& path, const std::string& problem, SaveStore::Troubles& troubles) {
    const fs::path aside = FreeAsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        OrvaneLog::LogError("SaveStore: ", path.string(), " ", problem, " and cannot be set aside: ", ec.message());
        return;
    }
    ++troubles.setAsideFiles;
    OrvaneLog::LogWarning("SaveStore: ", path.string(), " ", problem, "; kept as ", aside.string());
}

FileState LoadFile(const FilePaths& paths, SaveStore::Troubles& troubles) {
    ReadResult main = ReadObject(paths.main);
    if (main.status == ReadStatus::Good) return {std::move(main.data), true, true};
    if (main.status == ReadStatus::Bad) SetAside(paths.main, main.problem, troubles);

    ReadResult previous = ReadObject(paths.previous);
    if (previous.status == ReadStatus::Good) {
        OrvaneLog::LogWarning("SaveStore: reading ", paths.main.string(), " from its previous version");
        return {std::move(previous.data), false};
    }
    if (previous.status == ReadStatus::Bad) SetAside(paths.previous, previous.problem, troubles);
    return {};
}

// The cached state of a file, read on first use; nullptr for a refused
// name or a closed store. The caller holds the lock.
FileState* Loaded(StoreState& state, std::string_view file) {
    if (!state.open) return nullptr;
    const std::optional<std::string> name = PlainName(file);
    if (!name) return nullptr;
    auto found = state.files.find(*name);
    if (found == state.files.end()) {
        found = state.files.emplace(*name, LoadFile(PathsOf(state.folder, *name), state.troubles)).first;
    }
    return &found->second;
}

void CountFailedWrite(StoreState& state, FileState& entry, const std::string& error) {
    OrvaneLog::LogError("SaveStore: write failed, ", error);
    ++state.troubles.failedWrites;
    entry.diskHoldsData = false;
}

// Replacement never throws on text that is not valid UTF-8.
std::string TextOf(const FileState& entry) { return entry.data.dump(-1, ' ', false, json::error_handler_t::replace); }

// Replaces the file on disk with text, one of its contents. With
// FolderFlush::ByCaller the rename waits for FlushFolder.
bool WriteText(StoreState& state, const std::string& name, FileState& entry, const std::string& text,
               AtomicFile::FolderFlush flush) {
    const FilePaths paths = PathsOf(state.folder, name);
    std::string error;
    const fs::path previous = entry.mainIsGood ? paths.previous : fs::path();
    if (!AtomicFile::Replace(paths.main, paths.temp, text, previous, error, flush)) {
        CountFailedWrite(state, entry, error);
        return false;
    }
    entry.mainIsGood = true;
    entry.diskHoldsData = entry.queued == 0 && state.heldFile != name;
    ++entry.writes;
    if (flush == AtomicFile::FolderFlush::Now) {
        ++state.folderFlushes;
    } else if (std::find(state.unflushedFiles.begin(), state.unflushedFiles.end(), name) ==
               state.unflushedFiles.end()) {
        state.unflushedFiles.push_back(name);
    }
    return true;
}

bool WriteThrough(StoreState& state, std::string_view file, FileState& entry) {
    return WriteText(state, *PlainName(file), entry, TextOf(entry), AtomicFile::FolderFlush::Now);
}

// Puts the held file's content, as it stands, in the queue: the saves
// have moved on from it.
void QueueHeldFile(StoreState& state) {
    if (state.heldFile.empty()) return;
    const std::string name = std::exchange(state.heldFile, {});
    const auto found = state.files.find(name);
    if (found == state.files.end()) return;
    ++found->second.queued;
    state.queue.push_back({name, TextOf(found->second), {}});
}

// Writes what waits, in order: the queue, then the held file; the renames
// wait for FlushFolder. The caller holds the lock.
bool WriteHeldFile(StoreState& state) {
    QueueHeldFile(state);
    bool written = true;
    for (QueuedWork& item : std::exchange(state.queue, {})) {
        if (item.file.empty()) {
            item.work();
            continue;
        }
        const auto found = state.files.find(item.file);
        if (found == state.files.end()) continue;
        --found->second.queued;
        written = WriteText(state, item.file, found->second, item.text, AtomicFile::FolderFlush::ByCaller) && written;
    }
    return written;
}

// Makes the renames of the files replaced while writes were held durable,
// with one flush of the data folder for all of them. A failed flush counts
// as a failed write of each: their next change writes them again.
bool FlushFolder(StoreState& state) {
    if (state.unflushedFiles.empty()) return true;
    const std::vector<std::string> names = std::exchange(state.unflushedFiles, {});
    std::string error;
    if (AtomicFile::SyncFolder(state.folder, error)) {
        ++state.folderFlushes;
        return true;
    }
    for (const std::string& name : names) {
        if (const auto found = state.files.find(name); found != state.files.end())
            CountFailedWrite(state, found->second, error);
    }
    return false;
}

bool WriteAndFlushHeld(StoreState& state) {
    const bool written = WriteHeldFile(state);
    return FlushFolder(state) && written;
}

// Writes a changed file through, or holds its write while writes are held;
// a file held before is queued first, so the writes keep their order.
bool Store(StoreState& state, std::string_view file, FileState& entry) {
    if (state.holders == 0) return WriteThrough(state, file, entry);
    const std::string name = *PlainName(file);
    if (state.heldFile != name) {
        QueueHeldFile(state);
        state.heldFile = name;
    }
    entry.diskHoldsData = false;
    return true;
}

// Whether storing value under key would leave a file that the disk already
// holds unchanged, so that there is nothing to write.
bool AlreadyOnDisk(const FileState& entry, const std::string& key, const json& value) {
    if (!entry.diskHoldsData) return false;
    const auto found = entry.data.find(key);
    return found != entry.data.end() && *found == value;
}

void LogRefused(const StoreState& state, std::string_view file) {
    if (!state.open) {
        OrvaneLog::LogError("SaveStore: no data folder is open; cannot write ", file);
    } else {
        OrvaneLog::LogError("SaveStore: refused file name \"", file, "\"");
    }
}

template <typename Int>
std::optional<Int> AsInteger(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) {
            return std::nullopt;
        }
        return static_cast<Int>(number);
    }
    return std::nullopt;
}

}  // namespace

bool SaveStore::Open(const fs::path& folder) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    WriteAndFlushHeld(state);
    state.files.clear();
    state.troubles = {};
    state.folderFlushes = 0;
    state.open = false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        OrvaneLog::LogError("SaveStore: cannot use the data folder ", folder.string());
        return false;
    }
    state.folder = folder;
    state.open = true;
    return true;
}

void SaveStore::Close() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    WriteAndFlushHeld(state);
    state.files.clear();
    state.troubles = {};
    state.folderFlushes = 0;
    state.open = false;
    state.folder.clear();
}

bool SaveStore::IsOpen() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return state.open;
}

fs::path SaveStore::GetFolder() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return state.folder;
}

std::optional<fs::path> SaveStore::PathOf(std::string_view file) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    const std::optional<std::string> name = PlainName(file);
    if (!state.open || !name) return std::nullopt;
    WriteHeldFile(state);
    return PathsOf(state.folder, *name).main;
}

std::optional<json> SaveStore::Get(std::string_view file, std::string_view key) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    const FileState* entry = Loaded(state, file);
    if (entry == nullptr) return std::nullopt;
    const auto found = entry->data.find(std::string(key));
    if (found == entry->data.end()) return std::nullopt;
    return *found;
}

bool SaveStore::HasKey(std::string_view file, std::string_view key) { return Get(file, key).has_value(); }

int SaveStore::GetInt(std::string_view file, std::string_view key, int defaultValue) {
    const std::optional<json> value = Get(file, key);
    return value ? AsInteger<int>(*value).value_or(defaultValue) : defaultValue;
}

int64_t SaveStore::GetInt64(std::string_view file, std::string_view key, int64_t defaultValue) {
    const std::optional<json> value = Get(file, key);
    return value ? AsInteger<int64_t>(*value).value_or(defaultValue) : defaultValue;
}

double SaveStore::GetDouble(std::string_view file, std::string_view key, double defaultValue) {
    const std::optional<json> value = Get(file, key);
    return value && value->is_number() ? value->get<double>() : defaultValue;
}

bool SaveStore::GetBool(std::string_view file, std::string_view key, bool defaultValue) {
    const std::optional<json> value = Get(file, key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

std::string SaveStore::GetString(std::string_view file, std::string_view key, std::string defaultValue) {
    const std::optional<json> value = Get(file, key);
    return value && value->is_string() ? value->get<std::string>() : std::move(defaultValue);
}

bool SaveStore::Set(std::string_view file, std::string_view key, json value) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    FileState* entry = Loaded(state, file);
    if (entry == nullptr) {
        LogRefused(state, file);
        return false;
    }
    std::string name(key);
    if (AlreadyOnDisk(*entry, name, value)) return true;
    entry->data[std::move(name)] = std::move(value);
    return Store(state, file, *entry);
}

SaveStore::Troubles SaveStore::GetTroubles() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return state.troubles;
}

int SaveStore::GetWriteCount(std::string_view file) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    const std::optional<std::string> name = PlainName(file);
    if (!state.open || !name) return 0;
    const auto found = state.files.find(*name);
    return found == state.files.end() ? 0 : found->second.writes;
}

bool SaveStore::SetMany(std::string_view file, const json& values) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    FileState* entry = Loaded(state, file);
    if (entry == nullptr) {
        LogRefused(state, file);
        return false;
    }
    if (!values.is_object()) {
        OrvaneLog::LogError("SaveStore: SetMany on ", file, " takes an object of keys, not ", values.type_name());
        return false;
    }
    bool changes = false;
    for (const auto& [key, value] : values.items()) changes = changes || !AlreadyOnDisk(*entry, key, value);
    if (!changes) return true;
    for (const auto& [key, value] : values.items()) entry->data[key] = value;
    return Store(state, file, *entry);
}

bool SaveStore::DeleteKey(std::string_view file, std::string_view key) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    FileState* entry = Loaded(state, file);
    if (entry == nullptr) {
        LogRefused(state, file);
        return false;
    }
    if (entry->data.erase(std::string(key)) == 0) return true;
    return Store(state, file, *entry);
}

SaveStore::HeldWrites::HeldWrites() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    ++state.holders;
}

SaveStore::HeldWrites::~HeldWrites() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    if (--state.holders == 0) WriteAndFlushHeld(state);
}

bool SaveStore::WriteHeld() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return WriteHeldFile(state);
}

bool SaveStore::QueueBehindHeldWrites(std::function<void()> work) {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.holders == 0 || (state.heldFile.empty() && state.queue.empty())) return false;
    QueueHeldFile(state);
    state.queue.push_back({{}, {}, std::move(work)});
    return true;
}

bool SaveStore::FlushHeld() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return WriteAndFlushHeld(state);
}

int SaveStore::GetFolderFlushCount() {
    StoreState& state = State();
    std::lock_guard lock(state.mutex);
    return state.folderFlushes;
}

}  // namespace Engine

