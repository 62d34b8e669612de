/*
 * Answers the engine's platform requests through SDL and the helper classes beside it. Whether
 * SdlWindow::Current() returns a window decides how pictures are drawn, whether links are opened
 * and whether there is anything to raise. Failures are told by the return value, with the reason
 * in an error string that callers may leave null.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/Display.h"
#include "engine/OrvaneLog.h"
#include "engine/sdl/PngEncoder.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlFontLibrary.h"
#include "engine/sdl/SdlSoftwareTarget.h"
#include "engine/sdl/SdlWindow.h"

namespace Engine {
namespace {

void SetError(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

std::unique_ptr<SdlSoftwareTarget>& HeadlessTarget() {
    // Function statics are destroyed in the reverse order of their construction, so the library
    // has to be built before the target.
    SdlFontLibrary::Shared();  // outlives the target it serves
    static std::unique_ptr<SdlSoftwareTarget> target;
    return target;
}

}  // namespace

void SdlPlatform::Install() {
    // Static because Platform::Install receives a bare pointer, which stays valid until the
    // process exits.
    static SdlPlatform platform;
    Platform::Install(&platform);
}

std::shared_ptr<AudioDevice> SdlPlatform::OpenAudioDevice() { return std::make_shared<SdlAudioDevice>(); }

std::shared_ptr<Texture> SdlPlatform::DrawPicture(int width, int height,
                                                  const std::function<void(RenderDevice& device)>& draw,
                                                  std::string* error) {
    if (width <= 0 || height <= 0) {
        SetError(error, "a picture needs a size above zero");
        return nullptr;
    }
    if (SdlWindow* window = SdlWindow::Current()) {
        SdlRenderer& device = window->GetRenderer();
        // A failed attempt may leave text in error although the software path below then succeeds,
        // so callers should go by the returned pointer.
        auto pixels = device.RenderOffscreen(width, height, [&] { draw(device); }, error);
        Display::RequestRedraw();  // the window's own picture is drawn again from scratch
        if (pixels != nullptr) return pixels;
        // A renderer without off-screen targets: draw in software instead.
    }
    std::unique_ptr<SdlSoftwareTarget>& target = HeadlessTarget();
    // Only an exact match of both sizes reuses the kept target.
    if (target == nullptr || target->GetWidth() != width || target->GetHeight() != height) {
        // The old target is freed first so that two never exist at once; if Create fails, the
        // pointer stays null and the next call tries again.
        target.reset();
        std::string reason;
        target = SdlSoftwareTarget::Create(width, height, reason);
        if (target == nullptr) {
            SetError(error, reason);
            return nullptr;
        }
    }
    draw(target->GetRenderer());
    return target->GetRenderer().ReadPixels(error);
}

bool SdlPlatform::SavePng(const Texture& pixels, const std::filesystem::path& path, std::string* error) {
    // The encoder gets a bare pointer and trusts the sizes, so a short buffer would be read past
    // its end. A 2 x 3 picture needs 24 bytes; the casts come before the multiplication so that
    // large sizes do not overflow int.
    if (pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) {
        SetError(error, "cannot write " + path.string() + ": the pixels do not fill the picture");
        return false;
    }
    std::string reason;
    if (PngEncoder::Write(pixels.rgba.data(), pixels.width, pixels.height, path, reason)) return true;
    SetError(error, reason);
    return false;
}

bool SdlPlatform::SetClipboardText(const std::string& text, std::string* error) {
    // Checked first so that a headless run gets a clear reason instead of an SDL error.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SetError(error, "no window system is running, so there is no clipboard");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        SetError(error, std::string("cannot reach the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<AppWindow> SdlPlatform::MakeWindow(AppWindowOptions options) {
    return std::make_unique<SdlApp>(std::move(options));
}

std::filesystem::path SdlPlatform::GetExecutableFolder() const {
    // SDL allocates this string for the caller, so it is freed once the path holds its own copy.
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

bool SdlPlatform::OpenURL(const std::string& url, std::string* error) {
    // For mailto:someone this is mailto; the messages below name it in place of the link.
    const std::string scheme = url.substr(0, url.find(':'));
    if (SdlWindow::Current() == nullptr) {
        Orvane::OrvaneLog::Log("Platform: no window, a ", scheme, " link of ", url.size(),
                               " characters is not opened");
        // Counts as success, so a headless run goes on as if the link had opened.
        return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    SetError(error, "no program opens " + scheme + " links: " + SDL_GetError());
    return false;
}

std::string SdlPlatform::GetPlatformName() const { return SDL_GetPlatform(); }

void SdlPlatform::RaiseWindow() {
    SdlWindow* window = SdlWindow::Current();
    if (window == nullptr) return;
    // A minimised window is restored first, since raising concerns the stacking order and focus of
    // a window already on screen.
    if ((SDL_GetWindowFlags(window->GetSdlWindow()) & SDL_WINDOW_MINIMIZED) != 0)
        SDL_RestoreWindow(window->GetSdlWindow());
    SDL_RaiseWindow(window->GetSdlWindow());
}

void SdlPlatform::PrepareFont(const TextStyle& style, std::string_view characters) {
    SdlFontLibrary::Shared().Prepare(style, characters);
}

}  // namespace Engine
