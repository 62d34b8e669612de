#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Orvane::UI {

// One camera with its root and the six layer parents windows are placed
// under. The scene set-up fills it (UISceneBuilder).
struct UICameraData {
    std::string key;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* camera = nullptr;
    Engine::GameObject* gameUILayerParent = nullptr;
    Engine::GameObject* fixedLayerParent = nullptr;
    Engine::GameObject* normalLayerParent = nullptr;
    Engine::GameObject* topbarLayerParent = nullptr;
    Engine::GameObject* upperLayerParent = nullptr;
    Engine::GameObject* popUpLayerParent = nullptr;
};

}  // namespace Orvane::UI
