#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "services/ShareService.h"

namespace Brickfold::Scripts::Services {

// The share on a desktop, which has no share sheet: the picture is saved as
// a PNG in the player's pictures folder, in a folder "Tessary", under a
// name that never replaces an earlier share (Tessary-2024-03-15.png, then
// Tessary-2024-03-15-2.png ...); the text goes to the clipboard. The result
// message tells the player both.
//
// The pictures folder is the XDG user-dirs PICTURES entry
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else
// ~/Pictures. Runs without a window put the text into the debug log in
// place of the clipboard (LogClipboard).
class DesktopShareService : public ShareService {
public:
    static constexpr const char* FOLDER_NAME = "Tessary";

    // Puts text where the player can paste it; false with the reason in error.
    using Clipboard = std::function<bool(const std::string& text, std::string* error)>;

    // The platform's clipboard (Engine::Platform::SetClipboardText).
    static Clipboard PlatformClipboard();
    // A debug line with the text, for runs that have no clipboard.
    static Clipboard LogClipboard();

    explicit DesktopShareService(Clipboard clipboard);

    void Share(const Request& request, const Done& done) override;

    // The folder the pictures go to: <pictures>/Tessary.
    static std::filesystem::path ShareFolder();
    // The player's pictures folder from the environment (see above); empty
    // without HOME.
    static std::filesystem::path PicturesFolder();
    // The PICTURES entry of a user-dirs.dirs text with $HOME replaced by
    // home; none when the text has no usable entry.
    static std::optional<std::filesystem::path> ParseUserDirs(const std::string& text,
                                                              const std::filesystem::path& home);
    // The first name in folder that is not taken: stem.png, stem-2.png ...
    static std::filesystem::path FreePictureName(const std::filesystem::path& folder, const std::string& stem);

private:
    // Saves the picture; fills result or the reason it failed.
    void SavePicture(const Request& request, Result& result, std::string& failure) const;

    Clipboard mClipboard;
};

}  // namespace Brickfold::Scripts::Services
