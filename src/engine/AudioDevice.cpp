#include "engine/AudioDevice.h"

#include "engine/Platform.h"

namespace Engine {

namespace {

std::shared_ptr<AudioDevice>& MainSlot() {
    static std::shared_ptr<AudioDevice> device;
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Main() { return *MainShared(); }

std::shared_ptr<AudioDevice> AudioDevice::MainShared() {
    std::shared_ptr<AudioDevice>& slot = MainSlot();
    if (!slot) slot = Platform::Current().OpenAudioDevice();
    return slot;
}

void AudioDevice::SetMain(std::shared_ptr<AudioDevice> device) { MainSlot() = std::move(device); }

}  // namespace Engine
