#pragma once

#include "atlasgen/AtlasBuilder.h"
#include "atlasgen/RgbaImage.h"

namespace AtlasGen {

// A picture for people to look at: every sprite of an atlas on a white and
// on a dark tile, in the written order; nine-slice sprites are shown
// stretched by their borders as the screens will draw them.
class ContactSheet {
public:
    static RgbaImage Compose(const AtlasBuilder::Atlas& atlas);
};

}  // namespace AtlasGen
