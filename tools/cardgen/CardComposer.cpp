#include "cardgen/CardComposer.h"

#include <random>
#include <stdexcept>

namespace CardGen {

namespace {

using AtlasGen::DescriptionParser;
using AtlasGen::Shape;

uint32_t NameHash(const std::string& text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

class Strewer {
public:
    explicit Strewer(uint32_t seed) : mEngine(seed) {}
    // Evenly between low and high; the same on every platform.
    double Between(double low, double high) { return low + (high - low) * (mEngine() / 4294967296.0); }

private:
    std::mt19937 mEngine;
};

Shape Place(const CardSet& cards, const std::string& drawing, std::array<double, 2> at, double size, double rotate,
            bool mirror, bool shadow, double opacity) {
    const AtlasGen::SpriteDescription& sprite = cards.library.at(drawing);
    const double height = size * sprite.height / sprite.width;
    Shape shape = DescriptionParser::Placed(sprite, {at[0] - size / 2, at[1] - height / 2, size, height});
    shape.rotate = rotate;
    shape.mirror = mirror;
    shape.opacity = opacity;
    if (shadow) shape.shadow = cards.shadow;
    return shape;
}

void Strew(const CardSet& cards, const Scatter& scatter, uint32_t seed, std::vector<Shape>& out) {
    Strewer strewer(seed ^ scatter.seed * 2654435761u);
    for (int i = 0; i < scatter.count; ++i) {
        const std::string& drawing = scatter.drawings[i % scatter.drawings.size()];
        const double x = strewer.Between(scatter.area[0], scatter.area[0] + scatter.area[2]);
        const double y = strewer.Between(scatter.area[1], scatter.area[1] + scatter.area[3]);
        const double size = strewer.Between(scatter.size[0], scatter.size[1]);
        const double rotate = strewer.Between(scatter.rotate[0], scatter.rotate[1]);
        const double opacity = strewer.Between(scatter.opacity[0], scatter.opacity[1]);
        out.push_back(Place(cards, drawing, {x, y}, size, rotate, false, scatter.shadow, opacity));
    }
}

}  // namespace

std::string CardComposer::EventWord(const std::string& eventName) {
    const size_t underscore = eventName.find('_');
    return underscore == std::string::npos ? std::string() : eventName.substr(underscore + 1);
}

AtlasGen::SpriteDescription CardComposer::Compose(const CardSet& cards, const std::string& eventName, int card,
                                                  int variant) {
    const auto theme = cards.eventThemes.find(EventWord(eventName));
    if (theme == cards.eventThemes.end())
        throw std::runtime_error("event " + eventName + ": no theme for the word \"" + EventWord(eventName) +
                                 "\" in \"events\"");
    const std::vector<Scene>& scenes = cards.themes.at(theme->second);
    const Scene& scene = scenes[(card + variant) % scenes.size()];

    const double side = cards.size;
    Shape picture;
    picture.kind = Shape::Kind::Group;
    picture.origin = {side / 2, side / 2};
    picture.mirror = variant % 2 == 1;
    picture.children.push_back(Place(cards, scene.backdrop, {side / 2, side / 2}, side, 0, false, false, 1));
    const uint32_t seed = NameHash(eventName) + static_cast<uint32_t>(card) * 7919u;
    for (const Layer& layer : scene.layers) {
        if (layer.isScatter) {
            Strew(cards, layer.scatter, seed, picture.children);
            continue;
        }
        const Placement& p = layer.placement;
        picture.children.push_back(Place(cards, p.drawing, p.at, p.size, p.rotate, p.mirror, p.shadow, p.opacity));
    }

    AtlasGen::SpriteDescription sprite;
    sprite.name = "tex_" + eventName + "_card_" + std::to_string(card);
    sprite.width = sprite.height = cards.size;
    sprite.origin = scene.origin;
    sprite.shapes.push_back(std::move(picture));
    for (const std::string& finish : cards.finish)
        sprite.shapes.push_back(Place(cards, finish, {side / 2, side / 2}, side, 0, false, false, 1));
    return sprite;
}

}  // namespace CardGen
