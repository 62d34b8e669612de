#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Math.h"

namespace Engine {

// Scaled copies of parts of textures, made once and then drawn unscaled.
// SDL's software renderer scales a textured quad each time it draws it,
// into a scratch picture the size of the part that shows: redrawing a
// small region over a large stretched sprite (the keyboard's panel under
// a pressed key) scaled the sprite again on every frame of every key. A
// copy is scaled as SDL scales the whole quad, so drawing it unscaled
// gives the pixels of the whole quad drawn by SDL. Copies not drawn for a
// while go, the oldest first once they outgrow their budget.
class SdlStretchCache {
public:
    static constexpr uint64_t MAX_IDLE_PICTURES = 240;  // pictures a copy may go undrawn
    static constexpr size_t MAX_BYTES = 4u << 20;

    explicit SdlStretchCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlStretchCache();
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;

    // texture's part from uvTopLeft to uvBottomRight scaled to width x
    // height pixels, or null when it cannot be made. life is the
    // texture's upload: a copy of a texture since freed is never answered
    // for another texture that reuses its address.
    SDL_Texture* Get(SDL_Texture* texture, const std::shared_ptr<void>& life, Vec2 uvTopLeft, Vec2 uvBottomRight,
                     int width, int height);

    // Ends a picture: drops the copies not drawn for a while.
    void Trim();
    size_t GetCount() const { return mEntries.size(); }

private:
    using Key = std::tuple<SDL_Texture*, float, float, float, float, int, int>;
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::weak_ptr<void> life;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Texture* Make(SDL_Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, int width, int height);
    void Drop(std::map<Key, Entry>::iterator entry);

    SDL_Renderer* mRenderer;
    std::map<Key, Entry> mEntries;
    size_t mBytes = 0;
    uint64_t mPictures = 0;
};

}  // namespace Engine
