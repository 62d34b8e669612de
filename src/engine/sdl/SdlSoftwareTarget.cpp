/*
 * Builds and tears down a surface in memory together with the software renderer that draws into
 * it.
 */
#include "engine/sdl/SdlSoftwareTarget.h"

#include "engine/sdl/SdlFontLibrary.h"

namespace Engine {

std::unique_ptr<SdlSoftwareTarget> SdlSoftwareTarget::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "a picture needs a size above zero";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        // The renderer never owns the surface, so each failure after this point in Create has to
        // free it by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlSoftwareTarget>(
        new SdlSoftwareTarget(surface, std::make_unique<SdlRenderer>(renderer, SdlFontLibrary::Shared())));
}

SdlSoftwareTarget::SdlSoftwareTarget(SDL_Surface* surface, std::unique_ptr<SdlRenderer> renderer)
    : mSurface(surface), mRenderer(std::move(renderer)) {}

SdlSoftwareTarget::~SdlSoftwareTarget() {
    // Left to the member's own destructor, the renderer would go after this body, when the surface
    // it points to is already freed.
    mRenderer.reset();
    SDL_FreeSurface(mSurface);
}

}  // namespace Engine
