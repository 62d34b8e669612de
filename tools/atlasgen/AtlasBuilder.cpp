/*
 * Turns an atlas description into one page picture with a place for each sprite, and writes the
 * index text for that page. Build renders the sprites, gives one padded cell to each distinct
 * picture, packs the cells and only then paints, since the page size is known only after packing.
 * IndexJson takes the atlas that Build returns.
 */
#include "atlasgen/AtlasBuilder.h"

#include <nlohmann/json.hpp>

#include "atlasgen/DescriptionError.h"
#include "atlasgen/SkylinePacker.h"
#include "atlasgen/SpriteRenderer.h"

namespace AtlasGen {

namespace {

// Sizes are compared as well as pixels because a 2x8 and a 4x4 picture can hold the same bytes.
bool SamePicture(const AtlasBuilder::PlacedSprite& a, const AtlasBuilder::PlacedSprite& b) {
    return a.image.Width() == b.image.Width() && a.image.Height() == b.image.Height() &&
           a.description.border == b.description.border && a.description.pivot == b.description.pivot &&
           a.image.Pixels() == b.image.Pixels();
}

}  // namespace

AtlasBuilder::Atlas AtlasBuilder::Build(const AtlasDescription& description) {
    Atlas atlas;
    atlas.name = description.name;
    // A sprite drawn exactly like an earlier one (two events sharing a
    // look) takes that one's place on the page instead of a place of its own.
    std::vector<size_t> placeOf;
    std::vector<SkylinePacker::Size> cells;
    for (const SpriteDescription& sprite : description.sprites) {
        atlas.sprites.push_back({sprite, 0, 0, SpriteRenderer::Render(sprite)});
        size_t twin = 0;
        while (twin + 1 < atlas.sprites.size() && !SamePicture(atlas.sprites[twin], atlas.sprites.back())) ++twin;
        // The new sprite is the last in the list, so a search that stops short of it has found a
        // twin. For looks A, B, A the cells are A and B, and placeOf becomes 0, 1, 0.
        if (twin + 1 < atlas.sprites.size()) {
            placeOf.push_back(placeOf[twin]);
            continue;
        }
        placeOf.push_back(cells.size());
        // A 30x20 sprite asks for a 34x24 cell.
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
        // The packer places whole cells, so the sprite itself starts PADDING further in.
        sprite.x = packed->places[placeOf[i]].x + PADDING;
        sprite.y = packed->places[placeOf[i]].y + PADDING;
        // A twin paints the same pixels over its shared place again. The edges are extruded after
        // the blit because they are taken from the page.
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
        // ordered_json keeps the keys in the order they are added here.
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
