#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/RenderDevice.h"

namespace Engine {

class SdlFontLibrary;

// Lines of text rendered once into textures of one renderer, white so
// that drawing tints them to any colour, and kept while they are used.
// Entries not drawn for a while go once the cache grows past its limit.
class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    static constexpr size_t MAX_ENTRIES = 1024;

    SdlTextCache(SDL_Renderer* renderer, SdlFontLibrary& fonts) : mRenderer(renderer), mFonts(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The texture of one line in the style (its outline alone when the
    // style has one), or null when it cannot be made.
    const Entry* Get(const TextStyle& style, std::string_view text);

    // Ends a picture: forgets the least recently used lines beyond the limit.
    void Trim();
    size_t GetCount() const { return mEntries.size(); }

private:
    static std::string Key(const TextStyle& style, std::string_view text);

    SDL_Renderer* mRenderer;
    SdlFontLibrary& mFonts;
    std::unordered_map<std::string, Entry> mEntries;
    uint64_t mUseCounter = 0;
};

}  // namespace Engine
