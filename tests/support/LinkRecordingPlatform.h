#pragma once

// A platform that records the links it is asked to open and can refuse them,
// as a machine without a mail program does. Pictures and sound are those of
// the platform installed when it was made.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace TestSupport {

class LinkRecordingPlatform : public Engine::Platform {
public:
    const Engine::ImageDecoder& GetImageDecoder() const override { return mBefore.GetImageDecoder(); }
    std::shared_ptr<Engine::AudioDevice> OpenAudioDevice() override { return mBefore.OpenAudioDevice(); }
    std::shared_ptr<Engine::Texture> DrawPicture(int, int, const std::function<void(Engine::RenderDevice&)>&,
                                                 std::string*) override {
        return nullptr;
    }
    bool SavePng(const Engine::Texture&, const std::filesystem::path&, std::string*) override { return false; }
    std::unique_ptr<Engine::AppWindow> MakeWindow(Engine::AppWindowOptions) override { return nullptr; }
    std::filesystem::path GetExecutableFolder() const override { return {}; }
    bool OpenURL(const std::string& url, std::string* error) override {
        opened.push_back(url);
        if (!refuse) return true;
        if (error != nullptr) *error = "no program opens this link";
        return false;
    }
    std::string GetPlatformName() const override { return "TestOS"; }

    std::vector<std::string> opened;
    bool refuse = false;

private:
    Engine::Platform& mBefore = Engine::Platform::Current();
};

}  // namespace TestSupport
