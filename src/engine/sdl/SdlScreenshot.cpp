/*
 * Renders the scene or a single object at a requested size and returns the pixels or writes them
 * as a PNG. Both pixel captures wrap their drawing in a callback for Render, which fits a viewport
 * to the size and tries the current window's renderer first, then a memory target kept between
 * calls. Capture chains the scene's pixels into SavePng. Failure is a null or false result, with
 * the reason in the optional error string.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <system_error>

#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Renderer.h"
#include "engine/Screenshot.h"
#include "engine/sdl/SdlFontLibrary.h"
#include "engine/sdl/SdlSoftwareTarget.h"
#include "engine/sdl/SdlWindow.h"

namespace Engine {
namespace {

using DrawFn = std::function<void(Renderer& renderer, const PixelRect& viewport)>;

void SetError(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

// One software target kept between pictures of the same size, so a run
// of screenshots uploads its atlases and renders its text only once.
std::unique_ptr<SdlSoftwareTarget>& HeadlessTarget() {
    SdlFontLibrary::Shared();  // outlives the target it serves
    // Constructed after the font library is first touched. Function statics are destroyed in
    // reverse order of construction, so swapping the two lines could take the fonts away before
    // the renderer that refers to them.
    static std::unique_ptr<SdlSoftwareTarget> target;
    return target;
}

// The topmost canvas decides the layout; without one the fixed reference size stands in, so a
// viewport can still be worked out.
PixelRect ViewportFor(int width, int height) {
    const Canvas* canvas = ScreenViewport::TopCanvas();
    const Vec2 reference = canvas != nullptr ? canvas->referenceResolution
                                             : Vec2{Screenshot::REFERENCE_WIDTH, Screenshot::REFERENCE_HEIGHT};
    return ScreenViewport::Fit({static_cast<float>(width), static_cast<float>(height)}, reference);
}

// Judge the outcome by the returned pointer: error may still hold the reason of a failed window
// attempt when the software path then succeeds. draw can run twice, once off-screen and again in
// software when reading back gave no pixels, so it must be repeatable.
std::shared_ptr<Texture> Render(int width, int height, const DrawFn& draw, std::string* error) {
    if (width <= 0 || height <= 0) {
        SetError(error, "a picture needs a size above zero");
        return nullptr;
    }
    const PixelRect viewport = ViewportFor(width, height);
    if (SdlWindow* window = SdlWindow::Current()) {
        SdlRenderer& device = window->GetRenderer();
        Renderer renderer(device);
        auto pixels = device.RenderOffscreen(width, height, [&] { draw(renderer, viewport); }, error);
        Display::RequestRedraw();  // the window's own picture is drawn again from scratch
        if (pixels != nullptr) return pixels;
        // A renderer without off-screen targets: draw in software instead.
    }
    std::unique_ptr<SdlSoftwareTarget>& target = HeadlessTarget();
    // Two captures of 640 x 480 share one target; a following 800 x 600 frees it before the new
    // one is made, so both surfaces never exist together. After a failed Create the holder stays
    // null and the next call tries again.
    if (target == nullptr || target->GetWidth() != width || target->GetHeight() != height) {
        target.reset();
        std::string reason;
        target = SdlSoftwareTarget::Create(width, height, reason);
        if (target == nullptr) {
            SetError(error, reason);
            return nullptr;
        }
    }
    Renderer renderer(target->GetRenderer());
    draw(renderer, viewport);
    return target->GetRenderer().ReadPixels(error);
}

}  // namespace

std::shared_ptr<Texture> Screenshot::CapturePixels(int width, int height, std::string* error) {
    return Render(
        width, height,
        [](Renderer& renderer, const PixelRect& viewport) { renderer.DrawScene(viewport, Display::GetBackgroundColor()); },
        error);
}

std::shared_ptr<Texture> Screenshot::CaptureObject(const GameObject& object, int width, int height,
                                                   const Color& background, std::string* error) {
    // The callback captures object and background by reference, which holds because Render calls
    // it before returning and does not keep it.
    return Render(
        width, height,
        [&](Renderer& renderer, const PixelRect& viewport) { renderer.DrawObject(object, viewport, background); },
        error);
}

bool Screenshot::Capture(const std::filesystem::path& path, int width, int height, std::string* error) {
    const std::shared_ptr<Texture> pixels = CapturePixels(width, height, error);
    // Without pixels the write is skipped, and the reason stays the one Render gave.
    return pixels != nullptr && SavePng(*pixels, path, error);
}

bool Screenshot::SavePng(const Texture& pixels, const std::filesystem::path& path, std::string* error) {
    // A picture of 100 x 50 needs 100 * 50 * 4 = 20000 bytes. The cast makes the product size_t
    // from the first factor on, and a longer buffer is accepted.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
        SetError(error, "no pixels to write");
        return false;
    }
    // A directory that cannot be made is not reported here; the write below then fails and gives
    // the reason.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    // The surface borrows the pixel buffer instead of copying it, so pixels must outlive it, and
    // freeing the surface leaves the buffer alone. Rows are packed: width 100 gives a pitch of 400
    // bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                                              pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        SetError(error, std::string("cannot wrap the pixels: ") + SDL_GetError());
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) SetError(error, "cannot write " + path.string() + ": " + IMG_GetError());
    return written;
}

}  // namespace Engine
