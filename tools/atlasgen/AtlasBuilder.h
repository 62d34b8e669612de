#pragma once

#include <string>
#include <vector>

#include "atlasgen/RgbaImage.h"
#include "atlasgen/SpriteDescription.h"

namespace AtlasGen {

// Renders every sprite of an atlas and packs them on one page. Each sprite
// keeps PADDING pixels of room on every side, filled with its own edge
// pixels, so two sprites are 2 * PADDING apart and a scaled sprite never
// picks up a neighbour's colour. Sprites that come out exactly alike
// (pixels, border and pivot) share one place.
class AtlasBuilder {
public:
    static constexpr int PADDING = 2;

    struct PlacedSprite {
        SpriteDescription description;
        int x = 0;  // top-left corner of the sprite itself on the page
        int y = 0;
        RgbaImage image;
    };

    struct Atlas {
        std::string name;
        RgbaImage page;
        std::vector<PlacedSprite> sprites;  // in the written order
    };

    // Throws DescriptionError when the sprites do not fit the largest page.
    static Atlas Build(const AtlasDescription& description);

    // The JSON index the game reads: the page's file name and every sprite's
    // rectangle, pivot and nine-slice border.
    static std::string IndexJson(const Atlas& atlas, const std::string& pageFileName);
};

}  // namespace AtlasGen
