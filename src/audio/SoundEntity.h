#pragma once

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
}

namespace Orvane {

// One variant of a sound type: the clip and the ranges its volume and
// pitch are drawn from when it plays. A sound type has one variant, made
// with these defaults on its first request.
class SoundEntity {
public:
    explicit SoundEntity(std::string type) : soundType(std::move(type)) {}

    std::string soundType;
    // Loaded when the variant is first played.
    std::shared_ptr<Engine::AudioClip> audioClip;
    bool loop = false;
    float volumeLow = 1;
    float volumeHigh = 1;
    float pitchLow = 1;
    float pitchHigh = 1;
};

}  // namespace Orvane
