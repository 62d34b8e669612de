#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "atlasgen/SpriteDescription.h"

namespace AtlasGen {

// Reads the sprite descriptions: the manifest (which atlases hold which
// sheets, and the palette), the palette and every sheet it names. The
// format is described in assets-src/sprites/README.md. Anything wrong
// throws DescriptionError with the file and the JSON pointer of the place.
class DescriptionParser {
public:
    using Palette = std::map<std::string, Rgba, std::less<>>;

    static std::vector<AtlasDescription> ReadManifest(const std::filesystem::path& manifestFile);

    // One sheet file: its sprites, in the order written.
    static std::vector<SpriteDescription> ReadSheet(const std::filesystem::path& sheetFile, const Palette& palette);

    static Palette ReadPalette(const std::filesystem::path& paletteFile);
};

}  // namespace AtlasGen
