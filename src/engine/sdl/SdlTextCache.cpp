/*
 * Renders a line of text to a white texture on first request and returns the stored one
 * afterwards. Get stamps each hit or new entry from a rising counter, and Trim uses those stamps
 * to choose what to destroy.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/OrvaneLog.h"
#include "engine/sdl/SdlFontLibrary.h"

namespace Engine {

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : mEntries) SDL_DestroyTexture(entry.texture);
}

// The first bar ends the style fields, so a bar inside the text cannot make two keys collide. With
// integer fields, size 24, bold, outline 2 and the text Play give 24b2|Play.
std::string SdlTextCache::Key(const TextStyle& style, std::string_view text) {
    std::string key = std::to_string(style.pixelSize);
    key += style.bold ? 'b' : 'r';
    key += std::to_string(style.outlinePixels);
    key += '|';
    key += text;
    return key;
}

// The pointer survives later inserts, as unordered_map does not move its elements, but not a Trim
// that erases the entry. Failures are not stored, so the next request tries again.
const SdlTextCache::Entry* SdlTextCache::Get(const TextStyle& style, std::string_view text) {
    std::string key = Key(style, text);
    if (auto found = mEntries.find(key); found != mEntries.end()) {
        found->second.lastUsed = ++mUseCounter;
        return &found->second;
    }
    TTF_Font* font = mFonts.Get(style);
    if (font == nullptr) return nullptr;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        Orvane::OrvaneLog::LogWarning("SdlTextCache: cannot render \"", line, "\": ", TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    Entry entry{texture, surface->w, surface->h, ++mUseCounter};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Orvane::OrvaneLog::LogWarning("SdlTextCache: cannot upload \"", line, "\": ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &mEntries.emplace(std::move(key), entry).first->second;
}

void SdlTextCache::Trim() {
    if (mEntries.size() <= MAX_ENTRIES) return;
    std::vector<uint64_t> uses;
    uses.reserve(mEntries.size());
    for (const auto& [key, entry] : mEntries) uses.push_back(entry.lastUsed);
    // Keep three quarters of the limit, so trimming does not run every picture.
    const size_t keep = MAX_ENTRIES * 3 / 4;
    // Stamps are distinct, so exactly keep entries remain: with 1025 entries and keep at 768, the
    // stamp at index 257 is the oldest kept and the 257 below it go.
    std::nth_element(uses.begin(), uses.begin() + static_cast<long>(uses.size() - keep), uses.end());
    const uint64_t oldestKept = uses[uses.size() - keep];
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (it->second.lastUsed < oldestKept) {
            SDL_DestroyTexture(it->second.texture);
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
