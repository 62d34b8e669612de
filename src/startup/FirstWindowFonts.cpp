#include "startup/FirstWindowFonts.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/RenderDevice.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace Brickfold::Scripts {
namespace {

// The scale of the loading page's canvas, which the game's canvases share:
// a text's pixel size is its font size times this.
float CanvasScale() {
    float scale = 0;
    Engine::Scene::Current().ForEachRoot([&scale](Engine::GameObject& root) {
        if (const auto* canvas = root.GetComponent<Engine::Canvas>(); canvas != nullptr && scale == 0)
            scale = canvas->GetScaleFactor();
    });
    return scale;
}

// Each text style of the windows (pixel size, bold) with the characters of
// the texts the windows hold in it (single bytes). A text the game fills in
// later, and a glyph not prepared, is loaded when first drawn, as before.
using StyleCharacters = std::map<std::pair<int, bool>, std::set<char>>;

void CollectTextStyles(const Engine::TemplateNode& node, float scale, StyleCharacters& styles) {
    for (const Engine::TemplateComponentSpec& component : node.components) {
        if (component.type != "Text" || !component.fields.is_object()) continue;
        const auto size = component.fields.find("fontSize");
        const auto bold = component.fields.find("bold");
        const auto text = component.fields.find("text");
        if (text == component.fields.end() || !text->is_string() || text->get_ref<const std::string&>().empty())
            continue;
        const bool sized = size != component.fields.end() && size->is_number();
        const float fontSize = sized ? size->get<float>() : Engine::Text::DEFAULT_FONT_SIZE;
        const bool isBold = bold != component.fields.end() && bold->is_boolean() && bold->get<bool>();
        std::set<char>& characters = styles[{static_cast<int>(std::lround(fontSize * scale)), isBold}];
        for (const char c : text->get_ref<const std::string&>()) {
            if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) characters.insert(c);
        }
    }
    for (const Engine::TemplateNode& child : node.children) CollectTextStyles(child, scale, styles);
}

}  // namespace

void PrepareFontsOf(const std::vector<std::shared_ptr<Engine::Template>>& windows) {
    const float scale = CanvasScale();
    if (scale <= 0) return;
    StyleCharacters styles;
    for (const auto& window : windows) CollectTextStyles(window->GetRoot(), scale, styles);
    for (const auto& [key, characters] : styles) {
        if (key.first < 1) continue;
        Engine::TextStyle style;
        style.pixelSize = key.first;
        style.bold = key.second;
        Engine::Platform::Current().PrepareFont(style, std::string(characters.begin(), characters.end()));
    }
}

}  // namespace Brickfold::Scripts
