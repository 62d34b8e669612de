/*
 * Builds the drawing of an event's card, or of its banner, as a tree of shapes. The event's word
 * picks a theme, and card plus variant picks a scene, whose backdrop and layers become children of
 * one group. Each drawing a layer places also leaves a box in a list, from which FillBareCells
 * finds the grid cells with too little in them and adds small pieces there. All chance comes from
 * numbers seeded by the event's name, the card and the scatter's seed, so the same input gives the
 * same picture.
 */
#include "cardgen/CardComposer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace CardGen {

namespace {

using AtlasGen::DescriptionParser;
using AtlasGen::Shape;

// Reading the text as unsigned char keeps bytes above 127 from being sign-extended into the hash.
// std::hash would not do here: each standard library may compute it its own way, and the strewn
// pieces would move.
uint32_t NameHash(const std::string& text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// Built on mt19937 alone, whose sequence the C++ standard fixes, while the standard distributions
// may differ between libraries. Each Between uses up one number, so adding, dropping or reordering
// calls changes everything drawn after them.
class Strewer {
public:
    explicit Strewer(uint32_t seed) : mEngine(seed) {}
    // Evenly between low and high; the same on every platform.
    double Between(double low, double high) { return low + (high - low) * (mEngine() / 4294967296.0); }

private:
    std::mt19937 mEngine;
};

// Where a placed drawing lies on the card (its turn left aside).
struct Box {
    double x, y, width, height;
};

// A drawing is given by its centre and width, and its height follows from the sprite's
// proportions. A 200 x 100 sprite at {100, 100} with size 100 gets the box 50, 75, 100, 50. Place
// works out the same rectangle, so the two must change together.
Box BoxOf(const CardSet& cards, const std::string& drawing, std::array<double, 2> at, double size) {
    const AtlasGen::SpriteDescription& sprite = cards.library.at(drawing);
    const double height = size * sprite.height / sprite.width;
    return {at[0] - size / 2, at[1] - height / 2, size, height};
}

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

void Strew(const CardSet& cards, const Scatter& scatter, uint32_t seed, std::vector<Shape>& out,
           std::vector<Box>& boxes) {
    // The product is taken before the ^ and wraps at 32 bits. Scatters of one scene that share a
    // seed draw the same sequence of numbers.
    Strewer strewer(seed ^ scatter.seed * 2654435761u);
    for (int i = 0; i < scatter.count; ++i) {
        const std::string& drawing = scatter.drawings[i % scatter.drawings.size()];
        // The five draws stand in statements of their own because C++ leaves the order of
        // evaluating function arguments open; inside the call the numbers could swap roles between
        // compilers.
        const double x = strewer.Between(scatter.area[0], scatter.area[0] + scatter.area[2]);
        const double y = strewer.Between(scatter.area[1], scatter.area[1] + scatter.area[3]);
        const double size = strewer.Between(scatter.size[0], scatter.size[1]);
        const double rotate = strewer.Between(scatter.rotate[0], scatter.rotate[1]);
        const double opacity = strewer.Between(scatter.opacity[0], scatter.opacity[1]);
        out.push_back(Place(cards, drawing, {x, y}, size, rotate, false, scatter.shadow, opacity));
        boxes.push_back(BoxOf(cards, drawing, {x, y}, size));
    }
}

double Overlap(const Box& a, const Box& b) {
    const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Boxes that lie apart give a negative width or height. Testing both keeps two negatives from
    // multiplying into a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// A scene's largest placed drawing by area, leaving out long strips
// (garlands, ground) that would not read as a motif on their own.
const Placement* MainDrawing(const CardSet& cards, const Scene& scene) {
    const Placement* main = nullptr;
    double largest = 0;
    for (const Layer& layer : scene.layers) {
        if (layer.isScatter) continue;
        const AtlasGen::SpriteDescription& drawing = cards.library.at(layer.placement.drawing);
        const double aspect = double(drawing.width) / drawing.height;
        // Width times height, the height being size / aspect: size 100 with aspect 2 gives 5000.
        const double area = layer.placement.size * layer.placement.size / aspect;
        // Aspects of exactly 2 and 0.5 still pass, and of equal areas the first layer wins.
        if (aspect > 2 || aspect < 0.5 || area <= largest) continue;
        main = &layer.placement;
        largest = area;
    }
    // Points into the scene, and is null when the scene holds only scatters and strips.
    return main;
}

// A drawing that may fill a bare cell, with the height it has in the scene:
// a cell takes the one placed nearest its own height, so the sky gets sky
// pieces and the ground ground pieces.
struct Filler {
    std::string drawing;
    double top, bottom;  // the heights it takes in the scene
    bool shadow;

    // Zero inside the band, else the way to its nearer edge: a band from 100 to 300 is 50 away
    // from 350.
    double Distance(double y) const { return y < top ? top - y : y > bottom ? y - bottom : 0; }
};

std::vector<Filler> CellFillers(const CardSet& cards, const Scene& scene) {
    const Placement* main = MainDrawing(cards, scene);
    std::vector<Filler> fillers;
    for (const Layer& layer : scene.layers) {
        if (layer.isScatter) {
            const Scatter& scatter = layer.scatter;
            // A scatter's drawings come in without the aspect test, with the whole height of its
            // area as their band.
            for (const std::string& drawing : scatter.drawings)
                fillers.push_back({drawing, scatter.area[1], scatter.area[1] + scatter.area[3], scatter.shadow});
            continue;
        }
        const AtlasGen::SpriteDescription& drawing = cards.library.at(layer.placement.drawing);
        const double aspect = double(drawing.width) / drawing.height;
        // The main drawing is told by its address, so a second placement of the same drawing may
        // still fill cells. This needs layer to be a reference into the scene, not a copy.
        if (&layer.placement == main || aspect > 2 || aspect < 0.5) continue;
        const double y = layer.placement.at[1];
        fillers.push_back({layer.placement.drawing, y, y, layer.placement.shadow});
    }
    return fillers;
}

// The win dialog shows the won cell alone, so every cell of the 4 x 4 and
// the 3 x 3 grids gets a drawing when the scene left it bare (plain sky or
// ground): one of the scene's own pieces near the cell's middle.
void FillBareCells(const CardSet& cards, const Scene& scene, uint32_t seed, std::vector<Box>& boxes,
                   std::vector<Shape>& out) {
    // On a card of 890 a cell of the 4 x 4 grid is 222.5 wide and counts as bare below about 4951
    // square units.
    constexpr double COVERED_SHARE = 0.1;
    const std::vector<Filler> fillers = CellFillers(cards, scene);
    if (fillers.empty()) return;
    Strewer strewer(seed ^ 0x9e3779b9u);
    size_t turn = 0;
    // The fine grid goes first: the pieces it adds join the boxes and count as cover when the 3 x
    // 3 cells are measured.
    for (int n : {4, 3}) {
        const double cell = double(cards.size) / n;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                const Box area{column * cell, row * cell, cell, cell};
                // A plain sum, so boxes that overlap each other count twice, and a turned drawing
                // counts by its unturned box.
                double covered = 0;
                for (const Box& box : boxes) covered += Overlap(area, box);
                if (covered >= COVERED_SHARE * cell * cell) continue;
                // Of the fillers nearest in height, each in turn.
                const double middle = area.y + cell / 2;
                double nearest = 1e9;
                for (const Filler& f : fillers) nearest = std::min(nearest, f.Distance(middle));
                // Never empty, as the nearest filler itself lies within the margin of an eighth of
                // a cell. The remainder taken below relies on that.
                std::vector<const Filler*> closest;
                for (const Filler& f : fillers)
                    if (f.Distance(middle) < nearest + cell / 8) closest.push_back(&f);
                // The turn runs on through all cells of both grids, though the list it picks from
                // may change from cell to cell.
                const Filler& filler = *closest[turn++ % closest.size()];
                const double width = cell * strewer.Between(0.4, 0.5);
                // As near its own height as the cell allows: a piece of the
                // ground does not float in the sky.
                const double wanted = std::clamp(area.y + cell * strewer.Between(0.35, 0.65), filler.top, filler.bottom);
                // The cell has the last word over the filler's band: for a filler found only at
                // height 800 and a cell from 0 to 222.5, wanted is 800 and y becomes 155.75.
                const double y = std::clamp(wanted, area.y + cell * 0.3, area.y + cell * 0.7);
                // At most half a cell wide and centred at least 0.35 of a cell from either side,
                // the unturned piece stays between the cell's left and right edges.
                const std::array<double, 2> at{area.x + cell * strewer.Between(0.35, 0.65), y};
                out.push_back(
                    Place(cards, filler.drawing, at, width, strewer.Between(-12, 12), false, filler.shadow, 1));
                boxes.push_back(BoxOf(cards, filler.drawing, at, width));
            }
        }
    }
}

}  // namespace

// Cuts at the first underscore, so later ones stay in the word: "a_b_c" gives "b_c".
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
    // In a theme of five scenes, variant 4 shows scenes 4, 0 and 1 as its cards 0, 1 and 2.
    const Scene& scene = scenes[(card + variant) % scenes.size()];

    const double side = cards.size;
    Shape picture;
    picture.kind = Shape::Kind::Group;
    picture.origin = {side / 2, side / 2};
    picture.mirror = variant % 2 == 1;
    // The backdrop leaves no box: it spans the card, and with it counted no cell would be bare.
    picture.children.push_back(Place(cards, scene.backdrop, {side / 2, side / 2}, side, 0, false, false, 1));
    // Gives each card of an event its own numbers; the arithmetic is unsigned, so it may wrap.
    const uint32_t seed = NameHash(eventName) + static_cast<uint32_t>(card) * 7919u;
    std::vector<Box> boxes;
    for (const Layer& layer : scene.layers) {
        if (layer.isScatter) {
            Strew(cards, layer.scatter, seed, picture.children, boxes);
            continue;
        }
        const Placement& p = layer.placement;
        picture.children.push_back(Place(cards, p.drawing, p.at, p.size, p.rotate, p.mirror, p.shadow, p.opacity));
        boxes.push_back(BoxOf(cards, p.drawing, p.at, p.size));
    }
    // Needs the boxes of all layers, so it runs after them; its pieces lie over the layers and
    // under the finish.
    FillBareCells(cards, scene, seed, boxes, picture.children);

    AtlasGen::SpriteDescription sprite;
    sprite.name = "tex_" + eventName + "_card_" + std::to_string(card);
    sprite.width = sprite.height = cards.size;
    sprite.origin = scene.origin;
    sprite.shapes.push_back(std::move(picture));
    // The finish stands beside the group instead of inside it, so mirroring the picture leaves it
    // as drawn.
    for (const std::string& finish : cards.finish)
        sprite.shapes.push_back(Place(cards, finish, {side / 2, side / 2}, side, 0, false, false, 1));
    return sprite;
}

AtlasGen::SpriteDescription CardComposer::ComposeBanner(const CardSet& cards, const std::string& eventName,
                                                        int variant, int width, int height) {
    const auto theme = cards.eventThemes.find(EventWord(eventName));
    if (theme == cards.eventThemes.end())
        throw std::runtime_error("event " + eventName + ": no theme for the word \"" + EventWord(eventName) +
                                 "\" in \"events\"");
    const std::vector<Scene>& scenes = cards.themes.at(theme->second);
    constexpr int MOTIFS = 3;
    // The same scene Compose takes for card 0, so banner and first card share their backdrop.
    const Scene& first = scenes[variant % scenes.size()];

    // The first card's backdrop across the banner, its middle band showing.
    Shape picture;
    picture.kind = Shape::Kind::Group;
    // Placed by its width, so a square backdrop in an 800 x 300 banner is 800 high and shows its
    // part from 250 to 550.
    picture.children.push_back(Place(cards, first.backdrop, {width / 2.0, height / 2.0}, width, 0, false, false, 1));
    // In a row before it, the main drawing of each of the three cards, the
    // middle one the largest.
    for (int k = 0; k < MOTIFS; ++k) {
        const Scene& scene = scenes[(k + variant) % scenes.size()];
        const Placement* main = MainDrawing(cards, scene);
        // The slot then stays empty, and the other drawings keep their places.
        if (main == nullptr) continue;
        const AtlasGen::SpriteDescription& drawing = cards.library.at(main->drawing);
        const double box = k == 1 ? height * 0.62 : height * 0.46;
        // The largest width at which neither side exceeds the box: for a box of 186, a 200 x 100
        // drawing gets width 186 and a 100 x 200 one gets 93, which makes it 186 high.
        const double size = std::min(box, box * drawing.width / drawing.height);
        // The centres lie at a sixth, a half and five sixths of the width, with the outer two a
        // little lower.
        const std::array<double, 2> at{width * (k + 0.5) / MOTIFS, height * (k == 1 ? 0.5 : 0.58)};
        // Of the placement's look only the mirroring is kept; here the drawing is upright, opaque
        // and has a shadow.
        picture.children.push_back(Place(cards, main->drawing, at, size, 0, main->mirror, true, 1));
    }
    picture.origin = {width / 2.0, height / 2.0};
    picture.mirror = variant % 2 == 1;

    AtlasGen::SpriteDescription banner;
    banner.name = "tex_" + eventName + "_end";
    banner.width = width;
    banner.height = height;
    banner.origin = first.origin;
    banner.shapes.push_back(std::move(picture));
    return banner;
}

}  // namespace CardGen
