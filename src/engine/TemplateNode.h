#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace Engine {

// One component of a template object: its registered name and its fields
// as written, kept with their place in the file for messages.
struct TemplateComponentSpec {
    std::string type;
    nlohmann::json fields;
    std::string pointer;
};

// One object of a parsed window template (see Template.h for the format).
struct TemplateNode {
    std::string name;
    bool active = true;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 scale{1, 1, 1};
    float rotation = 0;
    float posZ = 0;
    std::vector<TemplateComponentSpec> components;
    std::vector<TemplateNode> children;
    std::string pointer;
};

}  // namespace Engine
