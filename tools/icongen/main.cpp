// icongen: draws the application icon, the four tiles of the game's logo on
// a light plate, at the sizes a desktop asks for.
//
//   icongen --palette assets-src/sprites/palette.json --icon assets-src/icon/tessary.json
//           --output <folder> --sizes 16,32,48,64,128,256,512
//
// It writes <folder>/<size>/tessary.png for each size (the layout of the
// hicolor icon theme's apps folders, less the "apps" level), drawn from the
// vector description at that size rather than scaled from one picture, so
// the small icons stay sharp. The description is a sprite sheet with one
// sprite (format: assets-src/sprites/README.md).

#include <exception>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "atlasgen/DescriptionParser.h"
#include "atlasgen/PngWriter.h"
#include "atlasgen/SpriteRenderer.h"

namespace {

using AtlasGen::Shape;
using AtlasGen::SpriteDescription;

std::vector<int> ParseSizes(const std::string& list) {
    std::vector<int> sizes;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const int size = std::stoi(item);
        if (size < 8 || size > 1024) throw std::runtime_error("icon size out of range: " + item);
        sizes.push_back(size);
    }
    return sizes;
}

// The sprite drawn at size x size: its shapes in one group scaled to fit.
SpriteDescription AtSize(const SpriteDescription& sprite, int size) {
    SpriteDescription scaled = sprite;
    Shape group;
    group.kind = Shape::Kind::Group;
    group.scale = static_cast<double>(size) / sprite.width;
    group.children = sprite.shapes;
    scaled.shapes = {group};
    scaled.width = scaled.height = size;
    return scaled;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path palette, icon, output;
    std::string sizes;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--palette") palette = argv[i + 1];
        else if (option == "--icon") icon = argv[i + 1];
        else if (option == "--output") output = argv[i + 1];
        else if (option == "--sizes") sizes = argv[i + 1];
    }
    if (palette.empty() || icon.empty() || output.empty() || sizes.empty()) {
        std::cerr << "usage: icongen --palette PALETTE.json --icon ICON.json --output FOLDER --sizes 16,32,...\n";
        return 2;
    }
    try {
        const std::vector<SpriteDescription> sprites =
            AtlasGen::DescriptionParser::ReadSheet(icon, AtlasGen::DescriptionParser::ReadPalette(palette));
        if (sprites.size() != 1 || sprites[0].width != sprites[0].height)
            throw std::runtime_error(icon.string() + ": the icon is one square sprite");
        for (const int size : ParseSizes(sizes))
            AtlasGen::PngWriter::Write(AtlasGen::SpriteRenderer::Render(AtSize(sprites[0], size)),
                                       output / std::to_string(size) / "tessary.png");
    } catch (const std::exception& e) {
        std::cerr << "icongen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
