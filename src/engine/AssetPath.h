#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Turns a game asset path ("Assets/Game/GameRes/Atlas/x.spriteatlas") into a
// file under an asset root: the leading "Assets/" stands for the root
// itself. Paths come from templates and configuration files, so anything
// that could name a file outside the root is refused: "..", ".", empty
// parts (which includes a leading '/'), backslashes, drive colons and NUL.
class AssetPath {
public:
    static constexpr std::string_view PREFIX = "Assets/";

    // The file for assetPath, or nothing (with the reason in *reason).
    static std::optional<std::filesystem::path> ToFile(const std::filesystem::path& root, std::string_view assetPath,
                                                       std::string* reason = nullptr);

    // The lower-case extension with its dot (".png"), empty when there is none.
    static std::string Extension(std::string_view assetPath);

    // The folder part with its trailing '/', empty when there is none.
    static std::string_view Folder(std::string_view assetPath);

private:
    static bool IsSafePart(std::string_view part, std::string* reason);
};

}  // namespace Engine
