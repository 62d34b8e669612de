#pragma once

#include "atlasgen/RgbaImage.h"
#include "atlasgen/SpriteDescription.h"

namespace AtlasGen {

// Draws one described sprite with cairo, antialiased, and hands it back with
// straight alpha, transparent edges already carrying their neighbours'
// colour (see RgbaImage::BleedColorIntoClear).
//
// Strokes of rectangles and circles lie inside the shape, so a stroked
// sprite never grows past its size; strokes of lines, polylines and paths
// are centred on the line.
class SpriteRenderer {
public:
    static RgbaImage Render(const SpriteDescription& sprite);
};

}  // namespace AtlasGen
