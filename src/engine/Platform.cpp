/*
 * Keeps the process-wide pointer to the installed platform and the null platform that answers
 * while there is none. Current() therefore always has an object to return, and callers check the
 * result of each call instead of whether a platform exists. Failures come back as null, false or
 * an empty path, with a reason where the call takes an error string.
 */
#include "engine/Platform.h"

#include "engine/ImageDecoder.h"
#include "engine/SilentAudioDevice.h"

namespace Engine {
namespace {

constexpr const char* kNoPlatform = "no platform layer is installed";

class NullImageDecoder : public ImageDecoder {
public:
    std::shared_ptr<Texture> Decode(std::string_view /*bytes*/, const std::string& /*name*/,
                                    std::string& error) const override {
        // A reference here, so it is written without the null check that the pointer versions
        // below need.
        error = std::string("cannot decode pictures: ") + kNoPlatform;
        return nullptr;
    }
};

class NullPlatform : public Platform {
public:
    const ImageDecoder& GetImageDecoder() const override { return mDecoder; }
    // Each call makes a new silent device, so callers get a usable object rather than null.
    std::shared_ptr<AudioDevice> OpenAudioDevice() override { return std::make_shared<SilentAudioDevice>(); }
    std::shared_ptr<Texture> DrawPicture(int, int, const std::function<void(RenderDevice&)>&,
                                         std::string* error) override {
        if (error != nullptr) *error = std::string("cannot draw: ") + kNoPlatform;
        return nullptr;
    }
    bool SavePng(const Texture&, const std::filesystem::path&, std::string* error) override {
        if (error != nullptr) *error = std::string("cannot write pictures: ") + kNoPlatform;
        return false;
    }
    std::unique_ptr<AppWindow> MakeWindow(AppWindowOptions) override { return nullptr; }
    std::filesystem::path GetExecutableFolder() const override { return {}; }
    bool OpenURL(const std::string&, std::string* error) override {
        if (error != nullptr) *error = std::string("cannot open links: ") + kNoPlatform;
        return false;
    }
    std::string GetPlatformName() const override { return "Unknown"; }

private:
    NullImageDecoder mDecoder;
};

}  // namespace

// Inherited by each backend that does not override it, the null platform included.
bool Platform::SetClipboardText(const std::string& /*text*/, std::string* error) {
    if (error != nullptr) *error = "this platform has no clipboard";
    return false;
}

namespace {

// Returns a reference to the pointer, so that Install can assign through it.
Platform*& Installed() {
    static Platform* platform = nullptr;
    return platform;
}

}  // namespace

Platform& Platform::Current() {
    // Lives until the process exits. A reference taken before Install keeps naming this object, so
    // ask Current() again afterwards.
    static NullPlatform none;
    Platform* platform = Installed();
    return platform != nullptr ? *platform : none;
}

// Stores the bare pointer without a lock or ownership: install before other threads call
// Current(), and keep the object alive.
void Platform::Install(Platform* platform) { Installed() = platform; }

}  // namespace Engine
