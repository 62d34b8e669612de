#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/RenderDevice.h"

namespace Engine {

// The game's fonts, read from the assets (never from the system) and
// opened once per pixel size, weight and outline. Fonts do not belong to a
// renderer, so the window and off-screen pictures share them.
class SdlFontLibrary {
public:
    static constexpr const char* REGULAR_FONT = "Assets/Game/GameRes/Fonts/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT = "Assets/Game/GameRes/Fonts/DejaVuSans-Bold.ttf";

    static SdlFontLibrary& Shared();

    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;
    ~SdlFontLibrary();

    // The font of a style, or null when its file cannot be read (logged
    // once; tried again if the asset root moves).
    TTF_Font* Get(const TextStyle& style);

private:
    SdlFontLibrary();

    struct FontFile {
        explicit FontFile(const char* path) : assetPath(path) {}
        const char* assetPath;
        std::filesystem::path file;  // where the font is read from, or where reading failed
        bool failed = false;
    };

    // The font's file, or null when it is missing or empty. FreeType reads
    // from it what each face needs, so the whole file is never held.
    const std::filesystem::path* File(FontFile& font);

    bool mReady = false;
    FontFile mRegular = FontFile(REGULAR_FONT);
    FontFile mBold = FontFile(BOLD_FONT);
    std::map<std::tuple<int, bool, int>, TTF_Font*> mFonts;
};

}  // namespace Engine
