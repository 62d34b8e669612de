#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AppWindow.h"
#include "engine/Texture.h"

namespace Engine {

class AudioDevice;
class ImageDecoder;
class RenderDevice;
struct TextStyle;

// What the engine needs from the machine it runs on besides the scene's own
// drawing: decoding and writing pictures, sound output, off-screen drawing,
// a window and where the program lies. A backend implements it and the
// program installs it once before anything else runs (main, the main of a
// test that draws); engine code only ever asks Current(). Until one is
// installed a null platform answers: no decoder, silence, no pictures, no
// window, no executable folder, each failure saying so.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const ImageDecoder& GetImageDecoder() const = 0;
    // The sound output, opened now (a silent device when there is none).
    virtual std::shared_ptr<AudioDevice> OpenAudioDevice() = 0;

    // Calls draw with a device drawing into a width x height picture (an
    // off-screen target of the game window when one is open, else a
    // software surface) and reads the pixels back: RGBA rows from the top.
    // Null with the reason in error when it cannot draw.
    virtual std::shared_ptr<Texture> DrawPicture(int width, int height,
                                                 const std::function<void(RenderDevice& device)>& draw,
                                                 std::string* error) = 0;
    // Writes pixels as a PNG file; false with the reason in error.
    virtual bool SavePng(const Texture& pixels, const std::filesystem::path& path, std::string* error) = 0;

    // Puts text on the system clipboard; false with the reason in error
    // (the base: no clipboard). Desktop backends need their window system
    // up, so a run without a window has none.
    virtual bool SetClipboardText(const std::string& text, std::string* error);

    // The game's window, not open yet; null when this platform has none.
    virtual std::unique_ptr<AppWindow> MakeWindow(AppWindowOptions options) = 0;

    // The folder holding the running executable; empty when the platform
    // cannot tell (mobile builds read content from their own package).
    virtual std::filesystem::path GetExecutableFolder() const = 0;

    // Hands a link (a web page, a mailto: mail) to the system's opener;
    // false with the reason in error when nothing can open it. A run
    // without a window opens nothing and only writes a debug line.
    virtual bool OpenURL(const std::string& url, std::string* error) = 0;
    // The name of the system the game runs on ("Linux", "Android").
    virtual std::string GetPlatformName() const = 0;
    // Brings the game's window to the front, restored when it was
    // minimised (the player clicked one of its notifications); the base and
    // runs without a window do nothing.
    virtual void RaiseWindow() {}
    // Opens the font of a style and loads and draws each of characters once,
    // so that text drawn in it later finds its glyphs ready. The pixels
    // drawn later are the same; only the first use of a font gets quicker.
    virtual void PrepareFont(const TextStyle&, std::string_view /*characters*/) {}
    // The Android API level (SDK_INT); -1 on other systems.
    virtual int GetAndroidApiLevel() const { return -1; }

    static Platform& Current();
    // Installs platform for the rest of the process (null: the null
    // platform again). It must outlive every use.
    static void Install(Platform* platform);
};

}  // namespace Engine
