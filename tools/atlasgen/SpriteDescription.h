#pragma once

// What the sprite descriptions under assets-src/sprites/ say, once read:
// atlases made of sprites, sprites made of shapes. The file format itself is
// described in assets-src/sprites/README.md.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace AtlasGen {

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

struct ColorStop {
    double offset = 0;
    Rgba color;
};

// How a shape is filled or stroked: nothing, one colour or a gradient.
struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Rgba color;                           // Solid
    std::array<double, 4> linear{};       // Linear: x0, y0, x1, y1
    std::array<double, 3> radial{};       // Radial: centre x, centre y, radius
    std::vector<ColorStop> stops;         // Linear and Radial, offsets rising

    bool IsSet() const { return kind != Kind::None; }
};

// One step of a path, in absolute sprite pixels (relative SVG commands are
// resolved while reading, H and V become lines).
struct PathStep {
    enum class Op { Move, Line, Cubic, Close };
    Op op = Op::Move;
    std::array<double, 6> p{};  // Move/Line: x, y; Cubic: c1x, c1y, c2x, c2y, x, y
};

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct Shape {
    enum class Kind { Rect, Circle, Line, Polyline, Path, Group };
    Kind kind = Kind::Rect;

    // Rect: x, y, width, height and the corner radii top-left, top-right,
    // bottom-right, bottom-left.
    std::array<double, 4> rect{};
    std::array<double, 4> radii{};
    // Circle, or an ellipse when radiusY is above 0.
    std::array<double, 2> center{};
    double radius = 0;
    double radiusY = 0;
    // Line (two points), Polyline (any number) and Path.
    std::vector<std::array<double, 2>> points;
    bool closed = false;
    std::vector<PathStep> path;
    bool evenOdd = false;

    Paint fill;
    Paint stroke;
    double strokeWidth = 0;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    // Draws by removing coverage instead of adding it (holes, cut-outs).
    bool erase = false;

    // Group: children drawn under a transform, optionally several times
    // turned around the origin, blurred or faded as one.
    std::vector<Shape> children;
    std::array<double, 2> translate{};
    double rotate = 0;  // degrees, clockwise on screen, around origin
    double scale = 1;   // around origin
    std::array<double, 2> origin{};
    int copies = 1;     // copy k is turned by k * 360 / copies degrees
    double blur = 0;    // box blur radius in pixels (three passes)
    double opacity = 1;
    bool mirror = false;  // flipped left to right around origin
    // A soft shadow of the group's own outline, drawn under it.
    struct DropShadow {
        double dx = 0, dy = 0, blur = 0;
        Rgba color;
    };
    std::optional<DropShadow> shadow;
};

struct SpriteDescription {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Shape> shapes;
    // Nine-slice borders in pixels: left, bottom, right, top.
    std::optional<std::array<int, 4>> border;
    std::optional<std::array<double, 2>> pivot;
    // "file: /pointer" of the description, for messages.
    std::string origin;
};

struct AtlasDescription {
    std::string name;
    int maxPageSize = 2048;
    std::vector<SpriteDescription> sprites;
};

}  // namespace AtlasGen
