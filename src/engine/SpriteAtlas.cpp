/*
 * Turns a JSON index into an atlas of sprites that share one texture page. Parse resolves the
 * page's path and loads it first, because ParseSprite checks each rectangle against the page's
 * size. A wrong entry throws, so the caller gets a complete atlas or none. Sprites are kept in a
 * map by name, which serves both lookups and the check for duplicates.
 */
#include "engine/SpriteAtlas.h"

#include <limits>

#include "engine/AssetPath.h"
#include "engine/JsonFields.h"

namespace Engine {

namespace {

SpritePtr ParseSprite(const JsonFields& fields, const std::shared_ptr<const Texture>& texture) {
    fields.RejectUnknownKeys({"name", "x", "y", "width", "height", "pivot", "border"});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = fields.RequireString("name");
    sprite->texture = texture;
    // Presence is checked separately because the reads below fall back to 0, which would hide a
    // missing key.
    for (const char* key : {"x", "y", "width", "height"})
        if (!fields.Has(key)) fields.Fail(key, "missing");
    sprite->rect = {static_cast<float>(fields.GetInt("x", 0)), static_cast<float>(fields.GetInt("y", 0)),
                    static_cast<float>(fields.GetInt("width", 0)), static_cast<float>(fields.GetInt("height", 0))};
    const Rect& r = sprite->rect;
    // A rectangle may touch the page's edge: on a 64-pixel-wide page, x 32 with width 32 passes,
    // and x 33 with the same width is rejected.
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.XMax() > texture->width ||
        r.YMax() > texture->height) {
        throw JsonFieldError(fields.Pointer(), "rectangle lies outside the " + std::to_string(texture->width) +
                                                   "x" + std::to_string(texture->height) + " page");
    }
    // Without a pivot in the index, the sprite keeps its default, the centre.
    sprite->pivot = fields.GetVec2("pivot", sprite->pivot);
    if (fields.Has("border")) {
        const nlohmann::json& border = fields.Json()["border"];
        if (!border.is_array() || border.size() != 4)
            fields.Fail("border", "expected an array of 4 numbers (left, bottom, right, top)");
        // Values are tested as doubles first, so one too large for a float is rejected before the
        // conversions below. The error points at the single wrong element, not at the whole array.
        for (size_t i = 0; i < 4; ++i)
            if (!border[i].is_number() || border[i].get<double>() < 0 ||
                border[i].get<double>() > std::numeric_limits<float>::max())
                throw JsonFieldError(fields.PointerOf("border") + "/" + std::to_string(i), "expected a number >= 0");
        sprite->borderLeft = border[0].get<float>();
        sprite->borderBottom = border[1].get<float>();
        sprite->borderRight = border[2].get<float>();
        sprite->borderTop = border[3].get<float>();
    }
    return sprite;
}

}  // namespace

std::string SpriteAtlas::TexturePathFor(const std::string& indexPath, const std::string& texture) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Other names are joined straight onto the index's folder, which must therefore end in
    // its slash.
    if (texture.rfind(AssetPath::PREFIX, 0) == 0) return texture;
    return std::string(AssetPath::Folder(indexPath)) + texture;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view indexText, const std::string& indexPath,
                                                const TextureLoader& loadTexture) {
    const nlohmann::json document = JsonFields::ParseDocument(indexText);
    const JsonFields root(document, "");
    root.RejectUnknownKeys({"texture", "sprites"});
    const std::string texturePath = TexturePathFor(indexPath, root.RequireString("texture"));
    std::shared_ptr<const Texture> texture = loadTexture(texturePath);
    // Parsing must stop here on a null page, since ParseSprite reads the page's size without a
    // check.
    if (!texture) root.Fail("texture", "page \"" + texturePath + "\" could not be loaded");

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->SetAssetPath(indexPath);
    atlas->mTexture = texture;
    const nlohmann::json& sprites = root.GetArray("sprites");
    for (size_t i = 0; i < sprites.size(); ++i) {
        const JsonFields fields(sprites[i], root.PointerOf("sprites") + "/" + std::to_string(i));
        SpritePtr sprite = ParseSprite(fields, texture);
        // Tested before adding, because AddSprite would silently replace the earlier sprite.
        if (atlas->GetSprite(sprite->name)) fields.Fail("name", "duplicate sprite name \"" + sprite->name + "\"");
        atlas->AddSprite(std::move(sprite));
    }
    return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's std::less<> comparator allows a search by string_view without building a
    // std::string key.
    const auto it = mSprites.find(name);
    return it == mSprites.end() ? nullptr : it->second;
}

// Names come in the map's sorted order, not in the order of the index.
std::vector<std::string> SpriteAtlas::GetSpriteNames() const {
    std::vector<std::string> names;
    names.reserve(mSprites.size());
    for (const auto& [name, sprite] : mSprites) names.push_back(name);
    return names;
}

// Null is ignored. Replacing a name drops only the atlas's own reference, so holders of the old
// sprite keep it.
void SpriteAtlas::AddSprite(SpritePtr sprite) {
    if (!sprite) return;
    std::string name = sprite->name;
    mSprites[std::move(name)] = std::move(sprite);
}

}  // namespace Engine
