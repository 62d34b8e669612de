#include "engine/sdl/SdlWindow.h"

#include "engine/OrvaneLog.h"
#include "engine/sdl/SdlFontLibrary.h"

namespace Engine {
namespace {

SdlWindow*& CurrentWindow() {
    static SdlWindow* window = nullptr;
    return window;
}

SDL_Renderer* MakeRenderer(SDL_Window* window, bool forceSoftware) {
    if (!forceSoftware) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
            return accelerated;
        Orvane::OrvaneLog::LogWarning("SdlWindow: no hardware renderer (", SDL_GetError(), "), drawing in software");
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
    if (CurrentWindow() != nullptr) {
        error = "a window is open already";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = MakeRenderer(window, settings.forceSoftware);
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Orvane::OrvaneLog::Log("SdlWindow: drawing with the ", info.name, " renderer");
    auto opened = std::unique_ptr<SdlWindow>(
        new SdlWindow(window, std::make_unique<SdlRenderer>(renderer, SdlFontLibrary::Shared())));
    CurrentWindow() = opened.get();
    return opened;
}

SdlWindow* SdlWindow::Current() { return CurrentWindow(); }

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : mWindow(window), mRenderer(std::move(renderer)) {}

SdlWindow::~SdlWindow() {
    if (CurrentWindow() == this) CurrentWindow() = nullptr;
    mRenderer.reset();
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::GetPixelSize() const { return mRenderer->GetOutputSize(); }

Vec2 SdlWindow::PointToPixel(Vec2 point) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    if (width <= 0 || height <= 0) return point;
    const Vec2 pixels = GetPixelSize();
    return {point.x * pixels.x / static_cast<float>(width), point.y * pixels.y / static_cast<float>(height)};
}

void SdlWindow::Present() { SDL_RenderPresent(mRenderer->GetSdlRenderer()); }

}  // namespace Engine
