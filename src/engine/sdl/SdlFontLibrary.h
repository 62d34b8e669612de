#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/RenderDevice.h"

namespace Engine {

// The game's fonts, read from the assets (never from the system) and
// opened once per pixel size, weight and outline. Fonts do not belong to a
// renderer, so the window and off-screen pictures share them.
class SdlFontLibrary {
public:
    static constexpr const char* REGULAR_FONT = "Assets/Game/GameRes/Fonts/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT = "Assets/Game/GameRes/Fonts/DejaVuSans-Bold.ttf";

    static constexpr size_t MAX_MEASURED = 4096;

    static SdlFontLibrary& Shared();

    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;
    ~SdlFontLibrary();

    // The font of a style, or null when its file cannot be read (logged
    // once; tried again if the asset root moves).
    TTF_Font* Get(const TextStyle& style);
    // The size in pixels of one line in the style (outline not included),
    // measured once while its font stays open; zero without a font.
    Vec2 MeasureLine(const TextStyle& style, std::string_view text);
    // Opens the style's font and draws each of characters (single-byte)
    // once: the font keeps each glyph loaded, hinted and drawn, so the
    // first lines measured and drawn in it do not load them one by one.
    void Prepare(const TextStyle& style, std::string_view characters);

private:
    SdlFontLibrary();

    struct FontFile {
        explicit FontFile(const char* path) : assetPath(path) {}
        const char* assetPath;
        std::filesystem::path root;  // the asset root file was found under
        std::filesystem::path file;  // where the font is read from, or where reading failed
        bool resolved = false;
        bool failed = false;
    };

    // The font's file, or null when it is missing or empty. FreeType reads
    // from it what each face needs, so the whole file is never held.
    const std::filesystem::path* File(FontFile& font);

    bool mReady = false;
    FontFile mRegular = FontFile(REGULAR_FONT);
    FontFile mBold = FontFile(BOLD_FONT);
    void CloseFonts();

    std::map<std::tuple<int, bool, int>, TTF_Font*> mFonts;
    // Lines measured, by size, weight and text; text on screen changes
    // rarely, and shaping a line again each picture is most of laying it out.
    std::unordered_map<std::string, Vec2> mMeasured;
};

}  // namespace Engine
