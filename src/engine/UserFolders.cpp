#include "engine/UserFolders.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>

#include <shlobj.h>
#endif

namespace Engine {
namespace {

// Relative values are invalid by the XDG rules and are ignored. On Windows
// a path from the root without a drive (\Users\p, or /tmp/x as Wine
// passes a Unix path on) counts too: it names one folder on the current
// drive, never one under the working folder.
std::filesystem::path AbsoluteEnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    return path.has_root_directory() ? path : std::filesystem::path{};
}

enum class Known { RoamingData, LocalData, Profile, Pictures };

#ifdef _WIN32
std::filesystem::path KnownFolder(Known which) {
    const KNOWNFOLDERID* id = &FOLDERID_RoamingAppData;
    if (which == Known::LocalData) id = &FOLDERID_LocalAppData;
    if (which == Known::Profile) id = &FOLDERID_Profile;
    if (which == Known::Pictures) id = &FOLDERID_Pictures;
    PWSTR path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(*id, KF_FLAG_DEFAULT, nullptr, &path))) folder = path;
    CoTaskMemFree(path);
    return folder;
}
#endif

// The variable when set, else the system's own folder: on Windows a known
// folder, elsewhere a folder under $HOME.
std::filesystem::path XdgFolder(const char* variable, const char* underHome, Known known) {
    if (std::filesystem::path set = AbsoluteEnvPath(variable); !set.empty()) return set;
#ifdef _WIN32
    (void)underHome;
    return KnownFolder(known);
#else
    (void)known;
    const std::filesystem::path home = UserFolders::Home();
    return home.empty() ? home : home / underHome;
#endif
}

}  // namespace

std::filesystem::path UserFolders::Data() { return XdgFolder("XDG_DATA_HOME", ".local/share", Known::RoamingData); }

std::filesystem::path UserFolders::State() { return XdgFolder("XDG_STATE_HOME", ".local/state", Known::LocalData); }

std::filesystem::path UserFolders::Config() { return XdgFolder("XDG_CONFIG_HOME", ".config", Known::RoamingData); }

std::filesystem::path UserFolders::Home() {
#ifdef _WIN32
    if (std::filesystem::path home = AbsoluteEnvPath("HOME"); !home.empty()) return home;
    return KnownFolder(Known::Profile);
#else
    return AbsoluteEnvPath("HOME");
#endif
}

std::filesystem::path UserFolders::SystemPictures() {
#ifdef _WIN32
    return KnownFolder(Known::Pictures);
#else
    return {};
#endif
}

}  // namespace Engine
