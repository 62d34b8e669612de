/*
 * Saves a shared picture as a PNG in the user's pictures folder, hands the text to a clipboard
 * function, and reports both outcomes in one message. Share runs the two steps independently, so a
 * failed picture does not stop the text. SavePicture takes its folder from ShareFolder, which
 * builds on PicturesFolder and, through it, the desktop's user-dirs file; the name comes from
 * PictureStem and FreePictureName. The callback runs inside the call to Share, after both steps.
 */
#include "services/DesktopShareService.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/LogManager.h"
#include "app/TimeTool.h"
#include "engine/Platform.h"
#include "engine/Screenshot.h"
#include "engine/UserFolders.h"

namespace Brickfold::Scripts::Services {

namespace {

using Orvane::LogManager;

// A variable set to empty text counts as unset, so callers need only test for an empty path.
std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

// A file that cannot be opened gives empty text, in which ParseUserDirs finds nothing.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "~/Pictures/Tessary" for a path in the home folder: short enough for a
// floating message.
std::string ShortForm(const std::filesystem::path& path) {
    const std::filesystem::path home = EnvPath("HOME");
    const std::string full = path.string();
    const std::string prefix = home.string();
    // The slash test keeps whole folder names: with HOME at /home/me, /home/me/Pictures becomes
    // ~/Pictures, while /home/meg/Pictures stays as it is.
    if (!prefix.empty() && full.size() > prefix.size() && full.compare(0, prefix.size(), prefix) == 0 &&
        full[prefix.size()] == '/')
        return "~" + full.substr(prefix.size());
    return full;
}

// Holds only the day, so two pictures from one day share a stem and FreePictureName tells them
// apart.
std::string PictureStem() {
    const auto now = Orvane::TimeTool::StampToDateTime(Orvane::TimeTool::GetCurTimeStamp());
    return fmt::format("Tessary-{:04}-{:02}-{:02}", now.Year, now.Month, now.Day);
}

}  // namespace

DesktopShareService::Clipboard DesktopShareService::PlatformClipboard() {
    return [](const std::string& text, std::string* error) {
        return Engine::Platform::Current().SetClipboardText(text, error);
    };
}

DesktopShareService::Clipboard DesktopShareService::LogClipboard() {
    return [](const std::string& text, std::string*) {
        LogManager::Log("Share: the text that would go to the clipboard:\n", text);
        // Reports success, so Share says the text was copied.
        return true;
    };
}

DesktopShareService::DesktopShareService(Clipboard clipboard) : mClipboard(std::move(clipboard)) {}

void DesktopShareService::Share(const Request& request, const Done& done) {
    Result result;
    std::vector<std::string> lines;
    if (request.picture != nullptr) {
        std::string failure;
        SavePicture(request, result, failure);
        if (result.pictureSaved) {
            // The folder, not the file: two lines must fit a floating message.
            lines.push_back("Saved in " + ShortForm(std::filesystem::path(result.picturePath).parent_path()));
        } else {
            LogManager::LogError("Share: the picture was not saved: ", failure);
            lines.push_back("The picture could not be saved");
        }
    }
    std::string clipboardError;
    // An empty clipboard function counts as a failed copy, with no error text.
    result.textCopied = mClipboard && mClipboard(request.text, &clipboardError);
    if (result.textCopied) {
        lines.push_back("Text copied to the clipboard");
    } else {
        LogManager::LogWarning("Share: the text was not copied: ", clipboardError);
        lines.push_back("The text could not be copied");
    }
    for (size_t i = 0; i < lines.size(); ++i) result.message += (i > 0 ? "\n" : "") + lines[i];
    if (done) done(result);
}

void DesktopShareService::SavePicture(const Request& request, Result& result, std::string& failure) const {
    const std::filesystem::path folder = ShareFolder();
    if (folder.empty()) {
        failure = "no home folder (HOME is not set)";
        return;
    }
    std::error_code error;
    // create_directories returns false for a folder that already exists, so the error code is what
    // tells a failure.
    std::filesystem::create_directories(folder, error);
    if (error) {
        failure = "cannot make " + folder.string() + ": " + error.message();
        return;
    }
    const std::filesystem::path path = FreePictureName(folder, PictureStem());
    // pictureSaved and picturePath are set only after SavePng succeeds; an early return leaves the
    // result as it came.
    if (!Engine::Screenshot::SavePng(*request.picture, path, &failure)) return;
    result.pictureSaved = true;
    result.picturePath = path.string();
    LogManager::Log("Share: ", request.pictureName, " saved as ", path.string(), " (", request.picture->width, " x ",
                    request.picture->height, ")");
}

std::filesystem::path DesktopShareService::ShareFolder() {
    const std::filesystem::path pictures = PicturesFolder();
    // An empty folder is passed on as empty: appending the name would give a relative path and
    // hide the missing HOME from SavePicture.
    return pictures.empty() ? pictures : pictures / FOLDER_NAME;
}

std::filesystem::path DesktopShareService::PicturesFolder() {
    if (std::filesystem::path system = Engine::UserFolders::SystemPictures(); !system.empty()) return system;
    const std::filesystem::path home = EnvPath("HOME");
    if (home.empty()) return {};
    std::filesystem::path config = EnvPath("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, since it would depend on the working directory.
    if (config.empty() || config.is_relative()) config = home / ".config";
    if (auto fromUserDirs = ParseUserDirs(ReadFile(config / "user-dirs.dirs"), home)) return *fromUserDirs;
    return home / "Pictures";
}

std::optional<std::filesystem::path> DesktopShareService::ParseUserDirs(const std::string& text,
                                                                         const std::filesystem::path& home) {
    // Lines of the form XDG_PICTURES_DIR="$HOME/Pictures": a path that is
    // absolute or begins with $HOME/; anything else is not used.
    std::istringstream lines(text);
    std::string line;
    std::optional<std::filesystem::path> found;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        // The length test also guards the substr below: a lone quote would pass both quote tests
        // and make size() - 2 wrap round.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // "$HOME/Images" leaves Images after the six characters of $HOME/, giving home / Images. A
        // later valid line replaces an earlier one; an unusable one leaves found unchanged.
        if (value.rfind("$HOME/", 0) == 0)
            found = value.size() == 6 ? home : home / value.substr(6);
        else if (value == "$HOME")
            found = home;
        else if (!value.empty() && value.front() == '/')
            found = std::filesystem::path(value);
    }
    // The home folder itself is how xdg-user-dirs switches a folder off:
    // then ~/Pictures serves.
    if (found && *found == home) return std::nullopt;
    return found;
}

std::filesystem::path DesktopShareService::FreePictureName(const std::filesystem::path& folder,
                                                           const std::string& stem) {
    std::error_code error;
    std::filesystem::path path = folder / (stem + ".png");
    // Tries stem.png, then stem-2.png, stem-3.png and so on. Given an error code, exists returns
    // false for a path it cannot check, which ends the loop with that path.
    for (int copy = 2; std::filesystem::exists(path, error); ++copy) path = folder / fmt::format("{}-{}.png", stem, copy);
    return path;
}

}  // namespace Brickfold::Scripts::Services
