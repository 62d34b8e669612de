#pragma once

#include <nlohmann/json.hpp>

namespace Engine {
class GameObject;
}

namespace Brickfold::Scripts {

// The element tree below an object as JSON, for a person or a tool to
// read: each element has "name", "active" (its own flag) and "children";
// an image adds "image": {"sprite": name or null, "color": [r, g, b, a]},
// a text "text": {"text": ..., "color": [r, g, b, a]}.
class ScenarioDump {
public:
    ScenarioDump() = delete;

    static nlohmann::json Of(const Engine::GameObject& object);
    // Every root of the scene, as a list.
    static nlohmann::json OfScene();
};

}  // namespace Brickfold::Scripts
