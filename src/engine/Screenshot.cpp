/*
 * Draws the scene or a single object into an off-screen texture and can write the result as a PNG.
 * CapturePixels and CaptureObject differ only in the draw function they hand to Render, which
 * checks the size, fits the viewport and lets the platform supply the device. Capture chains
 * CapturePixels and SavePng, passing the same error string to both.
 */
#include "engine/Screenshot.h"

#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"

namespace Engine {
namespace {

using DrawFn = std::function<void(Renderer& renderer, const PixelRect& viewport)>;

PixelRect ViewportFor(int width, int height) {
    const Canvas* canvas = ScreenViewport::TopCanvas();
    // The top canvas decides the shape of the game area; the constants stand in when no active
    // root has a canvas.
    const Vec2 reference = canvas != nullptr ? canvas->referenceResolution
                                             : Vec2{Screenshot::REFERENCE_WIDTH, Screenshot::REFERENCE_HEIGHT};
    return ScreenViewport::Fit({static_cast<float>(width), static_cast<float>(height)}, reference);
}

std::shared_ptr<Texture> Render(int width, int height, const DrawFn& draw, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error != nullptr) *error = "a picture needs a size above zero";
        return nullptr;
    }
    const PixelRect viewport = ViewportFor(width, height);
    return Platform::Current().DrawPicture(
        width, height,
        [&](RenderDevice& device) {
            Renderer renderer(device);
            draw(renderer, viewport);
        },
        error);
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
    return Render(
        width, height,
        [&](Renderer& renderer, const PixelRect& viewport) { renderer.DrawObject(object, viewport, background); },
        error);
}

bool Screenshot::Capture(const std::filesystem::path& path, int width, int height, std::string* error) {
    const std::shared_ptr<Texture> pixels = CapturePixels(width, height, error);
    // A failed capture stops here, which leaves the reason from the drawing step in error.
    return pixels != nullptr && SavePng(*pixels, path, error);
}

bool Screenshot::SavePng(const Texture& pixels, const std::filesystem::path& path, std::string* error) {
    // Four bytes are needed per pixel, so 1080 by 1920 takes 8294400. The cast comes before the
    // products so that they are computed in size_t and not in int.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
        if (error != nullptr) *error = "no pixels to write";
        return false;
    }
    // The error_code overload does not throw when a folder cannot be created. That result is
    // dropped, and the platform's write decides what is returned.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    return Platform::Current().SavePng(pixels, path, error);
}

}  // namespace Engine
