// The other content documents of any content: a sprite atlas index over a
// 64 x 64 page and the UI configuration. A bad one throws JsonFieldError
// and nothing else.

#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "content/UIAssetPathConfig.h"
#include "engine/JsonFields.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"

namespace {

std::shared_ptr<const Engine::Texture> Page(const std::string&) {
    static const auto page = [] {
        auto texture = std::make_shared<Engine::Texture>();
        texture->width = 64;
        texture->height = 64;
        return texture;
    }();
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    try {
        Engine::SpriteAtlas::Parse(text, "Assets/Fuzz/input.spriteatlas", Page);
    } catch (const Engine::JsonFieldError&) {
    }
    try {
        const nlohmann::json document = Engine::JsonFields::ParseDocument(text);
        Orvane::UI::UIAssetPathConfig::FromJson(Engine::JsonFields(document, ""));
    } catch (const Engine::JsonFieldError&) {
    }
    return 0;
}
