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
    // Pictures between two looks for copies gone idle.
    static constexpr uint64_t TRIM_EVERY = 16;

    // Whether a copy is made at the first request, or only when the same
    // part at the same size is asked for again (a quad SDL would draw as
    // well itself, which is worth a copy only when it comes back).
    enum class Make { Now, WhenAskedAgain };

    explicit SdlStretchCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlStretchCache();
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;

    // texture's part from uvTopLeft to uvBottomRight scaled to width x
    // height pixels, or null when it cannot be made. life is the
    // texture's upload: a copy of a texture since freed is never answered
    // for another texture that reuses its address. Null too at the first
    // request with Make::WhenAskedAgain.
    SDL_Texture* Get(SDL_Texture* texture, const std::shared_ptr<void>& life, Vec2 uvTopLeft, Vec2 uvBottomRight,
                     int width, int height, Make make = Make::Now);

    // Ends a picture: drops the copies not drawn for a while.
    void Trim();
    // Copies made (parts asked for once and not yet copied do not count).
    size_t GetCount() const { return mEntries.size() - mNoted; }

private:
    using Key = std::tuple<SDL_Texture*, float, float, float, float, int, int>;
    struct Entry {
        SDL_Texture* copy = nullptr;  // null: asked for once, not copied yet
        std::weak_ptr<void> life;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    // Makes entry's copy; it stays without one when that fails.
    void Fill(Entry& entry, SDL_Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, int width, int height);
    SDL_Texture* MakeCopy(SDL_Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, int width, int height);
    void Drop(std::map<Key, Entry>::iterator entry);

    SDL_Renderer* mRenderer;
    std::map<Key, Entry> mEntries;
    size_t mBytes = 0;
    size_t mNoted = 0;  // entries without a copy
    uint64_t mPictures = 0;
};

}  // namespace Engine
