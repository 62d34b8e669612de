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
    // Drawings that sheets place with the "use" shape, by sprite name.
    using Library = std::map<std::string, SpriteDescription, std::less<>>;

    static std::vector<AtlasDescription> ReadManifest(const std::filesystem::path& manifestFile);

    // One sheet file: its sprites, in the order written; "use" shapes take
    // their drawings from library and from the sprites above them.
    static std::vector<SpriteDescription> ReadSheet(const std::filesystem::path& sheetFile, const Palette& palette,
                                                    const Library* library = nullptr);

    // A group drawing the library sprite fitted into rect (x, y, width,
    // height), keeping its proportions, centred; turned, mirrored and
    // scaled around its centre.
    static Shape Placed(const SpriteDescription& drawing, const std::array<double, 4>& rect);

    // The sprites of the library sheets; each may use those of the sheets
    // before it.
    static Library ReadLibrary(const std::vector<std::filesystem::path>& sheetFiles, const Palette& palette);

    static Palette ReadPalette(const std::filesystem::path& paletteFile);
};

}  // namespace AtlasGen
