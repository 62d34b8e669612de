/*
 * Keeps scaled copies of texture parts, keyed by source texture, uv corners and pixel size. Get
 * looks a part up or notes it, and Fill stores what MakeCopy draws into a target texture. Trim
 * advances the picture count that Get stamps on entries and passes stale or surplus ones to Drop.
 * mBytes and mNoted must change together with the entries, since the budget and GetCount rely on
 * them.
 */
#include "engine/sdl/SdlStretchCache.h"

namespace Engine {

// Must run while the SDL renderer still exists, because destroying that renderer frees its
// textures too.
SdlStretchCache::~SdlStretchCache() {
    for (auto& [key, entry] : mEntries)
        if (entry.copy != nullptr) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* SdlStretchCache::Get(SDL_Texture* texture, const std::shared_ptr<void>& life, Vec2 uvTopLeft,
                                  Vec2 uvBottomRight, int width, int height, Make make) {
    const Key key{texture, uvTopLeft.x, uvTopLeft.y, uvBottomRight.x, uvBottomRight.y, width, height};
    auto found = mEntries.find(key);
    // An expired weak pointer locks to null, so an entry from a freed upload fails the comparison
    // with a live one and is replaced.
    if (found != mEntries.end() && found->second.life.lock() != life) {
        Drop(found);
        found = mEntries.end();
    }
    if (found != mEntries.end()) {
        Entry& entry = found->second;
        entry.lastUsed = mPictures;
        // A part noted earlier gets its copy here on the second request, whichever Make is passed;
        // a copy that failed before is tried again here too.
        if (entry.copy == nullptr) Fill(entry, texture, uvTopLeft, uvBottomRight, width, height);
        return entry.copy;
    }
    // Every entry starts as noted with zero bytes; Fill takes it off that count only once a copy
    // exists.
    Entry& entry = mEntries.emplace(key, Entry{nullptr, life, 0, mPictures}).first->second;
    ++mNoted;
    if (make == Make::Now) Fill(entry, texture, uvTopLeft, uvBottomRight, width, height);
    return entry.copy;
}

void SdlStretchCache::Fill(Entry& entry, SDL_Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, int width,
                           int height) {
    entry.copy = MakeCopy(texture, uvTopLeft, uvBottomRight, width, height);
    if (entry.copy == nullptr) return;
    entry.bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    mBytes += entry.bytes;
    --mNoted;
}

// Borrows the renderer in mid-picture, so the target, the clip and the source's blend mode are
// saved first and put back afterwards.
SDL_Texture* SdlStretchCache::MakeCopy(SDL_Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, int width, int height) {
    SDL_Texture* copy = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) return nullptr;
    SDL_Texture* const target = SDL_GetRenderTarget(mRenderer);
    const SDL_bool clipped = SDL_RenderIsClipEnabled(mRenderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(mRenderer, &clip);
    if (SDL_SetRenderTarget(mRenderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // The texture's own pixels, scaled and replacing what the copy held:
    // the tint and the blending come when the copy is drawn.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{0, 0}, white, {uvTopLeft.x, uvTopLeft.y}},
                                   {{w, 0}, white, {uvBottomRight.x, uvTopLeft.y}},
                                   {{w, h}, white, {uvBottomRight.x, uvBottomRight.y}},
                                   {{0, h}, white, {uvTopLeft.x, uvBottomRight.y}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // A clip left on would cut the copy, which has to hold the whole part.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_RenderGeometry(mRenderer, texture, corners, 4, indices, 6);
    SDL_RenderFlush(mRenderer);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(mRenderer, target);
    SDL_RenderSetClipRect(mRenderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(copy, blend);
    return copy;
}

void SdlStretchCache::Drop(std::map<Key, Entry>::iterator entry) {
    if (entry->second.copy != nullptr) SDL_DestroyTexture(entry->second.copy);
    else --mNoted;
    mBytes -= entry->second.bytes;
    mEntries.erase(entry);
}

void SdlStretchCache::Trim() {
    // Looking at every copy at the end of every picture cost more than
    // keeping an idle copy a few pictures longer.
    if (++mPictures % TRIM_EVERY != 0 && mBytes <= MAX_BYTES) return;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        const auto next = std::next(it);
        // A copy last used at picture 100 is idle from 341 on, and goes at 352, the next multiple
        // of 16, unless the budget forces an earlier look.
        if (it->second.life.expired() || it->second.lastUsed + MAX_IDLE_PICTURES < mPictures) Drop(it);
        it = next;
    }
    // mBytes is the sum over the entries, so being over the limit means the map is not empty. The
    // oldest entry may be a noted one that frees no bytes; each pass still removes one, so the
    // loop ends.
    while (mBytes > MAX_BYTES) {
        auto oldest = mEntries.begin();
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        Drop(oldest);
    }
}

}  // namespace Engine
