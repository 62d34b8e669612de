/*
 * The main device lives in a slot of the current world; whenever the slot is found empty, as after
 * SetMain with null, MainShared fills it from the platform.
 */
#include "engine/AudioDevice.h"

#include "engine/Platform.h"
#include "engine/World.h"

namespace Engine {

AudioDevice& AudioDevice::Main() { return *MainShared(); }

std::shared_ptr<AudioDevice> AudioDevice::MainShared() {
    std::shared_ptr<AudioDevice>& slot = World::Current().GetAudioSlot();
    if (!slot) slot = Platform::Current().OpenAudioDevice();
    return slot;
}

void AudioDevice::SetMain(std::shared_ptr<AudioDevice> device) { World::Current().GetAudioSlot() = std::move(device); }

}  // namespace Engine
