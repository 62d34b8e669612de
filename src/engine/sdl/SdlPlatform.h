#pragma once

#include "engine/Platform.h"
#include "engine/sdl/SdlImageDecoder.h"

namespace Engine {

// The desktop platform over SDL2.
// Pictures are drawn off screen by the game window's renderer while a
// window is open, else by a software renderer that needs no display (one
// target kept between pictures of the same size, so a run of screenshots
// uploads its atlases and renders its text only once).
class SdlPlatform : public Platform {
public:
    // Installs the process's one SdlPlatform as the current platform.
    static void Install();

    const ImageDecoder& GetImageDecoder() const override { return mDecoder; }
    std::shared_ptr<AudioDevice> OpenAudioDevice() override;
    std::shared_ptr<Texture> DrawPicture(int width, int height, const std::function<void(RenderDevice& device)>& draw,
                                         std::string* error) override;
    bool SavePng(const Texture& pixels, const std::filesystem::path& path, std::string* error) override;
    // Through SDL's clipboard, which needs its video system (a window).
    bool SetClipboardText(const std::string& text, std::string* error) override;
    std::unique_ptr<AppWindow> MakeWindow(AppWindowOptions options) override;
    std::filesystem::path GetExecutableFolder() const override;
    // Through SDL_OpenURL while the game window is open; a headless run
    // writes a debug line naming the link's scheme instead (a link may hold
    // a build setting, which is never logged).
    bool OpenURL(const std::string& url, std::string* error) override;
    std::string GetPlatformName() const override;
    void RaiseWindow() override;
    void PrepareFont(const TextStyle& style, std::string_view characters) override;

private:
    SdlPlatform() = default;

    SdlImageDecoder mDecoder;
};

}  // namespace Engine
