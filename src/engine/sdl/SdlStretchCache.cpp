#include "engine/sdl/SdlStretchCache.h"

namespace Engine {

SdlStretchCache::~SdlStretchCache() {
    for (auto& [key, entry] : mEntries) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* SdlStretchCache::Get(SDL_Texture* texture, const std::shared_ptr<void>& life, Vec2 uvTopLeft,
                                  Vec2 uvBottomRight, int width, int height) {
    const Key key{texture, uvTopLeft.x, uvTopLeft.y, uvBottomRight.x, uvBottomRight.y, width, height};
    if (auto found = mEntries.find(key); found != mEntries.end()) {
        if (found->second.life.lock() == life) {
            found->second.lastUsed = mPictures;
            return found->second.copy;
        }
        Drop(found);
    }
    SDL_Texture* copy = Make(texture, uvTopLeft, uvBottomRight, width, height);
    if (copy == nullptr) return nullptr;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    mEntries.emplace(key, Entry{copy, life, bytes, mPictures});
    mBytes += bytes;
    return copy;
}

SDL_Texture* SdlStretchCache::Make(SDL_Texture* texture, Vec2 uvTopLeft, Vec2 uvBottomRight, int width, int height) {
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
    SDL_DestroyTexture(entry->second.copy);
    mBytes -= entry->second.bytes;
    mEntries.erase(entry);
}

void SdlStretchCache::Trim() {
    ++mPictures;
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        const auto next = std::next(it);
        if (it->second.life.expired() || it->second.lastUsed + MAX_IDLE_PICTURES < mPictures) Drop(it);
        it = next;
    }
    while (mBytes > MAX_BYTES) {
        auto oldest = mEntries.begin();
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        Drop(oldest);
    }
}

}  // namespace Engine
