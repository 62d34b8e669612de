#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ScreenViewport.h"
#include "engine/WindowPlacement.h"
#include "engine/sdl/SdlRenderer.h"

namespace Engine {

// The game's window and its renderer: hardware accelerated when the
// machine has a graphics device, SDL's software renderer otherwise (or when
// TESSARY_RENDERER=software asks for it; =accelerated insists on the other). Drawing happens in
// real pixels, which on a high-density screen are more than the window's
// size in points. One window at a time.
class SdlWindow {
public:
    struct Settings {
        std::string title = "Tessary";
        int width = 540;   // points
        int height = 960;
        bool forceSoftware = false;
        bool hidden = false;  // for tests and measurements that need no visible window
        std::filesystem::path iconFile;  // a PNG; the window has no icon when it cannot be read
        // Where the window was last; without it the window opens at
        // width x height shrunk to fit the screen, centred.
        std::optional<WindowRect> remembered;
    };

    // Opens the window; null with the reason in error (no display, ...).
    static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
    // The open window, or null.
    static SdlWindow* Current();

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* GetSdlWindow() const { return mWindow; }
    Uint32 GetId() const { return SDL_GetWindowID(mWindow); }
    SdlRenderer& GetRenderer() { return *mRenderer; }

    // The drawable size in pixels.
    Vec2 GetPixelSize() const;
    // A position in window points (mouse events) in drawable pixels.
    Vec2 PointToPixel(Vec2 point) const;

    void Present();
    // Shows only these regions of the picture, in drawable pixels, when the
    // renderer draws in software straight into the window's surface (the
    // rest of the window already shows it); other renderers show it whole.
    void Present(const std::vector<PixelRect>& regions);

    // The window's place (its frame's top-left corner) and size (of its
    // inside) on the desktop, in points.
    WindowRect GetRect() const;
    bool IsFullScreen() const;
    // Full screen at the desktop's own resolution, or back to a window.
    void SetFullScreen(bool fullScreen);

private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);

    SDL_Window* mWindow;
    std::unique_ptr<SdlRenderer> mRenderer;
};

}  // namespace Engine
