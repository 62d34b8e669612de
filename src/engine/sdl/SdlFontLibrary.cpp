/*
 * Opens fonts on demand and remembers both the open fonts and the sizes of lines measured with
 * them. Get is the way in for measuring and preparing: it has File settle the path, then looks for
 * an open font or opens one. When File settles on a new readable path it closes the fonts of both
 * weights, so a pointer from Get must not be kept across later calls.
 */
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
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    CloseFonts();
    if (mReady) TTF_Quit();
}

// Measured sizes go with the fonts, since another file may give other widths.
void SdlFontLibrary::CloseFonts() {
    for (auto& [key, font] : mFonts) TTF_CloseFont(font);
    mFonts.clear();
    mMeasured.clear();
}

const std::filesystem::path* SdlFontLibrary::File(FontFile& font) {
    // Asked for every line drawn: the file is looked for again only once
    // the asset root moves.
    const std::filesystem::path& root = AssetStore::Main().GetRoot();
    // Compares the stored strings, which is cheaper than comparing paths part by part.
    if (font.resolved && root.native() == font.root.native()) return font.failed ? nullptr : &font.file;
    const std::optional<std::filesystem::path> file = AssetStore::Main().ToFile(font.assetPath);
    // Nothing is recorded here, so the next call asks the store again.
    if (!file) return nullptr;
    font.root = root;
    font.resolved = true;
    // The root moved but the file is the same one: open fonts stay, and so does the earlier
    // verdict.
    if (*file == font.file) return font.failed ? nullptr : &font.file;

    font.file = *file;
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(*file, error);
    std::ifstream in(*file, std::ios::binary);
    // Peeking finds an empty file, which opens without complaint but holds no font.
    font.failed = !regular || !in || in.peek() == std::ifstream::traits_type::eof();
    if (font.failed) {
        Orvane::OrvaneLog::LogWarning("SdlFontLibrary: no font at ", file->string(), "; text is not drawn");
        return nullptr;
    }
    // Fonts of the old asset root give way to the new file's.
    CloseFonts();
    return &font.file;
}

TTF_Font* SdlFontLibrary::Get(const TextStyle& style) {
    if (!mReady || style.pixelSize <= 0) return nullptr;
    FontFile& file = style.bold ? mBold : mRegular;
    // Must come before the lookup in mFonts: it may empty the map, and a font of the old file
    // would be found otherwise.
    const std::filesystem::path* path = File(file);
    if (path == nullptr) return nullptr;

    // The outline is part of the key because it is set on the open font itself, not per drawing.
    const auto key = std::make_tuple(style.pixelSize, style.bold, style.outlinePixels);
    if (auto found = mFonts.find(key); found != mFonts.end()) return found->second;
    SDL_RWops* stream = SDL_RWFromFile(path->string().c_str(), "rb");
    // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
    TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, style.pixelSize) : nullptr;
    if (font == nullptr) {
        Orvane::OrvaneLog::LogWarning("SdlFontLibrary: cannot open ", file.assetPath, ": ", TTF_GetError());
        return nullptr;
    }
    if (style.outlinePixels > 0) TTF_SetFontOutline(font, style.outlinePixels);
    mFonts.emplace(key, font);
    return font;
}

void SdlFontLibrary::Prepare(const TextStyle& style, std::string_view characters) {
    TTF_Font* font = Get(style);
    if (font == nullptr) return;
    // The cast keeps a character above 127 from turning negative and becoming a huge code point.
    for (const char c : characters) {
        // SDL_ttf keeps what a glyph needs for measuring and for drawing in
        // the font's glyph cache; the picture itself is not needed.
        SDL_FreeSurface(TTF_RenderGlyph32_Blended(font, static_cast<unsigned char>(c), SDL_Color{255, 255, 255, 255}));
    }
}

Vec2 SdlFontLibrary::MeasureLine(const TextStyle& style, std::string_view text) {
    // Outlined and plain text of one size share a font and a measurement this way.
    TextStyle fill = style;
    fill.outlinePixels = 0;
    TTF_Font* font = Get(fill);
    if (font == nullptr || text.empty()) return {0, 0};
    // The letter ends the number: size 12 with text "3" gives "12r3", which size 123 cannot
    // produce.
    std::string key = std::to_string(fill.pixelSize);
    key += fill.bold ? 'b' : 'r';
    key += text;
    if (auto found = mMeasured.find(key); found != mMeasured.end()) return found->second;
    int width = 0, height = 0;
    const std::string line(text);
    if (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) return {0, 0};
    // Bounded: a long session of changing texts starts measuring afresh.
    if (mMeasured.size() >= MAX_MEASURED) mMeasured.clear();
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    mMeasured.emplace(std::move(key), size);
    return size;
}

}  // namespace Engine
