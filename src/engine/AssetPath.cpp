/*
 * Maps asset paths to files below a root by text alone, without touching the disk, joining each
 * part between slashes only once IsSafePart has passed it.
 */
#include "engine/AssetPath.h"

#include <cctype>

namespace Engine {

bool AssetPath::IsSafePart(std::string_view part, std::string* reason) {
    auto refuse = [reason](const char* why) {
        if (reason != nullptr) *reason = why;
        return false;
    };
    if (part.empty()) return refuse("empty path part");
    if (part == "." || part == "..") return refuse("relative path part");
    for (char c : part) {
        if (c == '\\' || c == ':' || c == '\0') return refuse("forbidden character");
    }
    return true;
}

std::optional<std::filesystem::path> AssetPath::ToFile(const std::filesystem::path& root, std::string_view assetPath,
                                                      std::string* reason) {
    if (assetPath.substr(0, PREFIX.size()) != PREFIX) {
        if (reason != nullptr) *reason = "not under Assets/";
        return std::nullopt;
    }
    std::string_view rest = assetPath.substr(PREFIX.size());
    std::filesystem::path file = root;
    // For "Assets/Game/x.png" the loop joins "Game", then "x.png". A trailing slash leaves an
    // empty last part, so "Assets/" and "Assets/Game/" are both refused.
    for (;;) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (!IsSafePart(part, reason)) return std::nullopt;
        file /= std::string(part);
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return file;
}

std::string AssetPath::Extension(std::string_view assetPath) {
    const size_t slash = assetPath.rfind('/');
    const size_t dot = assetPath.rfind('.');
    // A dot before the last slash belongs to a folder: "Assets/v1.2/readme" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(assetPath.substr(dot));
    // std::tolower is undefined for most negative values, which a signed char can hold, hence the
    // cast.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The view points into the caller's characters and is valid no longer than they are.
std::string_view AssetPath::Folder(std::string_view assetPath) {
    const size_t slash = assetPath.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : assetPath.substr(0, slash + 1);
}

}  // namespace Engine
