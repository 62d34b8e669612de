/*
 * Builds small canvas scenes in memory, draws them into pictures and checks single pixels or
 * regions of ink, so rectangles, sprites, text, captures and pixel-to-object lookup are tested by
 * what ends up on the picture. A scene test adds boxes under the fixture's root, adjusts the
 * returned components, then calls Draw, which reads the scene as it stands at that moment. At()
 * takes canvas units with the origin in the centre and y up, while ColorAt() and FindInk() take
 * picture pixels with y down: on the 1080 x 1920 picture, canvas (x, y) is pixel (540 + x, 960 -
 * y).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ImageDecoder.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/RenderDevice.h"
#include "engine/Renderer.h"
#include "engine/ScreenViewport.h"
#include "engine/SeamDetector.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/sdl/RenderFixture.h"
#include "support/TempDir.h"

namespace {

using namespace RenderTest;
using Engine::Image;
using Engine::Sprite;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Texture;

// A texture of w x h pixels painted by fn(x, y).
template <typename Fn>
std::shared_ptr<Texture> Paint(int w, int h, Fn fn) {
    // Rows are stored from the top down, four bytes a pixel in the order r, g, b, a. fn must
    // return channels within 0..1, as the cast to a byte does not clamp; fractions are cut off, so
    // 0.5 becomes 127.
    auto texture = std::make_shared<Texture>();
    texture->name = "test";
    texture->width = w;
    texture->height = h;
    // Widening w first makes the whole product size_t, so a large texture cannot overflow int. The
    // offset of a pixel below is computed the same way.
    texture->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = fn(x, y);
            uint8_t* p = &texture->rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            p[3] = static_cast<uint8_t>(c.a * 255);
        }
    }
    return texture;
}

// Wraps a region of a texture, in texture pixels, as a sprite. One border width serves all four
// sides, and the default of 0 leaves nothing to slice. The texture is shared, so several sprites
// can be cut from one and keep it alive.
Engine::SpritePtr Cut(std::shared_ptr<Texture> texture, Engine::Rect rect, float border = 0) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "sprite";
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop = border;
    return sprite;
}

// Where pixels differ clearly from the background within a region.
struct Ink {
    // The bounds start inverted, so the first pixel found sets all four. right and bottom are
    // inclusive. With no ink at all count stays 0 and the bounds mean nothing, so check count
    // before relying on them.
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    float CentreX() const { return (left + right) / 2.0f; }
};

// Scans the half-open region x0..x1, y0..y1 in picture pixels; it does no clipping, so the region
// must lie inside the picture.
Ink FindInk(const Texture& picture, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The wide tolerance leaves out the faintest antialiased edge pixels, so the bounds
            // follow the solid part of the strokes.
            if (Near(ColorAt(picture, x, y), kBackground, 0.25f)) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// Adds a text helper to the render fixture. The root used is the one current at the call, so a
// test that clears the scene has to assign a new root before adding text.
class RenderSceneTest : public RenderFixture {
protected:
    // The text is red so that it stands out from the background in FindInk. The component is
    // returned so that a test can still change alignment, weight or outline before it draws.
    Text* AddText(const char* name, Vec2 centre, Vec2 size, const std::string& content, float fontSize = 80) {
        auto* text = Box(root, name, centre, size)->AddComponent<Text>();
        text->text = content;
        text->fontSize = fontSize;
        text->color = kRed;
        return text;
    }
};

TEST_F(RenderSceneTest, SolidRectanglesShowTheirColoursOverTheBackground) {
    SolidBox(root, "red", {-200, 300}, {200, 200}, kRed);
    SolidBox(root, "blue", {200, -300}, {100, 100}, kBlue);
    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    EXPECT_TRUE(ColorNear(At(*picture, {-200, 300}), kRed));
    // The box reaches 100 units from its centre, so 97 is three units inside the edge and 103
    // below is three units outside. The gap keeps the samples clear of edge blending.
    EXPECT_TRUE(ColorNear(At(*picture, {-200 + 97, 300 - 97}), kRed)) << "just inside a corner";
    EXPECT_TRUE(ColorNear(At(*picture, {-200 + 103, 300}), kBackground)) << "just outside the right edge";
    EXPECT_TRUE(ColorNear(At(*picture, {200, -300}), kBlue));
    EXPECT_TRUE(ColorNear(At(*picture, {0, 0}), kBackground));
}

TEST_F(RenderSceneTest, EachGraphicBlendsWithItsOwnAlphaOnly) {
    SolidBox(root, "white", {-300, 0}, {300, 300}, kWhite);
    SolidBox(root, "halfBlack", {-300, 0}, {100, 100}, {0, 0, 0, 0.5f});
    // The parent spans x 50..450 and its child x 200..300, so x = 400 samples the parent alone and
    // x = 250 the child.
    Image* faint = SolidBox(root, "faintParent", {250, 0}, {400, 400}, {1, 1, 1, 0.25f});
    SolidBox(faint->GetGameObject(), "opaqueChild", {0, 0}, {100, 100}, kBlue);
    SolidBox(root, "invisible", {0, 600}, {200, 200}, {1, 0, 0, 0});

    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    // Half-transparent black over opaque white gives 0.5 * 0 + 0.5 * 1 = 0.5.
    EXPECT_TRUE(ColorNear(At(*picture, {-300, 0}), {0.5f, 0.5f, 0.5f, 1}));
    // With a background of about 0.2 a channel, 0.25 * 1 + 0.75 * 0.2 = 0.4.
    EXPECT_TRUE(ColorNear(At(*picture, {400, 0}), {0.4f, 0.4f, 0.4f, 1})) << "a quarter white over the background";
    EXPECT_TRUE(ColorNear(At(*picture, {250, 0}), kBlue)) << "the parent's alpha does not fade its child";
    EXPECT_TRUE(ColorNear(At(*picture, {0, 600}), kBackground));
}

TEST_F(RenderSceneTest, InactiveObjectsAndEverythingBelowThemAreNotDrawn) {
    SolidBox(root, "hidden", {-300, 0}, {200, 200}, kRed)->GetGameObject()->SetActive(false);
    Image* parent = SolidBox(root, "hiddenParent", {300, 0}, {200, 200}, kGreen);
    // Placed relative to its parent, so it would show at (300, 300). It is active itself and only
    // its parent is switched off, which is the inherited case.
    SolidBox(parent->GetGameObject(), "child", {0, 300}, {100, 100}, kBlue);
    parent->GetGameObject()->SetActive(false);
    // A whole canvas root can be hidden as well: this one is a second root beside the fixture's,
    // with its own box.
    GameObject* hiddenRoot = MakeCanvasRoot("HiddenRoot");
    SolidBox(hiddenRoot, "onHiddenRoot", {0, -500}, {200, 200}, kWhite);
    hiddenRoot->SetActive(false);

    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    // These are the centres of the four boxes, so any one of them drawn by mistake would replace
    // the background at its point.
    for (Vec2 point : {Vec2{-300, 0}, Vec2{300, 0}, Vec2{300, 300}, Vec2{0, -500}})
        EXPECT_TRUE(ColorNear(At(*picture, point), kBackground)) << point.x << ", " << point.y;
}

TEST_F(RenderSceneTest, DrawOrderFollowsTheHierarchy) {
    // The red box covers -200..200 both ways, its blue child x -175..-25 and the green box x
    // 0..200, y -100..100. The sample points are picked where the boxes in question overlap, and
    // (0, -150) where red lies alone.
    Image* first = SolidBox(root, "first", {0, 0}, {400, 400}, kRed);
    SolidBox(first->GetGameObject(), "firstChild", {-100, 0}, {150, 150}, kBlue);
    SolidBox(root, "second", {100, 0}, {200, 200}, kGreen);
    GameObject* upper = MakeCanvasRoot("UpperRoot");
    SolidBox(upper, "onUpperRoot", {0, 150}, {60, 60}, kWhite);

    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ColorNear(At(*picture, {-150, 0}), kBlue)) << "a child covers its parent";
    EXPECT_TRUE(ColorNear(At(*picture, {10, 0}), kGreen)) << "a later sibling covers the earlier one and its children";
    EXPECT_TRUE(ColorNear(At(*picture, {0, 150}), kWhite)) << "a later root covers an earlier one";
    EXPECT_TRUE(ColorNear(At(*picture, {0, -150}), kRed));

    // Only the sibling order changes between the two pictures, so the colour change at (10, 0)
    // from green to red comes from the order alone.
    first->GetGameObject()->SetAsLastSibling();
    picture = Draw();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ColorNear(At(*picture, {10, 0}), kRed)) << "moved to the top, the first box covers the second";
}

TEST_F(RenderSceneTest, SpriteShowsItsAtlasRegionTintedRotatedAndScaled) {
    // Left half: four quadrants; right half (not in the sprite): black.
    auto texture = Paint(8, 4, [](int x, int y) {
        if (x >= 4) return Color::Black();
        if (y < 2) return x < 2 ? kRed : kGreen;
        return x < 2 ? kBlue : kWhite;
    });
    // One drawing of the sprite and one point to sample; what names the case in a failure message.
    struct Case {
        const char* what;
        float rotation;
        float scale;
        Color tint;
        Vec2 point;
        Color expected;
    };
    // The box is 400 wide, so points 100 units off the centre fall mid-quadrant. A positive
    // rotation turns counterclockwise: 90 degrees takes (-100, 100) to (-100, -100), which is why
    // red is then found at the lower left. At scale 0.5 the box reaches only 100 units out, so
    // (150, 150) is background and (50, 50) still green. A tint multiplies the texture colour, so
    // white shows the tint itself.
    const Case cases[] = {
        {"upper left", 0, 1, kWhite, {-100, 100}, kRed},
        {"upper right", 0, 1, kWhite, {100, 100}, kGreen},
        {"lower left", 0, 1, kWhite, {-100, -100}, kBlue},
        {"lower right", 0, 1, kWhite, {100, -100}, kWhite},
        {"tinted", 0, 1, {0.5f, 1, 0.5f, 1}, {100, -100}, {0.5f, 1, 0.5f, 1}},
        {"a quarter turn moves upper left down", 90, 1, kWhite, {-100, -100}, kRed},
        {"a quarter turn moves upper right left", 90, 1, kWhite, {-100, 100}, kGreen},
        {"half size covers less", 0, 0.5f, kWhite, {150, 150}, kBackground},
        {"half size keeps the quadrants", 0, 0.5f, kWhite, {50, 50}, kGreen},
    };
    // Holds a reference to the first handle for the whole loop, so that handle stays alive and a
    // later one cannot compare equal merely by reusing its address.
    std::shared_ptr<void> uploaded;
    for (const Case& c : cases) {
        Engine::Scene::Current().Clear();
        // Clearing the scene takes the old canvas root with it, so root is assigned afresh before
        // anything is added. The texture lives outside the scene and keeps its uploaded handle
        // from case to case.
        root = MakeCanvasRoot("UIRoot");
        Image* image = SolidBox(root, "sprite", {0, 0}, {400, 400}, c.tint);
        // The region takes the left half of the texture. Black showing up anywhere would mean that
        // the sampling runs past the sprite's own rectangle.
        image->sprite = Cut(texture, {0, 0, 4, 4});
        image->GetGameObject()->Rect().rotation = c.rotation;
        image->GetGameObject()->Rect().localScale = {c.scale, c.scale, 1};
        auto picture = Draw();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(ColorNear(At(*picture, c.point), c.expected)) << c.what;
        // The handle is filled in by drawing, so it can be checked only after Draw.
        ASSERT_NE(texture->backendHandle, nullptr);
        if (uploaded == nullptr) uploaded = texture->backendHandle;
        EXPECT_EQ(texture->backendHandle, uploaded) << "the texture is uploaded once";
    }
}

TEST_F(RenderSceneTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    // A red ring 8 pixels wide around a green middle.
    auto texture = Paint(32, 32, [](int x, int y) {
        const bool ring = x < 8 || y < 8 || x >= 24 || y >= 24;
        return ring ? kRed : kGreen;
    });
    // The box spans x -450..-50 and y -100..100. Sliced, its 8 pixel border stays 8 units, so 4
    // units in is red and 12 units in is green.
    Image* sliced = SolidBox(root, "sliced", {-250, 0}, {400, 200}, kWhite);
    sliced->sprite = Cut(texture, {0, 0, 32, 32}, 8);
    sliced->type = Image::Type::Sliced;
    // The same sprite and size without slicing, as a contrast. Its 32 pixels are stretched to 400
    // units, 12.5 times, so the left border is 100 units wide and the point 12 units in from x =
    // 50 is still red.
    Image* simple = SolidBox(root, "simple", {250, 0}, {400, 200}, kWhite);
    simple->sprite = sliced->sprite;

    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ColorNear(At(*picture, {-450 + 4, 0}), kRed)) << "inside the left border";
    EXPECT_TRUE(ColorNear(At(*picture, {-450 + 12, 0}), kGreen)) << "the border stays 8 units wide";
    EXPECT_TRUE(ColorNear(At(*picture, {-250, 100 - 4}), kRed)) << "inside the top border";
    EXPECT_TRUE(ColorNear(At(*picture, {-250, 100 - 12}), kGreen));
    EXPECT_TRUE(ColorNear(At(*picture, {-250, 0}), kGreen));
    EXPECT_TRUE(ColorNear(At(*picture, {50 + 12, 0}), kRed)) << "a simple image stretches its border too";
}

TEST_F(RenderSceneTest, ASlicedImageDrawnSmallShowsNoSeamBetweenItsCells) {
    // With every texel white, whatever is not white inside the box can only be the background
    // showing between two cells.
    auto texture = Paint(32, 32, [](int, int) { return kWhite; });
    // Steps through some twenty scales because a seam depends on where the cell edges fall between
    // pixels. The 8 unit border is 2.4 pixels at scale 0.30 and about 4 at 0.50, and the
    // fractional centre keeps the edges off whole pixels.
    for (float scale = 0.30f; scale < 0.52f; scale += 0.01f) {
        Image* sliced = SolidBox(root, "sliced", {13.3f, -400.7f}, {250, 120}, kWhite);
        sliced->sprite = Cut(texture, {0, 0, 32, 32}, 8);
        sliced->type = Image::Type::Sliced;
        sliced->GetGameObject()->Rect().localScale = {scale, scale, 1};
        auto picture = Draw();
        ASSERT_NE(picture, nullptr);
        // Half of the scaled box, less two pixels at each end, so the blended outer edge is not
        // taken for a seam. At scale 0.30 this leaves 35.5 units to each side.
        const float halfWidth = 125 * scale - 2, halfHeight = 60 * scale - 2;
        // The horizontal line through the centre crosses the two vertical cell borders, and the
        // vertical line below crosses the two horizontal ones.
        for (float x = 13.3f - halfWidth; x <= 13.3f + halfWidth; x += 1)
            ASSERT_TRUE(ColorNear(At(*picture, {x, -400.7f}), kWhite)) << "scale " << scale << ", x " << x;
        for (float y = -400.7f - halfHeight; y <= -400.7f + halfHeight; y += 1)
            ASSERT_TRUE(ColorNear(At(*picture, {13.3f, y}), kWhite)) << "scale " << scale << ", y " << y;
        // Each pass removes its box before the next, as a larger one left behind a smaller one
        // would hide a gap, and white on white would pass.
        GameObject::Destroy(sliced->GetGameObject());
        Engine::Scene::Current().CollectGarbage();
    }
}

// Every sliced sprite of the game's atlases, drawn stretched on pictures
// of phone sizes from 360 x 640 up, shows no seam line (SeamDetector). A
// sprite with a hairline of its own (an outline inside it) shows that line
// at the reference size already, where nothing is scaled: it is left out.
TEST_F(RenderSceneTest, TheGameSlicedSpritesShowNoSeamAtAnyPictureSize) {
    const Vec2 centre{17.3f, 211.6f};
    // Draws the scene at the given width and looks for a seam within the sprite's box on that
    // picture. The captured centre has to match the one the box is placed at, because the search
    // area is worked out from it rather than read from the scene.
    const auto findSeam = [&](const Engine::Sprite& sprite, Vec2 size, int width) {
        // Integer division: 360 gives 640, while 600 gives 1066 instead of 1066.67.
        const int height = width * 16 / 9;
        auto picture = Draw(width, height);
        const float scale = width / 1080.0f;
        // Canvas to picture: scale, move the origin to the corner and flip y. At width 540 the
        // scale is 0.5, so the centre falls at x = 270 + 8.65 = 278.65 and y = 480 - 105.8 =
        // 374.2.
        const float x = width / 2.0f + centre.x * scale, y = height / 2.0f - centre.y * scale;
        Engine::SeamDetector::Area area;
        // Rounding inwards on all four sides keeps the partly covered edge pixels out. For a box
        // 300 wide at width 540 the edges at 203.65 and 353.65 become 204 and 353.
        area.left = static_cast<int>(std::ceil(x - size.x * scale / 2));
        area.right = static_cast<int>(std::floor(x + size.x * scale / 2));
        area.top = static_cast<int>(std::ceil(y - size.y * scale / 2));
        area.bottom = static_cast<int>(std::floor(y + size.y * scale / 2));
        // Half of the wider border in picture pixels, rounded up, so one value serves both sides
        // of a sprite with unequal borders.
        area.cornerX = static_cast<int>(std::ceil(std::max(sprite.borderLeft, sprite.borderRight) * scale / 2));
        area.cornerY = static_cast<int>(std::ceil(std::max(sprite.borderTop, sprite.borderBottom) * scale / 2));
        return picture != nullptr ? Engine::SeamDetector::Find(*picture, area) : std::nullopt;
    };
    int checked = 0, withLines = 0;
    for (const char* atlasPath : {"Assets/Game/GameRes/Atlas/atlas_common_all.spriteatlas",
                                  "Assets/Game/GameRes/Atlas/atlas_game.spriteatlas",
                                  "Assets/Game/GameRes/Atlas/atlas_events.spriteatlas"}) {
        auto atlas = Engine::AssetStore::Main().Load<Engine::SpriteAtlas>(atlasPath);
        ASSERT_NE(atlas, nullptr) << atlasPath;
        for (const std::string& name : atlas->GetSpriteNames()) {
            Engine::SpritePtr sprite = atlas->GetSprite(name);
            // A sprite without borders has no cells to come apart, so it counts neither as checked
            // nor as left out.
            if (!sprite->HasBorder()) continue;
            // Stretched by different factors in the two directions, with a lower limit for small
            // sprites: 200 x 200 becomes 340 x 260, while 100 x 100 becomes 300 x 150.
            const Vec2 size{std::max(sprite->rect.width * 1.7f, 300.0f), std::max(sprite->rect.height * 1.3f, 150.0f)};
            Image* image = SolidBox(root, "sliced", centre, size, kWhite);
            image->sprite = sprite;
            image->type = Image::Type::Sliced;
            // The reference width is tried first, and its result decides whether the smaller
            // pictures say anything about this sprite.
            if (findSeam(*sprite, size, 1080)) {
                ++withLines;
            } else {
                for (int width : {360, 405, 450, 495, 540, 600, 630, 720, 810, 1000}) {
                    const auto seam = findSeam(*sprite, size, width);
                    // The streamed text is evaluated only when the expectation fails, so
                    // Describe() is never reached on an empty result.
                    EXPECT_FALSE(seam.has_value()) << name << " at width " << width << ": " << seam->Describe();
                }
                ++checked;
            }
            GameObject::Destroy(image->GetGameObject());
            Engine::Scene::Current().CollectGarbage();
        }
    }
    // Keeps the test from passing by leaving sprites out: more than four in five must have been
    // checked. It also fails when no bordered sprite was found, since 0 is not greater than 0.
    EXPECT_GT(checked, 4 * withLines) << "most sliced sprites are flat enough to be checked";
}

TEST_F(RenderSceneTest, FilledImageShowsItsFractionFromTheLeft) {
    // The box runs from x = -200 to 200, so a quarter ends at -100: -150 is filled and -45 is not.
    Image* filled = SolidBox(root, "filled", {0, 300}, {400, 100}, kBlue);
    filled->sprite = Cut(Paint(2, 2, [](int, int) { return kWhite; }), {0, 0, 2, 2});
    filled->type = Image::Type::Filled;
    filled->fillAmount = 0.25f;
    // The same fill on a box given no sprite of its own. Three quarters of 400 is 300, so the edge
    // lies at x = 100, between the two points sampled.
    Image* solid = SolidBox(root, "solidFilled", {0, -300}, {400, 100}, kGreen);
    solid->type = Image::Type::Filled;
    solid->fillAmount = 0.75f;

    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ColorNear(At(*picture, {-150, 300}), kBlue));
    EXPECT_TRUE(ColorNear(At(*picture, {-50 + 5, 300}), kBackground)) << "past a quarter of the width";
    EXPECT_TRUE(ColorNear(At(*picture, {90, -300}), kGreen));
    EXPECT_TRUE(ColorNear(At(*picture, {110, -300}), kBackground)) << "a solid fill stops at three quarters";
}

TEST_F(RenderSceneTest, TextIsDrawnInItsColourAndAlignedInItsRectangle) {
    struct Case {
        TextAnchor alignment;
        int expectLeft;   // -1: the ink starts near the left edge, 1: ends near the right, 0: centred
        int expectAbove;  // 1: in the upper half of the box, -1: the lower, 0: about the middle
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, 1},   {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::LowerRight, 1, -1},
        {TextAnchor::MiddleLeft, -1, 0},  {TextAnchor::UpperRight, 1, 1},
    };
    // The box spans x 140..940 and y 660..1260 on the picture.
    for (const Case& c : cases) {
        Engine::Scene::Current().Clear();
        root = MakeCanvasRoot("UIRoot");
        AddText("label", {0, 0}, {800, 600}, "HELLO")->alignment = c.alignment;
        auto picture = Draw();
        ASSERT_NE(picture, nullptr);
        // The region is 40 pixels wider than the box at each side and 60 higher at top and bottom,
        // so text that spills out still counts and spoils the bounds.
        const Ink ink = FindInk(*picture, 100, 600, 980, 1320);
        // Guards the bounds below, which mean nothing without ink.
        ASSERT_GT(ink.count, 500) << static_cast<int>(c.alignment);
        if (c.expectLeft < 0) {
            EXPECT_NEAR(ink.left, 140, 12);
        } else if (c.expectLeft > 0) {
            EXPECT_NEAR(ink.right, 940, 12);
        } else {
            EXPECT_NEAR(ink.CentreX(), 540, 6);
        }
        if (c.expectAbove > 0) {
            EXPECT_LT(ink.bottom, 800);
        } else if (c.expectAbove < 0) {
            EXPECT_GT(ink.top, 1100);
        } else {
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0f, 960, 15);
        }
    }
}

TEST_F(RenderSceneTest, TextColourBoldAndOutlineShowInTheInk) {
    // The three lines use the same word and size, so the ink counts can be compared. Their boxes
    // fall on rows 460..660, 860..1060 and 1260..1460 of the picture, the ranges scanned below.
    AddText("regular", {0, 400}, {900, 200}, "WORD", 120);
    Text* bold = AddText("bold", {0, 0}, {900, 200}, "WORD", 120);
    bold->bold = true;
    Text* outlined = AddText("outlined", {0, -400}, {900, 200}, "WORD", 120);
    outlined->outline = true;
    outlined->outlineColor = kBlue;
    outlined->outlineWidth = 5;

    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    const Ink regular = FindInk(*picture, 0, 460, 1080, 660);
    const Ink heavy = FindInk(*picture, 0, 860, 1080, 1060);
    EXPECT_GT(heavy.count, regular.count * 1.15) << "bold strokes are thicker";

    int red = 0, blue = 0;
    // Colours are counted separately here because FindInk cannot tell fill from outline. Blended
    // pixels between the two match neither colour and are left out.
    for (int y = 1260; y < 1460; ++y) {
        for (int x = 0; x < 1080; ++x) {
            const Color c = ColorAt(*picture, x, y);
            red += Near(c, kRed) ? 1 : 0;
            blue += Near(c, kBlue) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 1000) << "the fill keeps its colour";
    EXPECT_GT(blue, 1000) << "the outline surrounds it";
}

// A font prepared ahead (its glyphs loaded and drawn once) draws the same
// pixels as one opened by the first line drawn in it. The second picture
// reads the fonts from a copy of their folder, so that they are opened
// afresh, and is drawn on a new picture, which has no line of its own yet.
TEST_F(RenderSceneTest, APreparedFontDrawsTheSamePixelsAsAFreshOne) {
    AddText("line", {0, 0}, {1000, 400}, "Quickly, jump over 9 boxes!", 73)->bold = true;
    const auto fresh = Draw();
    ASSERT_NE(fresh, nullptr);

    TestSupport::TempDir copy{"fonts"};
    const std::filesystem::path fonts = std::filesystem::path("Game") / "GameRes" / "Fonts";
    // The parent folders must exist first, as the copy does not create them. Without options it
    // takes the files directly in the folder and no subfolders.
    std::filesystem::create_directories(copy.GetPath() / fonts);
    std::filesystem::copy(std::filesystem::path(TESSARY_ASSET_ROOT) / fonts, copy.GetPath() / fonts);
    Engine::AssetStore::Main().SetRoot(copy.GetPath());
    Engine::TextStyle style;
    // Size and weight match the line above, and the characters passed to PrepareFont cover all
    // those in it, so the second picture draws entirely from prepared glyphs.
    style.pixelSize = 73;
    style.bold = true;
    Engine::Platform::Current().PrepareFont(style, "Qabcdefghijklmnopqrstuvwxyz,!9 ");
    Draw(64, 64);  // a picture of another size: the next one starts with no lines drawn
    const auto prepared = Draw();
    // Put back before the next ASSERT, which would end the test early and leave the asset store
    // pointing at the copy.
    Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
    ASSERT_NE(prepared, nullptr);
    // Two empty pictures would be equal as well, so the ink is checked before the pixels are
    // compared.
    EXPECT_GT(FindInk(*fresh, 0, 700, 1080, 1220).count, 1000) << "the line is drawn";
    EXPECT_TRUE(fresh->rgba == prepared->rgba);
}

TEST_F(RenderSceneTest, LongTextWrapsBetweenWordsWithinTheWidth) {
    // The box is 320 wide around x = 540, so the ink must stay within 380..700, with two pixels
    // allowed for soft edges. The wide box sits far enough above for the two scans not to meet.
    AddText("narrow", {0, 0}, {320, 900}, "ONE TWO THREE FOUR", 60);
    AddText("wide", {0, 700}, {1000, 100}, "ONE TWO THREE FOUR", 60);
    auto picture = Draw();
    ASSERT_NE(picture, nullptr);
    const Ink narrow = FindInk(*picture, 0, 500, 1080, 1420);
    EXPECT_GE(narrow.left, 540 - 160 - 2);
    EXPECT_LE(narrow.right, 540 + 160 + 2);
    EXPECT_GT(narrow.bottom - narrow.top, 3 * 60) << "four words on several lines";
    const Ink wide = FindInk(*picture, 0, 160, 1080, 360);
    EXPECT_LT(wide.bottom - wide.top, 70) << "one line when it fits";
}

TEST_F(RenderSceneTest, CapturedPngIsWrittenAndReadsBackAtItsSize) {
    SolidBox(root, "red", {0, 0}, {200, 200}, kRed);
    TestSupport::TempDir folder("render-png");
    // The test does not create the shots folder, so the capture has to make it.
    const std::filesystem::path file = folder.GetPath() / "shots" / "scene.png";

    std::string error;
    ASSERT_TRUE(Engine::Screenshot::Capture(file, 270, 480, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Decoding the bytes from disk checks the file as it was written, through the engine's own
    // decoder.
    auto decoded = Engine::Platform::Current().GetImageDecoder().Decode(bytes, "scene.png", error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->width, 270);
    EXPECT_EQ(decoded->height, 480);
    // At a quarter of the reference size the 200 unit box is 50 pixels wide, 110..160, so the
    // centre is red and x = 165 is background.
    EXPECT_TRUE(ColorNear(ColorAt(*decoded, 135, 240), kRed)) << "the scene is scaled to the picture";
    EXPECT_TRUE(ColorNear(ColorAt(*decoded, 135 + 30, 240), kBackground));

    EXPECT_FALSE(Engine::Screenshot::Capture(folder.GetPath(), 270, 480, &error)) << "a folder is not a file";
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderSceneTest, DrawsWithNoDisplayAndNoVideoDriver) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    // A driver that does not exist: any attempt to bring up video would fail.
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    SolidBox(root, "green", {0, 0}, {100, 100}, kGreen);
    // Nothing between setting and unsetting the variable can end the test, so the made-up driver
    // never stays set for tests that run later in the process.
    auto picture = Draw(540, 960);
    ::unsetenv("SDL_VIDEODRIVER");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ColorNear(ColorAt(*picture, 270, 480), kGreen));
}

TEST_F(RenderSceneTest, ObjectPictureHoldsOnlyThatObjectAndItsChildren) {
    SolidBox(root, "outside", {-300, 0}, {200, 200}, kRed);
    Image* card = SolidBox(root, "card", {300, 0}, {200, 200}, kGreen);
    SolidBox(card->GetGameObject(), "cardChild", {0, 0}, {50, 50}, kBlue);

    std::string error;
    // The object keeps its place on the canvas instead of being moved to the middle, and the
    // colour passed in fills the rest. The red sibling's place is therefore white, and the card is
    // still found at x = 300.
    auto picture = Engine::Screenshot::CaptureObject(*card->GetGameObject(), 1080, 1920, kWhite, &error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_TRUE(ColorNear(At(*picture, {-300, 0}), kWhite));
    EXPECT_TRUE(ColorNear(At(*picture, {300 + 80, 0}), kGreen));
    EXPECT_TRUE(ColorNear(At(*picture, {300, 0}), kBlue));
}

TEST_F(RenderSceneTest, APixelMapsBackToTheObjectDrawnThere) {
    // Rotation with unequal scales makes the lookup depend on the full transform; an upright
    // bounding box would claim corners where nothing is drawn.
    Image* box = SolidBox(root, "turned", {200, -100}, {300, 120}, kBlue);
    box->GetGameObject()->Rect().rotation = 30;
    box->GetGameObject()->Rect().localScale = {1.5f, 0.8f, 1};
    // A wide output: the game area is centred with bars at the sides.
    const Vec2 output{2400, 1920};
    const Engine::PixelRect viewport = Engine::ScreenViewport::Fit(output, {1080, 1920});
    ASSERT_EQ(viewport, (Engine::PixelRect{660, 0, 1080, 1920}));

    auto picture = Draw(2400, 1920);
    ASSERT_NE(picture, nullptr);
    int checked = 0;
    // The steps give a sparse grid. The box covers 450 x 96 = 43200 pixels and there is one sample
    // for every 37 * 41 = 1517, so about 28 of them fall on it.
    for (int y = 0; y < 1920; y += 37) {
        for (int x = 0; x < 2400; x += 41) {
            // The middle of the pixel is looked up, not its corner.
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            // Empty on the side bars. Such a pixel counts as no hit, so it must not be blue
            // either.
            const std::optional<Vec2> world = Engine::ScreenViewport::OutputToWorld(pixel, viewport);
            const bool hit = world && Engine::Input::Main().RaycastWorld(*world) == box->GetGameObject();
            const bool blue = Near(ColorAt(*picture, x, y), kBlue, 0.05f);
            // Edge pixels may go either way; everything else must agree.
            if (hit != blue && world) {
                // Taking the point back through the inverse transform gives the box's own
                // unturned, unscaled units, where its edges lie at 150 and 60. A disagreement is
                // excused only within 3 of those units.
                const Vec2 local = box->GetGameObject()->Rect().GetLocalToWorld().Inverse().Apply(*world);
                if (std::abs(std::abs(local.x) - 150) < 3 || std::abs(std::abs(local.y) - 60) < 3) continue;
            }
            EXPECT_EQ(hit, blue) << "pixel " << x << ", " << y;
            checked += hit ? 1 : 0;
        }
    }
    // Without this the loop would pass if lookup and picture agreed on nothing being there at all.
    EXPECT_GT(checked, 10);
    EXPECT_FALSE(Engine::ScreenViewport::OutputToWorld({100, 900}, viewport)) << "a bar is outside the game";
}

// Pure arithmetic, so it needs no scene or fixture.
TEST(RenderViewportTest, WideOutputsAreLetterboxedAndTallOnesUsedWhole) {
    struct Case {
        Vec2 output;
        Engine::PixelRect expected;
    };
    // A wide output keeps the full height and takes 1080 / 1920 of it as width. For 1920 x 1080
    // that is 607.5, rounded to 608, with (1920 - 608) / 2 = 656 left at the side; for 1000 x 1000
    // it is 562.5, rounded to 563, and the offset is cut down to 218.
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{540, 960}, {0, 0, 540, 960}},
        {{1080, 2400}, {0, 0, 1080, 2400}},  // taller: the canvas grows, nothing is cut
        {{1920, 1080}, {656, 0, 608, 1080}},
        {{1000, 1000}, {218, 0, 563, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::ScreenViewport::Fit(c.output, {1080, 1920}), c.expected) << c.output.x << " x " << c.output.y;
}

}  // namespace
