#pragma once

// What assets-src/cards/cards.json says, once read: scenes made of library
// drawings, grouped into themes, and which theme each event word shows. The
// format is described in assets-src/cards/README.md.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "atlasgen/DescriptionParser.h"

namespace CardGen {

// One drawing placed on the card by its centre and width.
struct Placement {
    std::string drawing;
    std::array<double, 2> at{};
    double size = 0;
    double rotate = 0;
    bool mirror = false;
    bool shadow = false;
    double opacity = 1;
};

// Many small drawings strewn over an area, the same way on every build.
struct Scatter {
    std::vector<std::string> drawings;  // taken in turn
    int count = 0;
    std::array<double, 4> area{};       // x, y, width, height of the centres
    std::array<double, 2> size{};       // smallest and largest width
    std::array<double, 2> rotate{};     // degrees
    std::array<double, 2> opacity{1, 1};
    bool shadow = false;
    unsigned seed = 0;
};

// A layer of a scene: a placement or a scatter.
struct Layer {
    bool isScatter = false;
    Placement placement;
    Scatter scatter;
};

struct Scene {
    std::string backdrop;  // a library drawing filling the card
    std::vector<Layer> layers;
    std::string origin;    // "file: /pointer", for messages
};

struct CardSet {
    int size = 890;
    int jpegQuality = 85;
    AtlasGen::DescriptionParser::Library library;
    AtlasGen::Shape::DropShadow shadow;     // the look of every "shadow": true
    std::vector<std::string> finish;        // drawings laid over every card
    std::map<std::string, std::vector<Scene>> themes;
    std::map<std::string, std::string> eventThemes;  // event word -> theme
};

}  // namespace CardGen
