#pragma once

#include <memory>
#include <vector>

#include "engine/Template.h"

namespace Brickfold::Scripts {

// The fonts the first windows write in are opened and their glyphs loaded
// and drawn once, a frame after the windows are parsed, while the page
// still waits: laying out and drawing the game screen then finds them in
// the fonts' glyph caches instead of loading them one by one in the frame
// that opens it. The pixels drawn stay the same.
void PrepareFontsOf(const std::vector<std::shared_ptr<Engine::Template>>& windows);

}  // namespace Brickfold::Scripts
