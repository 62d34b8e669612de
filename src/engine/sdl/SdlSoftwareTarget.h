#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlRenderer.h"

namespace Engine {

// A picture in memory drawn by SDL's software renderer: no window, no
// display and no video driver needed (headless runs, tests, screenshots
// while no window is open).
class SdlSoftwareTarget {
public:
    // A target of width x height pixels; null with the reason in error.
    static std::unique_ptr<SdlSoftwareTarget> Create(int width, int height, std::string& error);

    ~SdlSoftwareTarget();
    SdlSoftwareTarget(const SdlSoftwareTarget&) = delete;
    SdlSoftwareTarget& operator=(const SdlSoftwareTarget&) = delete;

    SdlRenderer& GetRenderer() { return *mRenderer; }
    int GetWidth() const { return mSurface->w; }
    int GetHeight() const { return mSurface->h; }

private:
    SdlSoftwareTarget(SDL_Surface* surface, std::unique_ptr<SdlRenderer> renderer);

    SDL_Surface* mSurface;
    std::unique_ptr<SdlRenderer> mRenderer;  // draws into mSurface, so it goes first
};

}  // namespace Engine
