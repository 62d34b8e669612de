/*
 * Checks how UIHelper picks sprites for the current theme and finds template paths. The name rules
 * are tested alone, without a world; the other tests build images by hand, choose a theme through
 * a replaceable source function and call ChangeImages against small atlases written to the test's
 * asset root.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UIFixture.h"
#include "content/AssetLoader.h"
#include "engine/Image.h"
#include "engine/SpriteAtlas.h"

namespace UITest {
namespace {

using Orvane::UI::SkinMode;
using Orvane::UI::UIHelper;

// An expected value of nullopt means that there is nothing to swap, which differs from a swap to
// an empty name.
struct SkinCase {
    const char* name;
    SkinMode mode;
    std::optional<std::string> expected;
};

// The table covers each theme as a target. A "(Clone)" ending is dropped before the suffix is
// read, so "tex_gray_block_l(Clone)" in dark mode gives "tex_gray_block_d".
TEST(UIHelperSkinNameTest, ThemeSuffixesAreSwappedByTheRulesOfEachTheme) {
    const SkinCase cases[] = {
        {"tex_gray_block_l", SkinMode::Dark, "tex_gray_block_d"},
        {"tex_gray_block_d", SkinMode::ColorBlind, "tex_gray_block_z"},
        {"tex_gray_block_l", SkinMode::ColorBlind, "tex_gray_block_z"},
        {"tex_gray_block_z", SkinMode::Light, "tex_gray_block_l"},
        {"tex_gray_block_d", SkinMode::Light, "tex_gray_block_l"},
        {"tex_gray_block_l(Clone)", SkinMode::Dark, "tex_gray_block_d"},
        // Only the suffix is the theme: a "_d" or "_l" inside the name stays.
        {"tex_d_l", SkinMode::ColorBlind, "tex_d_z"},
        {"tex_20230102_dragon_entry_d", SkinMode::Light, "tex_20230102_dragon_entry_l"},
        {"tex_20230102_dragon_entry_l", SkinMode::Dark, "tex_20230102_dragon_entry_d"},
        {"tex_20240102_dessert_entry_l", SkinMode::Dark, "tex_20240102_dessert_entry_d"},
        {"tex_20240102_dessert_entry_d(Clone)", SkinMode::ColorBlind, "tex_20240102_dessert_entry_z"},
        {"tex_lid_z", SkinMode::Dark, "tex_lid_d"},
        // Already in the wanted theme, or not themed at all.
        {"tex_gray_block_l", SkinMode::Light, std::nullopt},
        {"tex_gray_block_z", SkinMode::ColorBlind, std::nullopt},
        {"tex_gray_block", SkinMode::Dark, std::nullopt},
        {"tex_gray_block_x", SkinMode::Dark, std::nullopt},
        {"", SkinMode::Dark, std::nullopt},
    };
    for (const SkinCase& c : cases)
        EXPECT_EQ(UIHelper::GetSkinnedSpriteName(c.name, c.mode), c.expected) << c.name;
}

class UIHelperTest : public UIFixture {
protected:
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_game.spriteatlas";
    static constexpr const char* EVENT_ART = "Assets/Game/GameRes/Atlas/atlas_event_art.spriteatlas";

    void WriteGameAssets() override {
        // The base call comes first to keep the path configuration and the game's own templates;
        // the atlases are only added to them.
        UIFixture::WriteGameAssets();
        // The three block sprites differ in size (40x40, 48x44, 56x52), so an image's size shows
        // which one it took. The key sprite exists in its dark form only.
        assets.WriteAtlas(ATLAS, 256, 64,
                          {{"tex_gray_block_l", 0, 0, 40, 40},
                           {"tex_gray_block_d", 40, 0, 48, 44},
                           {"tex_gray_block_z", 88, 0, 56, 52},
                           {"tex_key_d", 144, 0, 30, 30}});
        assets.WriteAtlas(EVENT_ART, 128, 64,
                          {{"tex_20230102_dragon_entry_l", 0, 0, 56, 56}, {"tex_20230102_dragon_entry_d", 56, 0, 56, 56}});
    }

    Engine::Image* MakeImage(const std::string& spriteName, Engine::Image::Type type = Engine::Image::Type::Simple) {
        auto* image = Engine::GameObject::Create(spriteName)->AddComponent<Engine::Image>();
        // Made by hand with only a name and a rectangle, so a swap has nothing but the name to go
        // by.
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = spriteName;
        sprite->rect = {0, 0, 10, 10};
        image->sprite = sprite;
        image->type = type;
        // Unlike the size of any sprite in the atlases, so a resize cannot go unnoticed.
        image->GetGameObject()->Rect().sizeDelta = {300, 300};
        return image;
    }
};

TEST_F(UIHelperTest, TheThemeIsLightUntilTheSettingsSayOtherwise) {
    EXPECT_EQ(UIHelper::GetSkinMode(), SkinMode::Light);
    UIHelper::SetSkinModeSource([] { return SkinMode::Dark; });
    EXPECT_EQ(UIHelper::GetSkinMode(), SkinMode::Dark);
    // An empty function removes the source and brings back the light default.
    UIHelper::SetSkinModeSource({});
    EXPECT_EQ(UIHelper::GetSkinMode(), SkinMode::Light);
}

TEST_F(UIHelperTest, DarkModeLoadsTheDarkSpriteAndSimpleImagesTakeItsSize) {
    UIHelper::SetSkinModeSource([] { return SkinMode::Dark; });
    Engine::Image* simple = MakeImage("tex_gray_block_l");
    Engine::Image* sliced = MakeImage("tex_gray_block_l", Engine::Image::Type::Sliced);
    // Has no theme suffix, so it must keep its sprite.
    Engine::Image* plain = MakeImage("tex_gray_block");
    Engine::Image* empty = Engine::GameObject::Create("empty")->AddComponent<Engine::Image>();

    // An image without a sprite and a null pointer are both allowed in the list and must not stop
    // the others from changing.
    UIHelper::ChangeImages({simple, sliced, plain, empty, nullptr});

    EXPECT_EQ(simple->sprite->name, "tex_gray_block_d");
    // 48x44 is the size of the dark sprite in the atlas.
    EXPECT_EQ(simple->GetGameObject()->Rect().GetSize(), (Engine::Vec2{48, 44}));
    EXPECT_EQ(sliced->sprite->name, "tex_gray_block_d");
    // A sliced image stretches to its rectangle, so it takes the new sprite but keeps the size it
    // was given.
    EXPECT_EQ(sliced->GetGameObject()->Rect().GetSize(), (Engine::Vec2{300, 300}));
    EXPECT_EQ(plain->sprite->name, "tex_gray_block");
    EXPECT_EQ(empty->sprite, nullptr);
}

// Colour-blind mode starts from dark sprites here: "_d" becomes "_z" where the atlas has such a
// sprite, and otherwise the old one stays.
TEST_F(UIHelperTest, ColourBlindReplacesTheDarkSpriteAndAMissingSpriteLeavesTheImage) {
    UIHelper::SetSkinModeSource([] { return SkinMode::ColorBlind; });
    Engine::Image* block = MakeImage("tex_gray_block_d");
    Engine::Image* key = MakeImage("tex_key_d");  // no "tex_key_z" in the atlas

    UIHelper::ChangeImages({block, key});

    EXPECT_EQ(block->sprite->name, "tex_gray_block_z");
    EXPECT_EQ(key->sprite->name, "tex_key_d");
}

// The order of steps is the point: the same call on the same icon does nothing while the event
// atlas is unread, and swaps the sprite once it is cached.
TEST_F(UIHelperTest, AnEventEntryIconTakesTheOtherThemesIconFromTheEventArtOnceThatIsRead) {
    UIHelper::SetSkinModeSource([] { return SkinMode::Dark; });
    Engine::Image* icon = MakeImage("tex_20230102_dragon_entry_l");
    UIHelper::ChangeImages({icon});
    EXPECT_EQ(icon->sprite->name, "tex_20230102_dragon_entry_l") << "no icon shown yet: the event art stays unread";
    // ChangeImages itself must not have loaded the atlas while looking for the dark icon.
    EXPECT_FALSE(Orvane::AssetLoader::IsAtlasCached(EVENT_ART));

    // Loading any sprite from the event atlas caches it, as showing an icon would.
    ASSERT_NE(Orvane::AssetLoader::LoadSprite("tex_20230102_dragon_entry_l", EVENT_ART), nullptr);
    UIHelper::ChangeImages({icon});
    EXPECT_EQ(icon->sprite->name, "tex_20230102_dragon_entry_d");
}

TEST_F(UIHelperTest, TemplatePathsComeFromTheStoredConfiguration) {
    EXPECT_EQ(UIHelper::GetAssetPathByUIName("Orvane.UI.CommonTipsDialog"), DIALOG);
    // An unknown name gives an empty path and no error, until AddUIPath supplies one at run time.
    EXPECT_EQ(UIHelper::GetAssetPathByUIName("Orvane.UI.NoSuchView"), "");
    UIHelper::AddUIPath("Orvane.UI.NoSuchView", "Assets/Game/GameRes/Prefabs/UI/prefab_x.prefab");
    EXPECT_EQ(UIHelper::GetAssetPathByUIName("Orvane.UI.NoSuchView"), "Assets/Game/GameRes/Prefabs/UI/prefab_x.prefab");
}

}  // namespace
}  // namespace UITest
