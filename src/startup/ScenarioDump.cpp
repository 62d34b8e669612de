/*
 * Turns the live object tree into JSON by walking it depth first, so a deep tree costs one level
 * of recursion per generation. It only reads the objects, and inactive ones are included.
 */
#include "startup/ScenarioDump.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace Brickfold::Scripts {
namespace {

// Four plain numbers in braces make a JSON array.
nlohmann::json ColorOf(const Engine::Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

nlohmann::json ScenarioDump::Of(const Engine::GameObject& object) {
    nlohmann::json node = {{"name", object.GetName()}, {"active", object.GetActiveSelf()}};
    if (const auto* image = object.GetComponent<Engine::Image>()) {
        // A default-built JSON value is null, which tells an image without a sprite from one whose
        // sprite has an empty name.
        node["image"] = {{"sprite", image->sprite != nullptr ? nlohmann::json(image->sprite->name) : nlohmann::json()},
                         {"color", ColorOf(image->color)}};
    }
    if (const auto* text = object.GetComponent<Engine::Text>())
        node["text"] = {{"text", text->text}, {"color", ColorOf(text->color)}};
    // Starting from an explicit array makes a childless element show [] and not null.
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < object.GetChildCount(); ++i) children.push_back(Of(*object.GetChild(i)));
    node["children"] = std::move(children);
    return node;
}

nlohmann::json ScenarioDump::OfScene() {
    nlohmann::json roots = nlohmann::json::array();
    Engine::Scene::Current().ForEachRoot([&roots](const Engine::GameObject& root) { roots.push_back(Of(root)); });
    return roots;
}

}  // namespace Brickfold::Scripts
