// A save file of any content read by the save store, and its records read
// into the player's data: nothing throws, a bad file is set aside, and what
// loads can be written back.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "engine/SaveStore.h"
#include "player/LogData.h"
#include "player/SettingData.h"
#include "player/TaichiData.h"
#include "player/UserData.h"
#include "player/UserProxy.h"

namespace {

namespace fs = std::filesystem;
using Brickfold::Scripts::Proxies::UserProxy;

// A folder of the process's own, removed when the process ends.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("tessary-fuzz-save-" + std::to_string(::getpid()));
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& DataFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

template <typename Record>
void ReadRecord(std::string_view file, const char* key) {
    const std::optional<nlohmann::json> stored = Engine::SaveStore::Get(file, key);
    if (!stored) return;
    Record record;
    record.FillFrom(*stored);
    record.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each run starts from an empty folder holding only the input.
    fs::remove_all(DataFolder());
    fs::create_directories(DataFolder());
    std::ofstream(DataFolder() / "SaveFile.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                          static_cast<std::streamsize>(size));
    fs::copy_file(DataFolder() / "SaveFile.json", DataFolder() / "NewTaichiData.json");
    if (!Engine::SaveStore::Open(DataFolder())) return 0;

    const std::string_view file = Engine::SaveStore::DEFAULT_FILE;
    ReadRecord<Brickfold::Scripts::UserData>(file, UserProxy::USER_DATA_SAVE_KEY);
    ReadRecord<Brickfold::Scripts::Proxies::SettingData>(file, UserProxy::SETTING_DATA_SAVE_KEY);
    ReadRecord<Brickfold::Scripts::Proxies::LogData>(file, UserProxy::LOG_DATA_SAVE_KEY);
    ReadRecord<Brickfold::Scripts::Proxies::TaichiData>(UserProxy::TAICHI_DATA_FILE, UserProxy::NEW_TAICHI_DATA_SAVE_KEY);
    for (const char* key : {"n", "stamp", "flag", "name"}) {
        Engine::SaveStore::GetInt(file, key);
        Engine::SaveStore::GetInt64(file, key);
        Engine::SaveStore::GetDouble(file, key);
        Engine::SaveStore::GetBool(file, key);
        Engine::SaveStore::GetString(file, key);
    }
    Engine::SaveStore::Close();
    return 0;
}
