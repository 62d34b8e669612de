#pragma once

#include <filesystem>

namespace Engine {

// Where the desktop keeps a user's files. An XDG variable set to an
// absolute path wins on every system, so a run (a test, a portable copy)
// can be pointed at folders of its own; otherwise the system's folder:
// under $HOME on Linux, the known folders of the profile on Windows.
// Each is empty when the system names none.
class UserFolders {
public:
    // $XDG_DATA_HOME, else ~/.local/share; on Windows %APPDATA%.
    static std::filesystem::path Data();
    // $XDG_STATE_HOME, else ~/.local/state; on Windows %LOCALAPPDATA%.
    static std::filesystem::path State();
    // $XDG_CONFIG_HOME, else ~/.config; on Windows %APPDATA%.
    static std::filesystem::path Config();
    // $HOME; on Windows the profile folder.
    static std::filesystem::path Home();
    // Windows' Pictures folder; empty elsewhere, where the XDG user-dirs
    // file says where pictures go.
    static std::filesystem::path SystemPictures();
};

}  // namespace Engine
