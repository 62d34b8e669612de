// Drawing only what changed: a picture patched in the changed regions must
// be, pixel for pixel, the picture drawn whole, and the regions must stay
// small when little changed. The boards lie on stretched sprites, whose
// scaled pixels must not depend on which part of them is redrawn.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RenderRecording.h"
#include "engine/Sprite.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlSoftwareTarget.h"
#include "engine/sdl/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::PixelRect;
using Engine::RenderRecording;

constexpr int kWidth = 540, kHeight = 960;
const PixelRect kViewport{0, 0, kWidth, kHeight};

// The members are public because the cases change the scene through a RenderRecordingTest&; the
// class TEST_F derives could not reach protected members through a reference to its base.
class RenderRecordingTest : public RenderFixture {
public:
    void SetUp() override {
        RenderFixture::SetUp();
        // Four boards of letters on a stretched panel each, as on the game
        // screen, and a key below.
        for (int board = 0; board < 4; ++board) {
            // Boards 0 and 1 are the upper pair, left and right, and boards 2 and 3 the lower
            // pair.
            const Vec2 centre{board % 2 == 0 ? -260.0f : 260.0f, board < 2 ? 500.0f : -100.0f};
            Box(root, "panel", centre, {520, 120})->AddComponent<Engine::Image>()->sprite = panel;
            GameObject* row = Box(root, ("board" + std::to_string(board)).c_str(), centre, {500, 100});
            rows.push_back(row);
            for (int i = 0; i < 5; ++i) {
                Engine::Image* square =
                    SolidBox(row, ("square" + std::to_string(i)).c_str(), {-200.0f + i * 100, 0}, {90, 90}, kWhite);
                // Square i of a board is at board * 5 + i, so squares[7] is the middle one of
                // board 1 and squares[12] the middle one of board 2.
                squares.push_back(square);
            }
        }
        key = SolidBox(root, "key", {0, -700}, {120, 160}, kBlue);
    }

    // Draws the scene as it stands now into a new recording made for the target's renderer. The
    // tests put its pixels on a target with Replay, whole or one region at a time.
    std::unique_ptr<RenderRecording> Record(Engine::SdlSoftwareTarget& target) {
        auto picture = std::make_unique<RenderRecording>(target.GetRenderer());
        Engine::Renderer(*picture).DrawScene(kViewport, kBackground);
        return picture;
    }

    // EXPECT_NE notes a failure but does not stop the test, so callers must still check the result
    // for null.
    static std::unique_ptr<Engine::SdlSoftwareTarget> Target() {
        std::string error;
        auto target = Engine::SdlSoftwareTarget::Create(kWidth, kHeight, error);
        EXPECT_NE(target, nullptr) << error;
        return target;
    }

    // A letter in the first square of every board, drawn after the square.
    void TypeLetter(const char* letter) {
        for (size_t board = 0; board < 4; ++board) {
            GameObject* square = squares[board * 5]->GetGameObject();
            auto* text = Box(square, "letter", {0, 0}, {90, 90})->AddComponent<Engine::Text>();
            text->text = letter;
            text->fontSize = 60;
            text->color = {0, 0, 0, 1};
        }
    }

    // A 5 x 3 gradient with a translucent middle, scaled about fifty times.
    static std::shared_ptr<const Engine::Sprite> MakePanel() {
        auto texture = std::make_shared<Engine::Texture>();
        texture->name = "panel";
        texture->width = 5;
        texture->height = 3;
        // Red follows x and green follows y, so a pixel sampled from the wrong place shows in its
        // colour. Pixel (2, 1) is (120, 120, 200, 128), and the largest products, 4 * 60 and 2 *
        // 120, are 240 and fit a byte.
        for (int y = 0; y < texture->height; ++y)
            for (int x = 0; x < texture->width; ++x)
                texture->rgba.insert(texture->rgba.end(), {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 120),
                                                          200, static_cast<uint8_t>(x == 2 ? 128 : 255)});
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->texture = texture;
        sprite->rect = {0, 0, 5, 3};
        return sprite;
    }

    std::shared_ptr<const Engine::Sprite> panel = MakePanel();
    std::vector<GameObject*> rows;
    std::vector<Engine::Image*> squares;
    Engine::Image* key = nullptr;
};

TEST_F(RenderRecordingTest, PatchingTheChangedRegionsGivesThePictureDrawnWhole) {
    struct Case {
        const char* change;
        std::function<void(RenderRecordingTest&)> apply;
        float maxChangedShare;  // of the picture's area
    };
    // The limits leave room around the items. At half the canvas size a 90 x 90 square covers 45 x
    // 45 pixels, about 0.004 of the 540 x 960 picture, and four of them about 0.016, under the
    // 0.03 allowed for the letters.
    const std::vector<Case> cases = {
        {"nothing", [](RenderRecordingTest&) {}, 0},
        {"one square's colour", [](RenderRecordingTest& t) { t.squares[7]->color = kGreen; }, 0.01f},
        {"a letter typed on every board", [](RenderRecordingTest& t) { t.TypeLetter("W"); }, 0.03f},
        {"a square popping", [](RenderRecordingTest& t) { t.squares[12]->GetGameObject()->Rect().localScale = {1.2f, 1.2f, 1}; }, 0.01f},
        {"a key hidden", [](RenderRecordingTest& t) { t.key->GetGameObject()->SetActive(false); }, 0.02f},
        {"a row moved", [](RenderRecordingTest& t) { t.rows[2]->Rect().anchoredPosition.x += 30; }, 0.1f},
    };
    // A change is not undone, so each case starts from the scene the earlier ones left. Both
    // recordings are made within the case and differ by its own change alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto patched = Target();
        ASSERT_NE(patched, nullptr);
        // Must be recorded and drawn before the change is applied: it is the old picture that the
        // regions are patched into.
        std::unique_ptr<RenderRecording> before = Record(*patched);
        before->Replay(patched->GetRenderer(), kViewport);

        c.apply(*this);
        std::unique_ptr<RenderRecording> after = Record(*patched);
        const std::vector<PixelRect> changed = after->ChangedSince(before.get());
        float area = 0;
        for (const PixelRect& region : changed) {
            // Regions that overlap count twice, which makes the limit stricter, never looser.
            area += region.width * region.height;
            after->Replay(patched->GetRenderer(), region);
        }
        EXPECT_LE(area, c.maxChangedShare * kWidth * kHeight) << changed.size() << " regions";
        // An area of 0 could still come from regions without size; here there must be no region at
        // all.
        if (c.maxChangedShare == 0) {
            EXPECT_TRUE(changed.empty());
        }

        // A fresh target drawn in one go from the same scene, sharing no pixels with the patched
        // one.
        auto whole = Target();
        ASSERT_NE(whole, nullptr);
        Record(*whole)->Replay(whole->GetRenderer(), kViewport);
        const auto expected = whole->GetRenderer().ReadPixels();
        const auto actual = patched->GetRenderer().ReadPixels();
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(actual, nullptr);
        // Counting gives one failure with the extent of the damage, where a check on each pixel
        // could print half a million.
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (actual->PixelAt(x, y) != expected->PixelAt(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderRecordingTest, APictureOfAnotherSizeOrNoneBeforeChangesEverywhere) {
    auto target = Target();
    ASSERT_NE(target, nullptr);
    std::unique_ptr<RenderRecording> picture = Record(*target);
    // With nothing to compare against, the one region is the whole viewport.
    EXPECT_EQ(picture->ChangedSince(nullptr), std::vector<PixelRect>{kViewport});

    std::string error;
    auto other = Engine::SdlSoftwareTarget::Create(kWidth, kHeight / 2, error);
    ASSERT_NE(other, nullptr) << error;
    auto smaller = std::make_unique<RenderRecording>(other->GetRenderer());
    Engine::Renderer(*smaller).DrawScene({0, 0, kWidth, kHeight / 2.0f}, kBackground);
    // The earlier picture is half as high, and the answer is the full viewport of the newer one,
    // not just the part the smaller one lacked.
    EXPECT_EQ(picture->ChangedSince(smaller.get()), std::vector<PixelRect>{kViewport});
}

}  // namespace
}  // namespace RenderTest
