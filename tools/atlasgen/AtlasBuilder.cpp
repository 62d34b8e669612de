#include "atlasgen/AtlasBuilder.h"

#include <nlohmann/json.hpp>

#include "atlasgen/DescriptionError.h"
#include "atlasgen/SkylinePacker.h"
#include "atlasgen/SpriteRenderer.h"

namespace AtlasGen {

AtlasBuilder::Atlas AtlasBuilder::Build(const AtlasDescription& description) {
    Atlas atlas;
    atlas.name = description.name;
    std::vector<SkylinePacker::Size> cells;
    for (const SpriteDescription& sprite : description.sprites) {
        atlas.sprites.push_back({sprite, 0, 0, SpriteRenderer::Render(sprite)});
        cells.push_back({sprite.width + 2 * PADDING, sprite.height + 2 * PADDING});
    }
    if (cells.empty()) throw DescriptionError(description.name + ": the atlas has no sprites");

    const auto packed = SkylinePacker::Pack(cells, description.maxPageSize);
    if (!packed)
        throw DescriptionError(description.name + ": the sprites do not fit on a " +
                               std::to_string(description.maxPageSize) + "x" +
                               std::to_string(description.maxPageSize) + " page");
    atlas.page = RgbaImage(packed->page.width, packed->page.height);
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        PlacedSprite& sprite = atlas.sprites[i];
        sprite.x = packed->places[i].x + PADDING;
        sprite.y = packed->places[i].y + PADDING;
        atlas.page.Blit(sprite.image, sprite.x, sprite.y);
        atlas.page.ExtrudeEdges(sprite.x, sprite.y, sprite.image.Width(), sprite.image.Height(), PADDING);
    }
    return atlas;
}

std::string AtlasBuilder::IndexJson(const Atlas& atlas, const std::string& pageFileName) {
    // One sprite a line: short enough to read and to compare between builds.
    std::string text = "{\n  \"texture\": " + nlohmann::json(pageFileName).dump() + ",\n  \"sprites\": [\n";
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const PlacedSprite& sprite = atlas.sprites[i];
        nlohmann::ordered_json entry;
        entry["name"] = sprite.description.name;
        entry["x"] = sprite.x;
        entry["y"] = sprite.y;
        entry["width"] = sprite.description.width;
        entry["height"] = sprite.description.height;
        if (sprite.description.pivot) entry["pivot"] = *sprite.description.pivot;
        if (sprite.description.border) entry["border"] = *sprite.description.border;
        text += "    " + entry.dump() + (i + 1 < atlas.sprites.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

}  // namespace AtlasGen
