#include "engine/sdl/SdlFontLibrary.h"

#include <fstream>
#include <system_error>

#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"

namespace Engine {

SdlFontLibrary& SdlFontLibrary::Shared() {
    static SdlFontLibrary library;
    return library;
}

SdlFontLibrary::SdlFontLibrary() {
    mReady = TTF_Init() == 0;
    if (!mReady) Orvane::OrvaneLog::LogError("SdlFontLibrary: TTF_Init failed: ", TTF_GetError());
}

SdlFontLibrary::~SdlFontLibrary() {
    for (auto& [key, font] : mFonts) TTF_CloseFont(font);
    mFonts.clear();
    if (mReady) TTF_Quit();
}

const std::filesystem::path* SdlFontLibrary::File(FontFile& font) {
    const std::optional<std::filesystem::path> file = AssetStore::Main().ToFile(font.assetPath);
    if (!file) return nullptr;
    if (*file == font.file) return font.failed ? nullptr : &font.file;

    font.file = *file;
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(*file, error);
    std::ifstream in(*file, std::ios::binary);
    font.failed = !regular || !in || in.peek() == std::ifstream::traits_type::eof();
    if (font.failed) {
        Orvane::OrvaneLog::LogWarning("SdlFontLibrary: no font at ", file->string(), "; text is not drawn");
        return nullptr;
    }
    // Fonts of the old asset root give way to the new file's.
    for (auto& [key, opened] : mFonts) TTF_CloseFont(opened);
    mFonts.clear();
    return &font.file;
}

TTF_Font* SdlFontLibrary::Get(const TextStyle& style) {
    if (!mReady || style.pixelSize <= 0) return nullptr;
    FontFile& file = style.bold ? mBold : mRegular;
    const std::filesystem::path* path = File(file);
    if (path == nullptr) return nullptr;

    const auto key = std::make_tuple(style.pixelSize, style.bold, style.outlinePixels);
    if (auto found = mFonts.find(key); found != mFonts.end()) return found->second;
    SDL_RWops* stream = SDL_RWFromFile(path->string().c_str(), "rb");
    TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, style.pixelSize) : nullptr;
    if (font == nullptr) {
        Orvane::OrvaneLog::LogWarning("SdlFontLibrary: cannot open ", file.assetPath, ": ", TTF_GetError());
        return nullptr;
    }
    if (style.outlinePixels > 0) TTF_SetFontOutline(font, style.outlinePixels);
    mFonts.emplace(key, font);
    return font;
}

}  // namespace Engine
