// The sprite atlas tool: reading the descriptions (and naming the place of
// a mistake), drawing with straight alpha, packing (twins once), extrusion
// and the index the game reads back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "atlasgen/AtlasBuilder.h"
#include "atlasgen/DescriptionError.h"
#include "atlasgen/DescriptionParser.h"
#include "atlasgen/SkylinePacker.h"
#include "atlasgen/SpriteRenderer.h"
#include "atlasgen/SvgPathParser.h"
#include "engine/SpriteAtlas.h"
#include "support/TempDir.h"

namespace AtlasGen {
namespace {

// The colour names the sheets may use. "teal" is left out, and one of the bad sheets relies on
// that.
constexpr const char* PALETTE = R"({ "colors": { "red": [1, 0, 0], "half_red": [1, 0, 0, 0.5] } })";

// A manifest of one atlas over the given sheets, written with its palette
// into a fresh folder.
class DescriptionFolder {
public:
    // The manifest refers to the palette by name, so the file is there before any description is
    // read.
    DescriptionFolder() { folder.Write("palette.json", PALETTE); }

    // Writes the manifest only. The sheets it names need not exist, which the test of a missing
    // sheet makes use of.
    std::filesystem::path Manifest(const std::vector<std::string>& sheets) const {
        std::string list;
        // The comma goes in front of every name but the first: one.json and two.json become
        // "one.json", "two.json". Names are put in as they are, without JSON escaping.
        for (const std::string& sheet : sheets) list += (list.empty() ? "\"" : ", \"") + sheet + "\"";
        return folder.Write("atlases.json",
                            R"({ "palette": "palette.json", "atlases": [ { "name": "atlas_test", "sheets": [)" + list +
                                "] } ] }");
    }

    std::vector<AtlasDescription> Read(const std::string& sheetText) const {
        // The same file name each time, so one folder can serve a whole run of sheets, each
        // replacing the last.
        folder.Write("sheet.json", sheetText);
        return DescriptionParser::ReadManifest(Manifest({"sheet.json"}));
    }

    // Open to the tests, which add libraries and further sheets and need the path to build the
    // expected messages.
    TestSupport::TempDir folder{"atlasgen"};
};

// Gives the message as text so that a test can check both its start and its content. "no error"
// has neither the file name nor the place, so a sheet accepted by mistake fails.
std::string ErrorOf(const DescriptionFolder& descriptions, const std::string& sheetText) {
    try {
        descriptions.Read(sheetText);
    } catch (const DescriptionError& error) {
        return error.what();
    }
    return "no error";
}

struct BadSheet {
    // Only a label for the failure output.
    const char* what;
    const char* sheet;
    // Includes the colon and space on both sides, so the pointer has to match in full:
    // "/sprites/0/size: " does not accept a message about "/sprites/0/size/0".
    const char* place;    // the JSON pointer the message must name
    const char* problem;  // and a piece of its explanation
};

// Each sheet has one mistake, and the place is the deepest value that can be blamed: of [8.5, 8]
// it is element 0, and a missing field is named by the path it would have had. A syntax error has
// no such path and is put at the root. A colour left unset is blamed on the style that uses it,
// with the sprite's name in the explanation. Borders of 4 and 4 use up a width of 8, and a
// gradient stop at 0.2 may not follow one at 0.5.
const BadSheet BAD_SHEETS[] = {
    {"syntax error", R"({ "sprites": [ )", ": /: ", "line"},
    {"size missing", R"({ "sprites": [ { "name": "a", "shapes": [ { "type": "circle", "radius": 2, "fill": "red" } ] } ] })",
     ": /sprites/0/size: ", "missing"},
    {"size not whole", R"({ "sprites": [ { "name": "a", "size": [8.5, 8], "shapes": [] } ] })", ": /sprites/0/size/0: ",
     "whole number"},
    {"unknown colour", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "fill": "teal" } ] } ] })",
     ": /sprites/0/shapes/0/fill: ", "no colour named \"teal\""},
    {"channel above one", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "fill": [2, 0, 0] } ] } ] })",
     ": /sprites/0/shapes/0/fill/0: ", "from 0"},
    {"misspelt field", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "radios": 2, "fill": "red" } ] } ] })",
     ": /sprites/0/shapes/0/radios: ", "unknown field"},
    {"unknown shape", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "star", "fill": "red" } ] } ] })",
     ": /sprites/0/shapes/0/type: ", "unknown value"},
    {"draws nothing", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect" } ] } ] })",
     ": /sprites/0/shapes/0: ", "draws nothing"},
    {"stroke without width", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "stroke": "red" } ] } ] })",
     ": /sprites/0/shapes/0/strokeWidth: ", "width above 0"},
    {"arc in a path", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "path", "d": "M 0 0 A 1 1 0 0 1 4 4", "fill": "red" } ] } ] })",
     ": /sprites/0/shapes/0/d: ", "unsupported path command 'A'"},
    {"nested group mistake", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "group", "shapes": [ { "type": "circle", "fill": "red" } ] } ] } ] })",
     ": /sprites/0/shapes/0/shapes/0/radius: ", "missing"},
    {"borders leave no middle", R"({ "sprites": [ { "name": "a", "size": [8, 8], "border": [4, 0, 4, 0], "shapes": [ { "type": "rect", "fill": "red" } ] } ] })",
     ": /sprites/0/border: ", "no middle"},
    {"unknown style", R"({ "sprites": [ { "name": "a", "style": "tile" } ] })", ": /sprites/0/style: ", "no style named"},
    {"style colour not set", R"({ "styles": { "tile": { "size": [8, 8], "shapes": [ { "type": "rect", "fill": "$fill" } ] } },
          "sprites": [ { "name": "a", "style": "tile" } ] })",
     ": /styles/tile/shapes/0/fill: ", "\"$fill\" is not set by sprite \"a\""},
    {"variable given by a variable", R"({ "sprites": [ { "name": "a", "size": [8, 8], "set": { "fill": "$other" },
          "shapes": [ { "type": "rect", "fill": "$fill" } ] } ] })",
     ": /sprites/0/set/fill: ", "cannot be used here"},
    {"same name twice", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "fill": "red" } ] },
                                         { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "fill": "red" } ] } ] })",
     ": /sprites/1/name: ", "already described at"},
    {"use of an unknown drawing", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "use", "sprite": "egg" } ] } ] })",
     ": /sprites/0/shapes/0/sprite: ", "no sprite named \"egg\" in the libraries"},
    {"shadow without colour", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "group", "shadow": { "blur": 2 },
          "shapes": [ { "type": "rect", "fill": "red" } ] } ] } ] })",
     ": /sprites/0/shapes/0/shadow/color: ", "missing"},
    {"falling gradient stops", R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect",
          "fill": { "linear": [0, 0, 8, 0], "stops": [[0.5, "red"], [0.2, "red"]] } } ] } ] })",
     ": /sprites/0/shapes/0/fill/stops/1/0: ", "must not fall"},
};

TEST(AtlasGenDescriptionTest, AMistakeNamesTheFileAndThePlace) {
    const DescriptionFolder descriptions;
    const std::string file = (descriptions.folder.GetPath() / "sheet.json").string();
    for (const BadSheet& bad : BAD_SHEETS) {
        const std::string message = ErrorOf(descriptions, bad.sheet);
        // With 0 as its second argument rfind tries only the first position, so this asks whether
        // the message starts with the file and the place.
        EXPECT_EQ(message.rfind(file + bad.place, 0), 0u) << bad.what << ": " << message;
        EXPECT_NE(message.find(bad.problem), std::string::npos) << bad.what << ": " << message;
    }
}

TEST(AtlasGenDescriptionTest, ManifestMistakesNameTheManifestOrTheSecondSprite) {
    const DescriptionFolder descriptions;
    // absent.json is never written, so the mistake belongs to the manifest's entry and not to a
    // sheet.
    const std::filesystem::path manifest = descriptions.Manifest({"absent.json"});
    EXPECT_THROW(
        {
            try {
                DescriptionParser::ReadManifest(manifest);
            } catch (const DescriptionError& error) {
                EXPECT_EQ(std::string(error.what()).rfind(manifest.string() + ": /atlases/0/sheets/0: ", 0), 0u)
                    << error.what();
                // Passes the same exception on after its text was checked, so that EXPECT_THROW
                // can see its type.
                throw;
            }
        },
        DescriptionError);

    // A name given by two sheets of one atlas is refused at the second.
    const std::string sprite = R"({ "sprites": [ { "name": "a", "size": [8, 8], "shapes": [ { "type": "rect", "fill": "red" } ] } ] })";
    descriptions.folder.Write("one.json", sprite);
    descriptions.folder.Write("two.json", sprite);
    try {
        DescriptionParser::ReadManifest(descriptions.Manifest({"one.json", "two.json"}));
        // Without this line a manifest that is accepted would skip the catch block and the test
        // would pass having checked nothing.
        ADD_FAILURE() << "the second \"a\" was taken";
    } catch (const DescriptionError& error) {
        const std::string message = error.what();
        // The message must name two.json, though its sprite is the first one there: each sheet is
        // correct alone and the clash appears only when the second joins the atlas.
        EXPECT_EQ(message.rfind((descriptions.folder.GetPath() / "two.json").string() + ": /sprites/0/name: ", 0), 0u)
            << message;
        EXPECT_NE(message.find("already in atlas_test"), std::string::npos) << message;
    }
}

TEST(AtlasGenDescriptionTest, StyleGivesSizeBorderAndShapesAndTheSpriteItsColours) {
    const DescriptionFolder descriptions;
    // Sprite "a" takes everything from the style except the colour, which replaces "$fill". Sprite
    // "b" also gives a size and a shape of its own, to show which parts override the style and
    // which are added to it.
    const auto atlases = descriptions.Read(R"({
        "styles": { "tile": { "size": [20, 10], "border": [4, 3, 4, 2],
                              "shapes": [ { "type": "rect", "radius": 2, "fill": "$fill" } ] } },
        "sprites": [ { "name": "a", "style": "tile", "set": { "fill": "#ff000080" } },
                     { "name": "b", "style": "tile", "size": [30, 10], "set": { "fill": "red" },
                       "shapes": [ { "type": "circle", "radius": 2, "fill": "red" } ] } ] })");
    ASSERT_EQ(atlases.size(), 1u);
    const auto& sprites = atlases[0].sprites;
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].width, 20);
    EXPECT_EQ(sprites[0].border, (std::array<int, 4>{4, 3, 4, 2}));
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sprites[0].shapes[0].fill.color.a, 128 / 255.0, 1e-9);
    EXPECT_EQ(sprites[1].width, 30);                 // its own size wins
    EXPECT_EQ(sprites[1].shapes.size(), 2u);         // the style's shapes, then its own
    EXPECT_EQ(sprites[1].shapes[0].rect[2], 30.0);   // a rect without "rect" covers the sprite
    EXPECT_EQ(sprites[1].shapes[1].kind, Shape::Kind::Circle);
}

TEST(AtlasGenPathTest, RelativeAndShortCommandsBecomeAbsoluteSteps) {
    // The first five steps trace a square: a move to (10,10), lines to (15,10), (15,15) and
    // (10,15), then the close. The second M begins another outline, and Q and T each become one
    // cubic, which makes eight steps.
    const std::vector<PathStep> steps = SvgPathParser::Parse("m 10,10 5 0 v 5 h -5 z M 0 0 Q 4 0 4 4 T 8 8");
    using Op = PathStep::Op;
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[1].op, Op::Line);  // the pair after a move is a line
    EXPECT_EQ((std::array<double, 2>{steps[1].p[0], steps[1].p[1]}), (std::array<double, 2>{15, 10}));
    EXPECT_EQ((std::array<double, 2>{steps[2].p[0], steps[2].p[1]}), (std::array<double, 2>{15, 15}));
    EXPECT_EQ((std::array<double, 2>{steps[3].p[0], steps[3].p[1]}), (std::array<double, 2>{10, 15}));
    EXPECT_EQ(steps[4].op, Op::Close);
    // Q from (0,0) over (4,0) to (4,4): the cubic's controls lie 2/3 of the way to the control point.
    EXPECT_EQ(steps[6].op, Op::Cubic);
    // A cubic keeps its numbers as first control, second control and end point. The first
    // control's x is 0 + 2/3 * 4 = 8/3, and the second control's y is 4 + 2/3 * (0 - 4) = 4/3.
    EXPECT_NEAR(steps[6].p[0], 8.0 / 3, 1e-9);
    EXPECT_NEAR(steps[6].p[3], 4.0 / 3, 1e-9);
    // T mirrors the last control point: (4,8), so the first control is (4 + 2/3*0, 4 + 2/3*4).
    EXPECT_NEAR(steps[7].p[0], 4, 1e-9);
    EXPECT_NEAR(steps[7].p[1], 4 + 8.0 / 3, 1e-9);
    // Element 4 is the x of the end point, so T ends where it was told to, at 8.
    EXPECT_EQ(steps[7].p[4], 8);

    // In turn: no path at all, numbers before any command, half a coordinate pair, a letter where
    // a number belongs, and numbers after Z, which takes none. The parser throws a plain
    // invalid_argument, as it knows nothing of files or places.
    for (const char* bad : {"", "10 10", "M 1", "M 0 0 L 1 x", "M 0 0 Z 4 4"})
        EXPECT_THROW(SvgPathParser::Parse(bad), std::invalid_argument) << bad;
}

// Builds a description without the parser, so the drawing and building tests do not depend on
// JSON. Border and pivot keep their defaults, and a test that puts several sprites into one atlas
// has to give each its own name.
SpriteDescription Sprite(int width, int height, std::vector<Shape> shapes) {
    SpriteDescription sprite;
    sprite.name = "s";
    sprite.width = width;
    sprite.height = height;
    sprite.shapes = std::move(shapes);
    return sprite;
}

// The rectangle is x, y, width and height, in pixels of the sprite.
Shape FilledRect(Rgba color, std::array<double, 4> rect = {0, 0, 0, 0}) {
    Shape shape;
    shape.kind = Shape::Kind::Rect;
    shape.rect = rect;
    shape.fill.kind = Paint::Kind::Solid;
    shape.fill.color = color;
    return shape;
}

// Red, green, blue and alpha as ints, so that a failed comparison prints numbers and not
// characters.
std::array<int, 4> PixelOf(const RgbaImage& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(AtlasGenRenderTest, PixelsHaveStraightAlphaAndClearOnesTakeTheirNeighboursColour) {
    // Half-transparent red over the left half only.
    const RgbaImage image = SpriteRenderer::Render(Sprite(16, 8, {FilledRect({1, 0, 0, 0.5}, {0, 0, 8, 8})}));
    EXPECT_EQ(PixelOf(image, 2, 2), (std::array<int, 4>{255, 0, 0, 128}));  // not premultiplied
    EXPECT_EQ(PixelOf(image, 9, 2), (std::array<int, 4>{255, 0, 0, 0}));    // clear, but red
    EXPECT_EQ(PixelOf(image, 15, 2)[3], 0);
}

TEST(AtlasGenRenderTest, RectStrokeStaysInsideAndEraseCutsAHole) {
    Shape ring = FilledRect({0, 0, 1, 1}, {0, 0, 20, 20});
    // Clears the fill that FilledRect made, leaving only the stroke to draw.
    ring.fill = {};
    ring.stroke.kind = Paint::Kind::Solid;
    ring.stroke.color = {0, 0, 1, 1};
    // A stroke laid inside the edge covers columns 0 and 1 and leaves column 2 clear. Centred on
    // the edge, half of it would fall outside the sprite and column 1 would be empty.
    ring.strokeWidth = 2;
    const RgbaImage stroked = SpriteRenderer::Render(Sprite(20, 20, {ring}));
    EXPECT_EQ(PixelOf(stroked, 0, 10)[3], 255);  // the outermost column is covered in full
    EXPECT_EQ(PixelOf(stroked, 1, 10)[3], 255);
    EXPECT_EQ(PixelOf(stroked, 2, 10)[3], 0);
    EXPECT_EQ(PixelOf(stroked, 10, 10)[3], 0);

    // The hole comes after the green square in the list, since an erasing shape can only cut what
    // is already drawn. Its colour is left unset because only its coverage matters. The circle
    // reaches 5 pixels from (10,10), so the corner at (1,1) keeps its green.
    Shape hole;
    hole.kind = Shape::Kind::Circle;
    hole.center = {10, 10};
    hole.radius = 5;
    hole.fill.kind = Paint::Kind::Solid;
    hole.erase = true;
    const RgbaImage cut = SpriteRenderer::Render(Sprite(20, 20, {FilledRect({0, 1, 0, 1}, {0, 0, 20, 20}), hole}));
    EXPECT_EQ(PixelOf(cut, 10, 10)[3], 0);
    EXPECT_EQ(PixelOf(cut, 1, 1), (std::array<int, 4>{0, 255, 0, 255}));
}

// A ring (a red disc with a hole) in a library, placed by "use" on a green
// sprite: scaled into its rectangle, mirrored, shadowed, and cutting its
// hole in itself only, never in what lies below it.
TEST(AtlasGenRenderTest, UsePlacesALibraryDrawingWhoseCutsStayInsideIt) {
    DescriptionFolder descriptions;
    // The erasing circle sits in a group with the disc, which is what limits its cut to the disc.
    // The blue square in one corner makes the drawing lopsided, so a mirrored copy can be told
    // from a plain one.
    descriptions.folder.Write("library.json", R"({ "sprites": [ { "name": "ring", "size": [10, 10], "shapes": [
        { "type": "group", "shapes": [ { "type": "circle", "radius": 4, "fill": "red" },
                                       { "type": "circle", "radius": 2, "fill": "red", "erase": true } ] },
        { "type": "rect", "rect": [0, 0, 3, 3], "fill": [0, 0, 1] } ] } ] })");
    // Three placements of the 10 by 10 drawing: doubled, doubled and mirrored, and at its own size
    // with a shadow. The green rectangle lies below them all, so any cut that goes too deep would
    // show as a clear pixel.
    descriptions.folder.Write("sheet.json", R"({ "sprites": [ { "name": "a", "size": [80, 40], "shapes": [
        { "type": "rect", "fill": [0, 1, 0] },
        { "type": "use", "sprite": "ring", "rect": [0, 0, 20, 20] },
        { "type": "use", "sprite": "ring", "rect": [20, 0, 20, 20], "mirror": true },
        { "type": "use", "sprite": "ring", "rect": [40, 0, 10, 10], "shadow": { "offset": [0, 20], "color": [1, 1, 1] } },
        { "type": "circle", "center": [65, 30], "radius": [10, 3], "fill": [0, 0, 0] } ] } ] })");
    // Written by hand, as the helper's manifest has no entry for libraries.
    const std::filesystem::path manifest = descriptions.folder.Write(
        "atlases.json", R"({ "palette": "palette.json", "libraries": ["library.json"],
                            "atlases": [ { "name": "atlas_test", "sheets": ["sheet.json"] } ] })");
    const RgbaImage image = SpriteRenderer::Render(DescriptionParser::ReadManifest(manifest)[0].sprites[0]);
    const std::array<int, 4> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
        black{0, 0, 0, 255};
    // Doubled, the ring is centred on (10,10) with its disc reaching 8 pixels out and its hole 4.
    // Row 4 is about 6 above the centre and so falls on the red band.
    EXPECT_EQ(PixelOf(image, 10, 4), red);     // the ring, twice its size
    EXPECT_EQ(PixelOf(image, 10, 10), green);  // its hole shows the sprite below
    EXPECT_EQ(PixelOf(image, 2, 2), blue);     // its corner mark, top left
    // The mark is 3 wide, 6 when doubled. Mirrored within columns 20 to 39 it covers 34 to 39, and
    // so column 22, where an unmirrored mark would be, has to stay green.
    EXPECT_EQ(PixelOf(image, 37, 2), blue);    // mirrored: top right
    EXPECT_EQ(PixelOf(image, 22, 2), green);
    // The third ring has its centre at (45,5), so its shadow is centred on (45,25). Row 22 is
    // between the hole's radius of 2 and the disc's of 4, and row 25 is inside the hole.
    EXPECT_EQ(PixelOf(image, 45, 22), white);  // the shadow of the ring, 20 below
    EXPECT_EQ(PixelOf(image, 45, 25), green);  // with the ring's hole
    // With radii 10 and 3 around (65,30), a point 8 to the right is inside and one 5 below is
    // outside. With the radii swapped both checks would fail.
    EXPECT_EQ(PixelOf(image, 73, 30), black);  // an ellipse, wide
    EXPECT_EQ(PixelOf(image, 65, 35), green);  // and low
}

// The comparisons are strict, so rectangles that only touch do not overlap: one at x 0 with width
// 64 and another at x 64 give 64 < 64, which is false.
bool Overlap(const SkylinePacker::Placement& a, const SkylinePacker::Size& sa, const SkylinePacker::Placement& b,
             const SkylinePacker::Size& sb) {
    return a.x < b.x + sb.width && b.x < a.x + sa.width && a.y < b.y + sb.height && b.y < a.y + sa.height;
}

TEST(AtlasGenPackTest, RectanglesLieInsideThePageWithoutOverlapping) {
    // A single rectangle, four equal ones, a mixed set led by one much larger than the rest, and
    // long thin ones in both directions, which are the hardest to fit together.
    const std::vector<std::vector<SkylinePacker::Size>> cases = {
        {{10, 10}},
        {{64, 64}, {64, 64}, {64, 64}, {64, 64}},
        {{516, 516}, {260, 260}, {244, 154}, {92, 92}, {92, 92}, {132, 108}, {28, 28}, {100, 100}, {116, 84}},
        {{300, 20}, {20, 300}, {150, 150}, {7, 13}, {13, 7}, {1, 1}, {250, 40}, {40, 250}},
    };
    for (const auto& sizes : cases) {
        // The second argument is the longest side the page may have. The places come back in the
        // order of the sizes, so index i means the same rectangle in both lists.
        const auto packed = SkylinePacker::Pack(sizes, 2048);
        ASSERT_TRUE(packed.has_value());
        const auto [page, places] = *packed;
        // Cropped: the right and bottom edges each touch a rectangle.
        int right = 0, bottom = 0;
        for (size_t i = 0; i < sizes.size(); ++i) {
            right = std::max(right, places[i].x + sizes[i].width);
            bottom = std::max(bottom, places[i].y + sizes[i].height);
        }
        EXPECT_EQ(page.width, right);
        EXPECT_EQ(page.height, bottom);
        for (size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_GE(places[i].x, 0);
            EXPECT_GE(places[i].y, 0);
            EXPECT_LE(places[i].x + sizes[i].width, page.width);
            EXPECT_LE(places[i].y + sizes[i].height, page.height);
            // Stops below i, so each pair is compared once and no rectangle is compared with
            // itself.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(places[i], sizes[i], places[j], sizes[j])) << i << " and " << j;
        }
    }
    // Equal squares fill the smallest page that holds them exactly.
    const std::vector<SkylinePacker::Size> sixteen(16, {64, 64});
    const auto tight = SkylinePacker::Pack(sixteen, 2048);
    ASSERT_TRUE(tight.has_value());
    EXPECT_EQ(tight->page.width, 256);
    EXPECT_EQ(tight->page.height, 256);

    // Side by side or stacked, two squares of 100 need 200 pixels, and a width of 200 is too much
    // by itself. A set that does not fit gives an empty result, not an exception.
    EXPECT_FALSE(SkylinePacker::Pack({{100, 100}, {100, 100}}, 128).has_value());
    EXPECT_FALSE(SkylinePacker::Pack({{200, 10}}, 128).has_value());
}

TEST(AtlasGenBuildTest, EdgesAreExtrudedIntoThePaddingAndTheIndexReadsBack) {
    AtlasDescription description;
    description.name = "atlas_test";
    // Every sprite here is filled with one solid colour from edge to edge, which the padding check
    // further down depends on.
    SpriteDescription red = Sprite(8, 6, {FilledRect({1, 0, 0, 1}, {0, 0, 8, 6})});
    red.name = "red";
    // The order is left, bottom, right, top, as the checks at the end read it back. Left and top
    // are both 2, and bottom and right differ from them and from each other.
    red.border = std::array<int, 4>{2, 1, 3, 2};
    SpriteDescription blue = Sprite(5, 9, {FilledRect({0, 0, 1, 1}, {0, 0, 5, 9})});
    blue.name = "blue";
    blue.pivot = std::array<double, 2>{0.5, 0};
    // A full copy, border included. Only the name is changed, and the name must not keep two
    // sprites from sharing a place.
    SpriteDescription redTwin = red;  // drawn alike: one place for both
    redTwin.name = "red_twin";
    // Shows that equal pixels are not enough: the border has to agree as well before a place is
    // shared.
    SpriteDescription redUnsliced = red;  // same pixels, no border: a place of its own
    redUnsliced.name = "red_unsliced";
    redUnsliced.border.reset();
    // The built atlas keeps this order, so below index 0 is red, 2 its twin and 3 the one without
    // a border.
    description.sprites = {red, blue, redTwin, redUnsliced};

    const AtlasBuilder::Atlas atlas = AtlasBuilder::Build(description);
    EXPECT_EQ(atlas.sprites[2].x, atlas.sprites[0].x);
    EXPECT_EQ(atlas.sprites[2].y, atlas.sprites[0].y);
    // Two places differ as soon as one coordinate does, so the test refuses only the case where
    // both are equal.
    EXPECT_FALSE(atlas.sprites[3].x == atlas.sprites[0].x && atlas.sprites[3].y == atlas.sprites[0].y);
    for (const AtlasBuilder::PlacedSprite& sprite : atlas.sprites) {
        // With one colour throughout, the top left pixel stands for every edge. The loops below
        // can then cover sprite and ring together, and a neighbour placed too close would show as
        // a wrong colour.
        const auto edge = PixelOf(atlas.page, sprite.x, sprite.y);
        // Every pixel of the padding ring around the sprite repeats its edge colour.
        for (int y = sprite.y - AtlasBuilder::PADDING; y < sprite.y + sprite.description.height + AtlasBuilder::PADDING; ++y)
            for (int x = sprite.x - AtlasBuilder::PADDING; x < sprite.x + sprite.description.width + AtlasBuilder::PADDING; ++x)
                ASSERT_EQ(PixelOf(atlas.page, x, y), edge) << sprite.description.name << " at " << x << "," << y;
    }

    // The game's own reader takes the index as written.
    auto page = std::make_shared<Engine::Texture>();
    page->width = atlas.page.Width();
    page->height = atlas.page.Height();
    std::string loadedPath;
    const auto parsed = Engine::SpriteAtlas::Parse(
        AtlasBuilder::IndexJson(atlas, "atlas_test.png"), "Assets/Game/GameRes/Atlas/atlas_test.spriteatlas",
        [&](const std::string& path) {
            // Keeps the path the reader asks for. The index names only "atlas_test.png", and the
            // expected result has it in the index's own folder.
            loadedPath = path;
            return page;
        });
    EXPECT_EQ(loadedPath, "Assets/Game/GameRes/Atlas/atlas_test.png");
    // All four names are listed although there are only three places on the page; the twin has an
    // entry of its own with the same rectangle.
    ASSERT_EQ(parsed->GetSpriteCount(), 4u);
    EXPECT_EQ(parsed->GetSprite("red_twin")->rect, parsed->GetSprite("red")->rect);
    const Engine::SpritePtr readRed = parsed->GetSprite("red");
    // The rectangle is the sprite's own 8 by 6 pixels at its place on the page, without the
    // padding round it.
    EXPECT_EQ(readRed->rect, (Engine::Rect{float(atlas.sprites[0].x), float(atlas.sprites[0].y), 8, 6}));
    EXPECT_EQ(readRed->borderLeft, 2);
    EXPECT_EQ(readRed->borderBottom, 1);
    EXPECT_EQ(readRed->borderRight, 3);
    EXPECT_EQ(readRed->borderTop, 2);
    // One half and zero are exact in binary, so the pivot survives the way through JSON and float
    // and can be compared without a tolerance.
    EXPECT_EQ(parsed->GetSprite("blue")->pivot, (Engine::Vec2{0.5f, 0}));
    // Blue was given no border, so the index must not make one up for it.
    EXPECT_FALSE(parsed->GetSprite("blue")->HasBorder());
}

}  // namespace
}  // namespace AtlasGen
