#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace Engine {
class SpriteAtlas;
}

namespace Orvane {

// Answers the engine's requests for sprite atlases known only by name,
// while its object is active: put it on an object that lives for the run.
class AtlasLoader : public Engine::Component {
public:
    static constexpr const char* ATLAS_FOLDER = "Assets/Game/GameRes/Atlas/";
    static constexpr const char* ATLAS_EXTENSION = ".spriteatlas";

    void OnEnable() override;
    void OnDisable() override;

    // The atlas "Assets/Game/GameRes/Atlas/<name>.spriteatlas": from the
    // resource cache at once, else loaded (callback on a later frame) and
    // cached. A failed load logs its error and leaves callback uncalled.
    static void RequestAtlas(const std::string& name, std::function<void(std::shared_ptr<Engine::SpriteAtlas>)> callback);

private:
    int mHandlerToken = 0;
};

}  // namespace Orvane
