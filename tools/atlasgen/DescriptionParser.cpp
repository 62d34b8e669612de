/*
 * Reads the JSON manifest, palette and sprite sheets into atlas descriptions, stopping at the
 * first bad value. ReadManifest drives it: it checks the manifest, then reads the palette, the
 * library sheets and each atlas's sheets. That order matters, because colour names and "use"
 * shapes are resolved while a sprite is being read and leave no reference to look up later. The
 * small readers report a bad value by its JSON pointer, and InFile adds the name of the file being
 * read.
 */
#include "atlasgen/DescriptionParser.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "atlasgen/DescriptionError.h"
#include "atlasgen/DescriptionFields.h"
#include "atlasgen/SvgPathParser.h"
#include "engine/JsonFields.h"

namespace AtlasGen {

namespace {

using Engine::JsonFieldError;
using Engine::JsonFields;
using nlohmann::json;
using Variables = std::map<std::string, Rgba, std::less<>>;

// Limits the sides of a sprite and also each single border width.
constexpr int MAX_SPRITE_SIZE = 4096;
constexpr int MAX_COPIES = 360;
// Applies to the blur of a group or "use" and to that of its drop shadow.
constexpr double MAX_BLUR = 64;

// Runs a reading step of one file, turning a bad value into a message that
// names the file.
template <typename F>
auto InFile(const std::filesystem::path& file, F&& read) {
    // The parsed document lives only as long as this call, so the reading step has to return data
    // of its own and no pointers into the document. A DescriptionError from ReadText passes
    // through unchanged, as it already names the file.
    try {
        return read(JsonFields::ParseDocument(ReadText(file)));
    } catch (const JsonFieldError& error) {
        throw DescriptionError(error.Describe(file.string()));
    }
}

// Takes whole and fractional numbers alike; true or a quoted "5" fails.
double ReadNumber(const json& value, const std::string& pointer) {
    if (!value.is_number()) FailAt(pointer, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) FailAt(pointer, "expected a finite number");
    return number;
}

// Both limits are allowed values. The message prints them with six decimals, such as 64.000000.
double ReadNumberIn(const json& value, const std::string& pointer, double min, double max) {
    const double number = ReadNumber(value, pointer);
    if (number < min || number > max)
        FailAt(pointer, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

// The count has to match exactly. A bad element is reported by its own place, for example
// "/sprites/0/shapes/1/rect/2".
template <size_t N>
std::array<double, N> ReadNumbers(const json& value, const std::string& pointer) {
    if (!value.is_array() || value.size() != N) FailAt(pointer, "expected an array of " + std::to_string(N) + " numbers");
    std::array<double, N> numbers{};
    for (size_t i = 0; i < N; ++i) numbers[i] = ReadNumber(value[i], Child(pointer, i));
    return numbers;
}

// Goes by the value and not by how it is written: 24.0 is accepted as 24, while 24.5 fails. The
// range is checked before the cast, so the cast cannot overflow.
int ReadWholeNumber(const json& value, const std::string& pointer, int min, int max) {
    const double number = ReadNumber(value, pointer);
    if (number != std::floor(number) || number < min || number > max)
        FailAt(pointer, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(number);
}

// Returns 0 to 15, or -1 for a character that is no hexadecimal digit. The cast to unsigned char
// is needed because tolower is undefined for negative values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Expects the leading '#', which counts in the lengths 7 and 9. "#ff8000" gives 1, 128 / 255 and
// 0, and the alpha keeps its preset 1; only the nine-character form runs the loop a fourth time
// and replaces it.
Rgba ReadHexColor(const std::string& text, const std::string& pointer) {
    if (text.size() != 7 && text.size() != 9) FailAt(pointer, "expected \"#rrggbb\" or \"#rrggbbaa\"");
    double channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) FailAt(pointer, "\"" + text + "\" is not a hexadecimal colour");
        channels[i] = (high * 16 + low) / 255.0;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// With three entries the colour is opaque. Channels run from 0 to 1 here, not to 255.
Rgba ReadArrayColor(const json& value, const std::string& pointer) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        FailAt(pointer, "expected a colour: [r, g, b], [r, g, b, a], \"#rrggbb\" or a palette name");
    double channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) channels[i] = ReadNumberIn(value[i], Child(pointer, i), 0, 1);
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Colours as written: an array, a hex text, a palette name or, in shapes,
// "$name" for a colour the sprite gives in "set".
class ColorReader {
public:
    // Keeps a reference to the palette and a pointer to the variables, so both must outlive the
    // reader. Null variables mean that "$name" is refused; the sprite name serves only the error
    // message.
    ColorReader(const DescriptionParser::Palette& palette, const Variables* variables, std::string spriteName)
        : mPalette(palette), mVariables(variables), mSpriteName(std::move(spriteName)) {}

    Rgba Read(const json& value, const std::string& pointer) const {
        if (!value.is_string()) return ReadArrayColor(value, pointer);
        const std::string text = value.get<std::string>();
        // The first character decides how a text is read. ReadPalette refuses names that begin
        // with '#' or '$', so no palette colour is hidden by these two checks.
        if (text.rfind('#', 0) == 0) return ReadHexColor(text, pointer);
        if (text.rfind('$', 0) == 0) return ReadVariable(text.substr(1), pointer);
        const auto it = mPalette.find(text);
        if (it == mPalette.end()) FailAt(pointer, "no colour named \"" + text + "\" in the palette");
        return it->second;
    }

private:
    // Tells two mistakes apart: a "$name" where none is allowed, and one that the sprite's "set"
    // does not give.
    Rgba ReadVariable(const std::string& name, const std::string& pointer) const {
        if (mVariables == nullptr) FailAt(pointer, "\"$" + name + "\" cannot be used here, only in shapes");
        const auto it = mVariables->find(name);
        if (it == mVariables->end())
            FailAt(pointer, "\"$" + name + "\" is not set by sprite \"" + mSpriteName + "\" (give it in \"set\")");
        return it->second;
    }

    const DescriptionParser::Palette& mPalette;
    const Variables* mVariables;
    std::string mSpriteName;
};

Paint ReadGradient(const JsonFields& fields, const ColorReader& colors) {
    fields.RejectUnknownKeys({"linear", "radial", "stops"});
    Paint paint;
    // The two answers are equal when both keys are given and when neither is, so this one test
    // refuses both cases.
    if (fields.Has("linear") == fields.Has("radial")) FailAt(fields.Pointer(), "a gradient needs \"linear\" or \"radial\"");
    if (fields.Has("linear")) {
        paint.kind = Paint::Kind::Linear;
        paint.linear = ReadNumbers<4>(fields.Json()["linear"], fields.PointerOf("linear"));
    } else {
        paint.kind = Paint::Kind::Radial;
        paint.radial = ReadNumbers<3>(fields.Json()["radial"], fields.PointerOf("radial"));
    }
    const json& stops = fields.GetArray("stops");
    if (stops.size() < 2) fields.Fail("stops", "a gradient needs at least two stops");
    for (size_t i = 0; i < stops.size(); ++i) {
        const std::string pointer = Child(fields.PointerOf("stops"), i);
        if (!stops[i].is_array() || stops[i].size() != 2) FailAt(pointer, "expected [offset, colour]");
        const double offset = ReadNumberIn(stops[i][0], Child(pointer, 0), 0, 1);
        // Offsets may repeat but not go back: 0, 0.5, 0.5, 1 passes, while 0, 0.6, 0.5 fails at
        // "/stops/2/0" of the gradient.
        if (!paint.stops.empty() && offset < paint.stops.back().offset)
            FailAt(Child(pointer, 0), "stop offsets must not fall");
        paint.stops.push_back({offset, colors.Read(stops[i][1], Child(pointer, 1))});
    }
    return paint;
}

Paint ReadPaint(const JsonFields& fields, std::string_view key, const ColorReader& colors) {
    // A missing key is no error here. The default Paint counts as not set, and ReadPaints decides
    // whether the shape can do without it.
    if (!fields.Has(key)) return {};
    const json& value = fields.Json()[std::string(key)];
    // An object is a gradient; anything else goes to the colour reader, which reports values it
    // cannot take.
    if (value.is_object()) return ReadGradient(JsonFields(value, fields.PointerOf(key)), colors);
    Paint paint;
    paint.kind = Paint::Kind::Solid;
    paint.color = colors.Read(value, fields.PointerOf(key));
    return paint;
}

// What the shape readers need to know about the sprite being read. Nested groups pass the same
// context on, so a default place inside a group still comes from the size of the whole sprite. It
// refers to a ColorReader it does not own and is valid only while that lives; the library may be
// null.
struct ShapeContext {
    const ColorReader& colors;
    int width;
    int height;
    const DescriptionParser::Library* library;
};

// Declared ahead because the two functions call each other: a group holds a list of shapes, and
// each of those may be a group again.
Shape ReadShape(const json& value, const std::string& pointer, const ShapeContext& context);

// Keeps the written order and accepts an empty list; whether that is allowed is left to the
// caller.
std::vector<Shape> ReadShapes(const json& list, const std::string& pointer, const ShapeContext& context) {
    if (!list.is_array()) FailAt(pointer, "expected an array of shapes");
    std::vector<Shape> shapes;
    for (size_t i = 0; i < list.size(); ++i) shapes.push_back(ReadShape(list[i], Child(pointer, i), context));
    return shapes;
}

// Reads the look shared by the basic shapes. Callers run RejectUnknownKeys with their own key list
// first, so "cap" on a circle has already failed and the defaults here apply. A line passes
// fillable as false, and its fill stays unset.
void ReadPaints(const JsonFields& fields, Shape& shape, const ShapeContext& context, bool fillable) {
    if (fillable) shape.fill = ReadPaint(fields, "fill", context.colors);
    shape.stroke = ReadPaint(fields, "stroke", context.colors);
    if (fields.Has("strokeWidth"))
        shape.strokeWidth = ReadNumberIn(fields.Json()["strokeWidth"], fields.PointerOf("strokeWidth"), 0, 1000);
    // Checked after both values are read, because the width may come from the Shape's default when
    // the key is missing.
    if (shape.stroke.IsSet() && shape.strokeWidth <= 0) fields.Fail("strokeWidth", "a stroke needs a width above 0");
    if (!shape.fill.IsSet() && !shape.stroke.IsSet())
        FailAt(fields.Pointer(), fillable ? "the shape draws nothing: give \"fill\" or \"stroke\"" : "a line needs \"stroke\"");
    shape.cap = fields.GetEnum("cap", LineCap::Round,
                               {{"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}});
    shape.join = fields.GetEnum("join", LineJoin::Round,
                                {{"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}});
    shape.erase = fields.GetBool("erase", false);
}

void ReadRect(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "rect", "inset", "radius", "fill", "stroke", "strokeWidth", "cap", "join", "erase"});
    // Without "rect" the shape covers the whole sprite, and "inset" then works from its edges.
    shape.rect = {0, 0, double(context.width), double(context.height)};
    if (fields.Has("rect")) shape.rect = ReadNumbers<4>(fields.Json()["rect"], fields.PointerOf("rect"));
    if (fields.Has("inset")) {
        const double inset = ReadNumber(fields.Json()["inset"], fields.PointerOf("inset"));
        // The inset moves the corner once and shrinks each side twice: 100x40 at 0, 0 with inset 3
        // becomes 94x34 at 3, 3. A negative inset makes the rectangle larger.
        shape.rect = {shape.rect[0] + inset, shape.rect[1] + inset, shape.rect[2] - 2 * inset, shape.rect[3] - 2 * inset};
    }
    // Tested after the inset, which can use up the area by itself: an inset of 20 leaves a 100x40
    // rectangle no height.
    if (shape.rect[2] <= 0 || shape.rect[3] <= 0) fields.Fail("rect", "the rectangle has no area");
    if (fields.Has("radius")) {
        const json& radius = fields.Json()["radius"];
        const std::string pointer = fields.PointerOf("radius");
        if (radius.is_array()) {
            shape.radii = ReadNumbers<4>(radius, pointer);
        } else {
            const double r = ReadNumber(radius, pointer);
            shape.radii = {r, r, r, r};
        }
        // A single number has been copied to all four corners, so a negative one is reported at
        // "radius" itself, and one from an array at its index.
        for (size_t i = 0; i < 4; ++i)
            if (shape.radii[i] < 0) FailAt(radius.is_array() ? Child(pointer, i) : pointer, "a radius must be >= 0");
    }
    ReadPaints(fields, shape, context, true);
}

void ReadCircle(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "center", "radius", "fill", "stroke", "strokeWidth", "erase"});
    // Without "center" the circle sits in the middle of the sprite.
    shape.center = {context.width / 2.0, context.height / 2.0};
    if (fields.Has("center")) shape.center = ReadNumbers<2>(fields.Json()["center"], fields.PointerOf("center"));
    if (!fields.Has("radius")) fields.Fail("radius", "missing");
    const json& radius = fields.Json()["radius"];
    if (radius.is_array()) {
        // [horizontal, vertical]: an ellipse.
        const auto radii = ReadNumbers<2>(radius, fields.PointerOf("radius"));
        // The lower limit is 0.01, the same as for a single radius below.
        for (size_t i = 0; i < 2; ++i)
            if (radii[i] < 0.01) FailAt(Child(fields.PointerOf("radius"), i), "a radius must be above 0");
        shape.radius = radii[0];
        shape.radiusY = radii[1];
    } else {
        // A plain circle leaves radiusY at its default; only the array form sets it.
        shape.radius = ReadNumberIn(radius, fields.PointerOf("radius"), 0.01, 1e6);
    }
    ReadPaints(fields, shape, context, true);
}

std::array<double, 2> ReadPoint(const JsonFields& fields, std::string_view key) {
    if (!fields.Has(key)) fields.Fail(key, "missing");
    return ReadNumbers<2>(fields.Json()[std::string(key)], fields.PointerOf(key));
}

void ReadLine(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "from", "to", "stroke", "strokeWidth", "cap", "erase"});
    // Both ends are required, as a line has no default place. They are stored as the first and
    // second of the shape's points.
    shape.points = {ReadPoint(fields, "from"), ReadPoint(fields, "to")};
    ReadPaints(fields, shape, context, false);
}

void ReadPolyline(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "points", "closed", "fill", "stroke", "strokeWidth", "cap", "join", "erase"});
    const json& points = fields.GetArray("points");
    if (points.size() < 2) fields.Fail("points", "a polyline needs at least two points");
    for (size_t i = 0; i < points.size(); ++i) shape.points.push_back(ReadNumbers<2>(points[i], Child(fields.PointerOf("points"), i)));
    shape.closed = fields.GetBool("closed", false);
    ReadPaints(fields, shape, context, true);
    // Whether there is a fill is known only after ReadPaints, so this check comes last. An open
    // polyline can still have a stroke.
    if (shape.fill.IsSet() && !shape.closed) fields.Fail("fill", "only a closed polyline can be filled");
}

void ReadPath(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "d", "fillRule", "fill", "stroke", "strokeWidth", "cap", "join", "erase"});
    // The path parser sees only the text and knows nothing of files or pointers. Its complaint is
    // turned into a field error here, so that the message names the place of "d".
    try {
        shape.path = SvgPathParser::Parse(fields.RequireString("d"));
    } catch (const std::invalid_argument& error) {
        fields.Fail("d", error.what());
    }
    shape.evenOdd = fields.GetEnum("fillRule", false, {{"nonZero", false}, {"evenOdd", true}});
    ReadPaints(fields, shape, context, true);
}

// The colour is required; a missing offset or blur keeps the default of DropShadow.
Shape::DropShadow ReadDropShadow(const JsonFields& fields, const ShapeContext& context) {
    fields.RejectUnknownKeys({"offset", "blur", "color"});
    Shape::DropShadow shadow;
    if (fields.Has("offset")) {
        const auto offset = ReadNumbers<2>(fields.Json()["offset"], fields.PointerOf("offset"));
        shadow.dx = offset[0];
        shadow.dy = offset[1];
    }
    if (fields.Has("blur")) shadow.blur = ReadNumberIn(fields.Json()["blur"], fields.PointerOf("blur"), 0, MAX_BLUR);
    if (!fields.Has("color")) fields.Fail("color", "missing");
    shadow.color = context.colors.Read(fields.Json()["color"], fields.PointerOf("color"));
    return shadow;
}

// The fields a group and a "use" share: how the drawing is turned, faded,
// softened and shadowed.
void ReadGroupLook(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    // The fields are optional, and a missing number leaves what the shape already holds. That is
    // why ReadUse can call this after placing the drawing.
    if (fields.Has("rotate")) shape.rotate = ReadNumber(fields.Json()["rotate"], fields.PointerOf("rotate"));
    if (fields.Has("blur")) shape.blur = ReadNumberIn(fields.Json()["blur"], fields.PointerOf("blur"), 0, MAX_BLUR);
    if (fields.Has("opacity")) shape.opacity = ReadNumberIn(fields.Json()["opacity"], fields.PointerOf("opacity"), 0, 1);
    if (fields.Has("shadow")) {
        const json& shadow = fields.Json()["shadow"];
        if (!shadow.is_object()) fields.Fail("shadow", "expected { \"offset\", \"blur\", \"color\" }");
        shape.shadow = ReadDropShadow(JsonFields(shadow, fields.PointerOf("shadow")), context);
    }
    shape.mirror = fields.GetBool("mirror", false);
    shape.erase = fields.GetBool("erase", false);
}

void ReadGroup(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "shapes", "translate", "rotate", "scale", "origin", "copies", "blur", "opacity",
                              "erase", "mirror", "shadow"});
    if (!fields.Has("shapes")) fields.Fail("shapes", "missing");
    // The children take the same context, so they are laid out in the sprite's own coordinates and
    // may use its "$name" colours. The group's moves are stored beside them, not worked into their
    // numbers.
    shape.children = ReadShapes(fields.Json()["shapes"], fields.PointerOf("shapes"), context);
    if (shape.children.empty()) fields.Fail("shapes", "a group needs at least one shape");
    if (fields.Has("translate")) shape.translate = ReadNumbers<2>(fields.Json()["translate"], fields.PointerOf("translate"));
    if (fields.Has("origin")) shape.origin = ReadNumbers<2>(fields.Json()["origin"], fields.PointerOf("origin"));
    // The lower limit keeps the scale above zero, so a group can be neither flipped nor flattened
    // by it; flipping is what "mirror" is for.
    if (fields.Has("scale")) shape.scale = ReadNumberIn(fields.Json()["scale"], fields.PointerOf("scale"), 0.001, 1000);
    if (fields.Has("copies")) shape.copies = ReadWholeNumber(fields.Json()["copies"], fields.PointerOf("copies"), 1, MAX_COPIES);
    ReadGroupLook(fields, shape, context);
}

// A drawing of the library, fitted into a rectangle (keeping its shape,
// centred): a group of that sprite's shapes.
void ReadUse(const JsonFields& fields, Shape& shape, const ShapeContext& context) {
    fields.RejectUnknownKeys({"type", "sprite", "rect", "rotate", "blur", "opacity", "erase", "mirror", "shadow"});
    const std::string name = fields.RequireString("sprite");
    const SpriteDescription* used = nullptr;
    if (context.library != nullptr) {
        const auto it = context.library->find(name);
        if (it != context.library->end()) used = &it->second;
    }
    // Covers both an unknown name and a missing library. ReadSheet adds a sprite only after
    // reading it, so a sprite that names itself ends here too, and drawings cannot contain each
    // other in a circle.
    if (used == nullptr) fields.Fail("sprite", "no sprite named \"" + name + "\" in the libraries");
    std::array<double, 4> rect = {0, 0, double(context.width), double(context.height)};
    if (fields.Has("rect")) rect = ReadNumbers<4>(fields.Json()["rect"], fields.PointerOf("rect"));
    if (rect[2] <= 0 || rect[3] <= 0) fields.Fail("rect", "the rectangle has no area");
    // This replaces the whole shape, so it has to come before ReadGroupLook, whose values would be
    // lost otherwise. The used drawing's colours were resolved when it was read, so the "set" of
    // the sprite using it does not change them.
    shape = DescriptionParser::Placed(*used, rect);
    ReadGroupLook(fields, shape, context);
}

Shape ReadShape(const json& value, const std::string& pointer, const ShapeContext& context) {
    const JsonFields fields(value, pointer);
    if (!fields.Has("type")) fields.Fail("type", "missing");
    Shape shape;
    // "use" is listed as a Group because that is what it turns into. The two are told apart by the
    // text just below, before the switch would send a "use" to ReadGroup.
    shape.kind = fields.GetEnum("type", Shape::Kind::Rect,
                                {{"rect", Shape::Kind::Rect},
                                 {"circle", Shape::Kind::Circle},
                                 {"line", Shape::Kind::Line},
                                 {"polyline", Shape::Kind::Polyline},
                                 {"path", Shape::Kind::Path},
                                 {"group", Shape::Kind::Group},
                                 {"use", Shape::Kind::Group}});
    if (fields.RequireString("type") == "use") {
        ReadUse(fields, shape, context);
        return shape;
    }
    switch (shape.kind) {
        case Shape::Kind::Rect: ReadRect(fields, shape, context); break;
        case Shape::Kind::Circle: ReadCircle(fields, shape, context); break;
        case Shape::Kind::Line: ReadLine(fields, shape, context); break;
        case Shape::Kind::Polyline: ReadPolyline(fields, shape, context); break;
        case Shape::Kind::Path: ReadPath(fields, shape, context); break;
        case Shape::Kind::Group: ReadGroup(fields, shape, context); break;
    }
    return shape;
}

// A field of the sprite, else of its style, else null.
const json* SpriteOrStyle(const JsonFields& sprite, const JsonFields* style, std::string_view key, std::string& pointer) {
    // The sprite's value replaces the style's as a whole; the two are not merged. The pointer is
    // set to where the value was found, so that an error in a style is reported in the style. When
    // neither has the key, the pointer stays as it was.
    if (sprite.Has(key)) {
        pointer = sprite.PointerOf(key);
        return &sprite.Json()[std::string(key)];
    }
    if (style != nullptr && style->Has(key)) {
        pointer = style->PointerOf(key);
        return &style->Json()[std::string(key)];
    }
    return nullptr;
}

// Has to run before the border check and before the shapes are read, since both use the sprite's
// width and height.
void ReadSize(SpriteDescription& sprite, const JsonFields& fields, const JsonFields* style) {
    std::string pointer;
    const json* size = SpriteOrStyle(fields, style, "size", pointer);
    if (size == nullptr) fields.Fail("size", "missing (give it here or in the style)");
    if (!size->is_array() || size->size() != 2) FailAt(pointer, "expected [width, height]");
    sprite.width = ReadWholeNumber((*size)[0], Child(pointer, 0), 1, MAX_SPRITE_SIZE);
    sprite.height = ReadWholeNumber((*size)[1], Child(pointer, 1), 1, MAX_SPRITE_SIZE);
}

void ReadBorderAndPivot(SpriteDescription& sprite, const JsonFields& fields, const JsonFields* style) {
    std::string pointer;
    if (const json* border = SpriteOrStyle(fields, style, "border", pointer)) {
        if (!border->is_array() || border->size() != 4) FailAt(pointer, "expected [left, bottom, right, top]");
        std::array<int, 4> sides{};
        for (size_t i = 0; i < 4; ++i) sides[i] = ReadWholeNumber((*border)[i], Child(pointer, i), 0, MAX_SPRITE_SIZE);
        // At least one pixel must remain between opposite borders. In a sprite 20 wide, left 10
        // and right 10 fail, while left 10 and right 9 pass. The order is left, bottom, right,
        // top, so indices 0 and 2 share the width, 1 and 3 the height.
        if (sides[0] + sides[2] >= sprite.width || sides[1] + sides[3] >= sprite.height)
            FailAt(pointer, "the borders leave no middle to stretch in a " + std::to_string(sprite.width) + "x" +
                                std::to_string(sprite.height) + " sprite");
        sprite.border = sides;
    }
    // The pivot may be any two finite numbers; it is not held to the range 0 to 1.
    if (const json* pivot = SpriteOrStyle(fields, style, "pivot", pointer)) sprite.pivot = ReadNumbers<2>(*pivot, pointer);
}

Variables ReadVariables(const JsonFields& fields, const DescriptionParser::Palette& palette) {
    Variables variables;
    if (!fields.Has("set")) return variables;
    const json& set = fields.Json()["set"];
    if (!set.is_object()) fields.Fail("set", "expected an object of colours by name");
    // This reader has no variables, so a value in "set" can be an array, a hex text or a palette
    // name, but not another "$name".
    const ColorReader plain(palette, nullptr, "");
    for (const auto& [name, value] : set.items())
        variables[name] = plain.Read(value, Child(fields.PointerOf("set"), name));
    return variables;
}

SpriteDescription ReadSprite(const JsonFields& fields, const json& styles, const std::string& file,
                             const DescriptionParser::Palette& palette, const DescriptionParser::Library* library) {
    fields.RejectUnknownKeys({"name", "style", "set", "size", "border", "pivot", "shapes"});
    SpriteDescription sprite;
    sprite.name = fields.RequireString("name");
    // Kept for messages about duplicate names, which may be raised when another sheet is being
    // read. It looks like "keys.json: /sprites/3".
    sprite.origin = file + ": " + fields.Pointer();

    // Holds the style's fields for the rest of the function, because stylePtr points into it.
    std::optional<JsonFields> style;
    if (fields.Has("style")) {
        const std::string styleName = fields.RequireString("style");
        if (!styles.is_object() || !styles.contains(styleName))
            fields.Fail("style", "no style named \"" + styleName + "\" in this file");
        style.emplace(styles[styleName], Child("/styles", styleName));
    }
    const JsonFields* stylePtr = style ? &*style : nullptr;
    ReadSize(sprite, fields, stylePtr);
    ReadBorderAndPivot(sprite, fields, stylePtr);

    // The variables must stay in place while the shapes are read, as the colour reader keeps a
    // pointer to them.
    const Variables variables = ReadVariables(fields, palette);
    const ColorReader colors(palette, &variables, sprite.name);
    const ShapeContext context{colors, sprite.width, sprite.height, library};
    // The style's shapes are read anew for each sprite, with that sprite's size and "set" colours.
    // So one style can give a 40x40 red key and an 80x40 blue one. They come first in the list,
    // and the sprite's own shapes follow.
    if (style && style->Has("shapes")) sprite.shapes = ReadShapes(style->Json()["shapes"], style->PointerOf("shapes"), context);
    if (fields.Has("shapes")) {
        std::vector<Shape> own = ReadShapes(fields.Json()["shapes"], fields.PointerOf("shapes"), context);
        sprite.shapes.insert(sprite.shapes.end(), own.begin(), own.end());
    }
    if (sprite.shapes.empty()) fields.Fail("shapes", "the sprite has no shapes (give them here or in the style)");
    return sprite;
}

// Looks at the key names of all the styles, also those no sprite uses. Their values are checked
// later, when a sprite takes them.
void CheckStyles(const JsonFields& root) {
    if (!root.Has("styles")) return;
    const json& styles = root.Json()["styles"];
    if (!styles.is_object()) root.Fail("styles", "expected an object of styles by name");
    for (const auto& [name, style] : styles.items())
        JsonFields(style, Child("/styles", name)).RejectUnknownKeys({"size", "border", "pivot", "shapes"});
}

// An empty name is refused too. The cast is needed because isalnum is undefined for negative
// characters.
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

DescriptionParser::Palette DescriptionParser::ReadPalette(const std::filesystem::path& paletteFile) {
    return InFile(paletteFile, [](const json& document) {
        const JsonFields root(document, "");
        root.RejectUnknownKeys({"colors"});
        // A missing "colors" becomes a null value, which fails the next check with the same
        // message as a wrong type. The expression yields a copy, and the reference keeps it alive.
        const json& colors = root.Json().contains("colors") ? root.Json()["colors"] : json();
        if (!colors.is_object()) root.Fail("colors", "expected an object of colours by name");
        Palette palette;
        // The reader looks into the palette while it is still being filled, so a colour may be
        // given by the name of one already read. The json type goes through its keys in sorted
        // order, not in the written one: "button" may refer to "accent", but not the other way
        // round.
        const ColorReader plain(palette, nullptr, "");
        for (const auto& [name, value] : colors.items()) {
            // ColorReader would take such a name for a hex colour or a variable and never look it
            // up.
            if (name.empty() || name[0] == '#' || name[0] == '$') FailAt(Child("/colors", name), "not a usable colour name");
            palette[name] = plain.Read(value, Child("/colors", name));
        }
        return palette;
    });
}

std::vector<SpriteDescription> DescriptionParser::ReadSheet(const std::filesystem::path& sheetFile,
                                                            const Palette& palette, const Library* library) {
    // The lambda works on a document that is gone when InFile returns, so the sprites it hands
    // back hold copies of what they need.
    return InFile(sheetFile, [&](const json& document) {
        const JsonFields root(document, "");
        root.RejectUnknownKeys({"styles", "sprites"});
        CheckStyles(root);
        const json styles = root.Has("styles") ? root.Json()["styles"] : json::object();
        const json& list = root.GetArray("sprites");
        std::vector<SpriteDescription> sprites;
        // A sprite may use the library and the sprites above it in its own file.
        Library usable = library != nullptr ? *library : Library();
        // Each sprite is added to usable after it has been read, so "use" reaches only upwards in
        // the file. emplace leaves an existing entry alone: where a sprite shares its name with a
        // library drawing, "use" goes on meaning the library's.
        for (size_t i = 0; i < list.size(); ++i) {
            const JsonFields fields(list[i], Child("/sprites", i));
            sprites.push_back(ReadSprite(fields, styles, sheetFile.string(), palette, &usable));
            usable.emplace(sprites.back().name, sprites.back());
            // Compares the new sprite with those before it. The message gives both places, the
            // field's own and the earlier sprite's origin.
            for (size_t j = 0; j + 1 < sprites.size(); ++j)
                if (sprites[j].name == sprites.back().name)
                    fields.Fail("name", "\"" + sprites.back().name + "\" is already described at " + sprites[j].origin);
        }
        return sprites;
    });
}

Shape DescriptionParser::Placed(const SpriteDescription& drawing, const std::array<double, 4>& rect) {
    Shape shape;
    shape.kind = Shape::Kind::Group;
    shape.children = drawing.shapes;
    // The smaller ratio makes the drawing fit both ways. A 100x50 drawing in a 50x50 rectangle at
    // 10, 20 gets min(0.5, 1) = 0.5. Sizes read by ReadSize are at least 1, so the divisions hold
    // for them.
    shape.scale = std::min(rect[2] / drawing.width, rect[3] / drawing.height);
    // Scaled, turned and mirrored around the drawing's own centre, then that
    // centre moved to the rectangle's.
    shape.origin = {drawing.width / 2.0, drawing.height / 2.0};
    // Continuing that example, the origin is 50, 25 and the shift is 10 + 25 - 50 = -15 and 20 +
    // 25 - 25 = 20. This takes the centre to 35, 45, the middle of the rectangle.
    shape.translate = {rect[0] + rect[2] / 2 - shape.origin[0], rect[1] + rect[3] / 2 - shape.origin[1]};
    return shape;
}

DescriptionParser::Library DescriptionParser::ReadLibrary(const std::vector<std::filesystem::path>& sheetFiles,
                                                          const Palette& palette) {
    Library library;
    for (const std::filesystem::path& file : sheetFiles) {
        if (!std::filesystem::exists(file)) throw DescriptionError(file.string() + ": no such library sheet");
        // The library is passed on as far as it is filled, so a sheet may use drawings from the
        // sheets listed before it. The order of the files therefore matters. ReadSheet works on
        // its own copy, which leaves this map free to grow in the loop.
        for (SpriteDescription& sprite : ReadSheet(file, palette, &library)) {
            const auto earlier = library.find(sprite.name);
            if (earlier != library.end())
                throw DescriptionError(sprite.origin + "/name: \"" + sprite.name + "\" is already in the library from " +
                                       earlier->second.origin);
            // The key is copied before the sprite is moved, so it does not depend on what the move
            // leaves behind.
            const std::string name = sprite.name;
            library.emplace(name, std::move(sprite));
        }
    }
    return library;
}

std::vector<AtlasDescription> DescriptionParser::ReadManifest(const std::filesystem::path& manifestFile) {
    // An atlas whose sheets are named but not yet read. The pointer is stored because a missing
    // sheet is noticed only after the manifest document is gone.
    struct Entry {
        AtlasDescription atlas;
        std::vector<std::pair<std::string, std::string>> sheets;  // file, pointer
    };
    std::string paletteName;
    std::vector<std::filesystem::path> libraryFiles;
    // The palette, library and sheet names in the manifest are relative to its own folder.
    const std::filesystem::path folder = manifestFile.parent_path();
    // The manifest is checked completely before another file is opened. Besides returning the
    // entries, this step fills paletteName and libraryFiles, so those two must not be used before
    // it has run.
    const std::vector<Entry> entries = InFile(manifestFile, [&](const json& document) {
        const JsonFields root(document, "");
        root.RejectUnknownKeys({"palette", "libraries", "atlases"});
        paletteName = root.RequireString("palette");
        if (root.Has("libraries")) {
            const json& libraries = root.GetArray("libraries");
            for (size_t i = 0; i < libraries.size(); ++i) {
                if (!libraries[i].is_string() || libraries[i].get<std::string>().empty())
                    FailAt(Child(root.PointerOf("libraries"), i), "expected a file name");
                libraryFiles.push_back(folder / libraries[i].get<std::string>());
            }
        }
        const json& atlases = root.GetArray("atlases");
        if (atlases.empty()) root.Fail("atlases", "no atlases");
        std::vector<Entry> result;
        for (size_t i = 0; i < atlases.size(); ++i) {
            const JsonFields fields(atlases[i], Child("/atlases", i));
            fields.RejectUnknownKeys({"name", "sheets", "maxPageSize"});
            Entry entry;
            entry.atlas.name = fields.RequireString("name");
            if (!IsPlainName(entry.atlas.name)) fields.Fail("name", "use letters, digits and underscores only");
            // Atlas names have to be unique, compared exactly, so "Keys" and "keys" are two names.
            for (const Entry& earlier : result)
                if (earlier.atlas.name == entry.atlas.name) fields.Fail("name", "a second atlas of that name");
            // Without the key the default of AtlasDescription stays.
            if (fields.Has("maxPageSize"))
                entry.atlas.maxPageSize =
                    ReadWholeNumber(fields.Json()["maxPageSize"], fields.PointerOf("maxPageSize"), 64, 8192);
            const json& sheets = fields.GetArray("sheets");
            if (sheets.empty()) fields.Fail("sheets", "no sheets");
            for (size_t s = 0; s < sheets.size(); ++s) {
                const std::string pointer = Child(fields.PointerOf("sheets"), s);
                if (!sheets[s].is_string() || sheets[s].get<std::string>().empty()) FailAt(pointer, "expected a file name");
                entry.sheets.emplace_back(sheets[s].get<std::string>(), pointer);
            }
            result.push_back(std::move(entry));
        }
        return result;
    });

    // The palette comes first, as the library's colours are looked up in it, and the library comes
    // before the sheets whose shapes may use it.
    const Palette palette = ReadPalette(folder / paletteName);
    const Library library = ReadLibrary(libraryFiles, palette);
    // A sheet used by several atlases is read once and its sprites are copied into each. The key
    // is the name as written, so one file written in two ways, such as "a.json" and "./a.json", is
    // read twice.
    std::map<std::string, std::vector<SpriteDescription>> sheetCache;
    std::vector<AtlasDescription> atlases;
    for (const Entry& entry : entries) {
        AtlasDescription atlas = entry.atlas;
        for (const auto& [sheet, pointer] : entry.sheets) {
            const std::filesystem::path sheetFile = folder / sheet;
            if (!std::filesystem::exists(sheetFile))
                throw DescriptionError(manifestFile.string() + ": " + pointer + ": no sheet file " + sheetFile.string());
            auto cached = sheetCache.find(sheet);
            if (cached == sheetCache.end())
                cached = sheetCache.emplace(sheet, ReadSheet(sheetFile, palette, &library)).first;
            for (const SpriteDescription& sprite : cached->second) {
                // Names must be unique within one atlas, across its sheets, but two atlases may
                // hold the same sprite. Listing a sheet with sprites twice in one atlas therefore
                // fails at its first sprite. A sheet without sprites passes here; an atlas left
                // with none is refused later by AtlasBuilder::Build.
                for (const SpriteDescription& earlier : atlas.sprites)
                    if (earlier.name == sprite.name)
                        throw DescriptionError(sprite.origin + "/name: \"" + sprite.name + "\" is already in " +
                                               atlas.name + " from " + earlier.origin);
                atlas.sprites.push_back(sprite);
            }
        }
        atlases.push_back(std::move(atlas));
    }
    return atlases;
}

}  // namespace AtlasGen
