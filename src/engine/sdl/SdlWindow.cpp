/*
 * Opens the game's single SDL window, chooses how it is drawn and reports its geometry. Open
 * starts the video subsystem, checks the driver, places and creates the window, sets the icon and
 * makes the renderer, in that order; when the driver, the window or the renderer fails, it undoes
 * the earlier steps and returns null with a reason. The finished window is registered in one
 * static pointer, which makes another Open fail until the destructor clears it. Callers then draw
 * through the SdlRenderer and show the result with Present, whole or by regions.
 */
#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/OrvaneLog.h"
#include "engine/RegularFile.h"
#include "engine/sdl/SdlFontLibrary.h"
#include "engine/sdl/SdlImageDecoder.h"

namespace Engine {
namespace {

// Returns a reference to the pointer, so Open and the destructor assign through the same function
// that Current reads. The pointer does not own the window; the unique_ptr handed out by Open does.
SdlWindow*& CurrentWindow() {
    static SdlWindow* window = nullptr;
    return window;
}

// Without a graphics device, an "accelerated" renderer is OpenGL emulated
// on the processor: for this game's flat 2D drawing SDL's own software
// renderer starts faster and needs a fraction of the memory.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    // With an error_code the iterator's constructor does not throw: when /dev/dri is missing, it
    // equals the end iterator, the loop body is skipped and the answer is false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        // rfind at position 0 can only match at the start, so this is a prefix test: renderD128
        // and card0 count, by-path does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The setting wins over the environment variable, and the variable over the device check. The
// variable must match exactly: "Software" with a capital is ignored and the device check decides.
bool WantsSoftware(bool forceSoftware) {
    if (forceSoftware) return true;
    if (const char* choice = std::getenv("TESSARY_RENDERER")) {
        if (std::string_view(choice) == "software") return true;
        if (std::string_view(choice) == "accelerated") return false;
    }
    if (HasGraphicsDevice()) return false;
    Orvane::OrvaneLog::Log("SdlWindow: no graphics device, drawing in software");
    return true;
}

// With no display SDL falls back to drivers whose windows nobody sees; a
// game window there would run unseen forever. They count only when asked
// for by name (SDL_VIDEODRIVER).
bool IsVisibleDriver() {
    // Null means no video driver is initialised, so this is asked after SDL_InitSubSystem.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return true;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // The whole value is compared: SDL_VIDEODRIVER=dummy lets the dummy driver through, while a
    // list such as "x11,dummy" that ended up on dummy does not.
    return requested != nullptr && name == requested;
}

// A failure in here ends in a warning, and Open carries on without an icon. An empty path returns
// silently, since no icon was asked for.
void SetIcon(SDL_Window* window, const std::filesystem::path& iconFile) {
    if (iconFile.empty()) return;
    constexpr size_t kMaxIconBytes = 1 << 20;
    const RegularFile::Result file = RegularFile::Read(iconFile, kMaxIconBytes);
    std::string error = file.status == RegularFile::Status::Missing ? "no file at " + iconFile.string()
                                                                    : iconFile.string() + " " + file.problem;
    const std::shared_ptr<Texture> pixels =
        file.status == RegularFile::Status::Read ? SdlImageDecoder().Decode(file.text, iconFile.string(), error) : nullptr;
    // SDL only reads the pixels; the cast serves its C signature.
    SDL_Surface* icon = pixels == nullptr ? nullptr
                                          : SDL_CreateRGBSurfaceWithFormatFrom(
                                                const_cast<uint8_t*>(pixels->rgba.data()), pixels->width,
                                                pixels->height, 32, pixels->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        Orvane::OrvaneLog::LogWarning("SdlWindow: no window icon (", pixels == nullptr ? error : SDL_GetError(), ")");
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can go at once. The surface only borrows
    // its pixel memory, which belongs to pixels and must outlive it.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Prefers the area free of taskbars and docks, then the whole display, then all zeros. PlaceWindow
// reads a zero width as "unknown", and Contains is false for any point of such an empty rectangle.
WindowRect UsableBounds(int display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 && SDL_GetDisplayBounds(display, &bounds) != 0)
        return {0, 0, 0, 0};
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

// The left and top edges are inside, the right and bottom ones outside, so neighbouring screens
// never share a point: with two 1920-wide screens side by side, x = 1920 is on the second only.
bool Contains(const WindowRect& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

// The remembered place on the screen that holds its centre (the first
// screen when none does any more), or the asked-for size fitted to the
// first screen.
WindowRect PlaceWindow(const SdlWindow::Settings& settings) {
    if (settings.remembered) {
        const WindowRect& saved = *settings.remembered;
        // SDL reports a failure as a negative count; screen 0 is tried even then.
        const int screens = std::max(1, SDL_GetNumVideoDisplays());
        for (int screen = 0; screen < screens; ++screen) {
            const WindowRect usable = UsableBounds(screen);
            // The centre decides, not the corner: a window saved at x = 1800 and 540 wide has its
            // centre at 2070, so it returns to the second of two 1920-wide screens.
            if (Contains(usable, saved.x + saved.width / 2, saved.y + saved.height / 2))
                return WindowPlacement::Restore(saved, usable, settings.width, settings.height);
        }
        const WindowRect first = UsableBounds(0);
        if (first.width > 0) return WindowPlacement::Restore(saved, first, settings.width, settings.height);
    }
    const WindowRect usable = UsableBounds(0);
    // With no screen area to fit to, the size asked for is taken as it is and SDL does the
    // centring.
    if (usable.width <= 0 || usable.height <= 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
    return WindowPlacement::Fit(usable, settings.width, settings.height);
}

SDL_Renderer* MakeSoftwareRenderer(SDL_Window* window) {
    // The window's own pixels, not an OpenGL texture standing in for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The hint has to be set before this renderer fetches the window's surface, which is when SDL
    // consults it.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Falls back to software when the accelerated renderer cannot be created, so even
// TESSARY_RENDERER=accelerated may end there. Null means the software renderer failed too.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool forceSoftware) {
    if (!WantsSoftware(forceSoftware)) {
        if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
            return accelerated;
        Orvane::OrvaneLog::LogWarning("SdlWindow: no hardware renderer (", SDL_GetError(), "), drawing in software");
    }
    return MakeSoftwareRenderer(window);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
    if (CurrentWindow() != nullptr) {
        error = "a window is open already";
        return nullptr;
    }
    // SDL counts these calls, so each failure path below, and later the destructor, gives this one
    // back with a single SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    if (!IsVisibleDriver()) {
        error = std::string("no display (only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const WindowRect place = PlaceWindow(settings);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SetIcon(window, settings.iconFile);
    SDL_Renderer* renderer = MakeRenderer(window, settings.forceSoftware);
    if (renderer == nullptr) {
        // The reason is fetched before the cleanup, whose own SDL calls could replace the last
        // error.
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Orvane::OrvaneLog::Log("SdlWindow: drawing with the ", info.name, " renderer");
    auto device = std::make_unique<SdlRenderer>(renderer, SdlFontLibrary::Shared());
    device->SetReleasesUploadedPixels(true);
    // The constructor is private, out of reach for std::make_unique, hence the plain new.
    auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(device)));
    CurrentWindow() = opened.get();
    return opened;
}

SdlWindow* SdlWindow::Current() { return CurrentWindow(); }

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : mWindow(window), mRenderer(std::move(renderer)) {}

SdlWindow::~SdlWindow() {
    if (CurrentWindow() == this) CurrentWindow() = nullptr;
    // Released by hand while the window still exists: left to the member's own destructor, the
    // renderer would go only after the window and the video subsystem.
    mRenderer.reset();
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::GetPixelSize() const { return mRenderer->GetOutputSize(); }

// Scales each axis by pixels per point: in a window 540 points wide with 1080 pixels, x = 100
// becomes 200. A window without a size returns the point unchanged, which avoids a division by
// zero.
Vec2 SdlWindow::PointToPixel(Vec2 point) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    if (width <= 0 || height <= 0) return point;
    const Vec2 pixels = GetPixelSize();
    return {point.x * pixels.x / static_cast<float>(width), point.y * pixels.y / static_cast<float>(height)};
}

void SdlWindow::Present() { SDL_RenderPresent(mRenderer->GetSdlRenderer()); }

void SdlWindow::Present(const std::vector<PixelRect>& regions) {
    if (!mRenderer->IsSoftware() || regions.empty()) return Present();
    // Copying only the changed rectangles to the screen spares the display
    // the whole window for a key's small pop.
    std::vector<SDL_Rect> rects;
    rects.reserve(regions.size());
    for (const PixelRect& region : regions) {
        // Edges are rounded outwards so that partly covered pixels are copied too: x = 10.4 with
        // width 5.2 spans 10 to 16, six pixels.
        const int left = static_cast<int>(std::floor(region.x));
        const int top = static_cast<int>(std::floor(region.y));
        const int right = static_cast<int>(std::ceil(region.x + region.width));
        const int bottom = static_cast<int>(std::ceil(region.y + region.height));
        if (right > left && bottom > top) rects.push_back({left, top, right - left, bottom - top});
    }
    // SDL batches drawing commands, so the flush must come first or the surface would not yet hold
    // the new picture. If no rectangle is left or either call fails, the whole window is presented
    // instead.
    if (rects.empty() || SDL_RenderFlush(mRenderer->GetSdlRenderer()) != 0 ||
        SDL_UpdateWindowSurfaceRects(mWindow, rects.data(), static_cast<int>(rects.size())) != 0)
        Present();
}

// The position is the frame's, title bar included: a window is placed by
// its frame, so a position read from the inside would creep down by the
// title bar's height at every start.
WindowRect SdlWindow::GetRect() const {
    WindowRect rect;
    SDL_GetWindowPosition(mWindow, &rect.x, &rect.y);
    SDL_GetWindowSize(mWindow, &rect.width, &rect.height);
    int top = 0, left = 0;
    // SDL's position is that of the inside: with a 30-point title bar, an inside at y = 130 gives
    // a frame at y = 100. When the border sizes are unknown, the inside position is returned.
    if (SDL_GetWindowBordersSize(mWindow, &top, &left, nullptr, nullptr) == 0) {
        rect.x -= left;
        rect.y -= top;
    }
    return rect;
}

// SDL's desktop full-screen flag contains this bit as well, so the test also holds for the mode
// SetFullScreen uses.
bool SdlWindow::IsFullScreen() const { return (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::SetFullScreen(bool fullScreen) {
    // A failure is only logged; IsFullScreen tells whether the switch took place.
    if (SDL_SetWindowFullscreen(mWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Orvane::OrvaneLog::LogWarning("SdlWindow: cannot switch full screen (", SDL_GetError(), ")");
}

}  // namespace Engine
