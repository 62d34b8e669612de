#include "engine/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Engine {

std::shared_ptr<Texture> SdlImageDecoder::Decode(std::string_view bytes, const std::string& name,
                                                 std::string& error) const {
    std::shared_ptr<Texture> texture = DecodeHere(bytes, name, error);
    if (std::this_thread::get_id() != mMadeOn) SDL_TLSCleanup();
    return texture;
}

std::shared_ptr<Texture> SdlImageDecoder::DecodeHere(std::string_view bytes, const std::string& name,
                                                     std::string& error) const {
    if (bytes.empty()) {
        error = "no image data";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    if (loaded == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    // One layout for every source format: RGBA bytes in memory order. A
    // picture decoded in that layout already (most PNGs) is not copied again.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (rgba == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = rgba->w;
    texture->height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    texture->rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->rgba.data() + rowBytes * y, pixels + static_cast<size_t>(rgba->pitch) * y, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Engine
