// The atlases the build draws, as the game loads them: every sprite the
// screens ask for is there, every rectangle is sound, and the sprites that
// show a letter state have the game's colours where a player looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppWorld.h"
#include "app/ConstDefine.h"
#include "app/ResPool.h"
#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/SpriteAtlas.h"

namespace Orvane {
namespace {

using Brickfold::BrickfoldConst;
using Brickfold::Scripts::ConstDefine;

constexpr const char* ATLAS_GAME = BrickfoldConst::Res::ATLAS_GAME;
constexpr const char* ATLAS_EVENTS = BrickfoldConst::Res::ATLAS_EVENTS;
constexpr const char* ATLAS_COMMON_ALL = BrickfoldConst::Res::ATLAS_COMMON_ALL;
constexpr const char* ATLAS_LOADING = BrickfoldConst::Res::ATLAS_LOADING;
constexpr const char* ATLAS_EVENT_ART = BrickfoldConst::Res::ATLAS_EVENT_ART;
constexpr const char* ATLAS_RESULT = BrickfoldConst::Res::ATLAS_RESULT;
constexpr const char* ATLAS_EVENT_UI = BrickfoldConst::Res::ATLAS_EVENT_UI;

// Sprites the game's code and windows ask the game atlas for by name.
const char* const GAME_SPRITES[] = {
    // Letter squares, picked by prefix per state and theme.
    "tex_white_l", "tex_white_d", "tex_gray_l", "tex_gray_d", "tex_yellow_l", "tex_yellow_d", "tex_green_l",
    "tex_green_d", "tex_blue_l", "tex_blue_d", "tex_orange_l", "tex_orange_d",
    // Typing highlight.
    "tex_grid_border_l", "tex_grid_border_d",
    // Game screen icons, answer labels and the tip bubble.
    "tex_setting_d", "tex_setting_l", "tex_statistics_d", "tex_statistics_l", "tex_skip_d", "tex_skip_l",
    "tex_answer_bg_white", "tex_answer_bg_black",
    // The share button's icon.
    "tex_share_square",
    // The event cards' masks, of which a pool is filled at start-up.
    "tex_event_lock", "tex_event_cell", "tex_event_frame", "tex_event_bar",
    // Guide example tiles.
    "tex_green_block_d", "tex_green_block_l", "tex_yellow_block_d", "tex_yellow_block_l", "tex_gray_block_d",
    "tex_gray_block_l", "tex_orange_block_l", "tex_blue_block_l",
    // Keyboard and the common pieces the templates name.
    "tex_key_l", "tex_key_d", "tex_key_corner", "tex_dialog_bg",
    "tex_dialog_btn", "tex_btn_pill", "tex_float_tips_bg", "tex_red_dot", "tex_toggle_bg", "tex_toggle_knob"};

// Sprites of the result windows, which the game screen never draws: they
// are read on first use, and the start-up does not decode them.
const char* const RESULT_SPRITES[] = {
    "tex_win_word_bg", "tex_lose_word_bg", "tex_best_title_bg_d", "tex_best_title_bg_l", "tex_win_blue_d",
    "tex_win_blue_l",
    // Theme variants the result windows swap to by name.
    "tex_title_ribbon_l", "tex_title_ribbon_d", "tex_lose_ribbon_l", "tex_lose_ribbon_d", "tex_win_info_bg_l",
    "tex_win_info_bg_d", "tex_bias_band", "tex_spark"};

// The event windows' pieces, read on first use as well.
const char* const EVENT_UI_SPRITES[] = {"tex_event_medal", "tex_event_rays", "tex_event_help_cells", "tex_event_clock"};

const char* const COMMON_SPRITES[] = {"tex_dialog_bg", "tex_dialog_btn", "tex_btn_pill", "tex_float_tips_bg",
                                      "tex_red_dot",   "tex_toggle_bg",  "tex_toggle_knob", "tex_close_l",
                                      "tex_close_d",   "tex_back_l",     "tex_back_d"};

struct CentreColour {
    const char* sprite;
    Engine::Color color;
};

constexpr Engine::Color WHITE{1, 1, 1};
constexpr Engine::Color BLANK_LIGHT{0.925f, 0.93f, 0.945f};
constexpr Engine::Color BLANK_DARK{0.14f, 0.14f, 0.16f};
// Absent letters sit on neutral greys (NOT_IN_WORD_COLOR is the colour of
// an absent letter's key, not of its square).
constexpr Engine::Color ABSENT_LIGHT{0.8f, 0.81f, 0.83f};
constexpr Engine::Color ABSENT_DARK{0.24f, 0.25f, 0.27f};
// The colour-blind info bar of the dark theme, light enough for the dark
// theme's olive info text.
constexpr Engine::Color INFO_BAR_BLIND_DARK{0.8f, 0.88f, 0.97f};

// What a player sees in the middle of a sprite. Sprites the screens tint
// by code (keys, buttons, cards) are white there, so the tint is the colour.
const CentreColour CENTRE_COLOURS[] = {
    {"tex_white_l", BLANK_LIGHT},
    {"tex_white_d", BLANK_DARK},
    {"tex_gray_l", ABSENT_LIGHT},
    {"tex_gray_d", ABSENT_DARK},
    {"tex_yellow_l", ConstDefine::IN_WORD_WRONG_POS},
    {"tex_yellow_d", ConstDefine::IN_WORD_WRONG_POS},
    {"tex_green_l", ConstDefine::IN_WORD_RIGHT_POS},
    {"tex_green_d", ConstDefine::IN_WORD_RIGHT_POS},
    {"tex_blue_l", ConstDefine::IN_WORD_WRONG_POS_BLIND},
    {"tex_blue_d", ConstDefine::IN_WORD_WRONG_POS_BLIND},
    {"tex_orange_l", ConstDefine::IN_WORD_RIGHT_POS_BLIND},
    {"tex_orange_d", ConstDefine::IN_WORD_RIGHT_POS_BLIND},
    {"tex_green_block_l", ConstDefine::IN_WORD_RIGHT_POS},
    {"tex_green_block_d", ConstDefine::IN_WORD_RIGHT_POS},
    {"tex_yellow_block_l", ConstDefine::IN_WORD_WRONG_POS},
    {"tex_yellow_block_d", ConstDefine::IN_WORD_WRONG_POS},
    {"tex_gray_block_l", ABSENT_LIGHT},
    {"tex_gray_block_d", ABSENT_DARK},
    {"tex_orange_block_l", ConstDefine::IN_WORD_RIGHT_POS_BLIND},
    {"tex_blue_block_l", ConstDefine::IN_WORD_WRONG_POS_BLIND},
    {"tex_win_word_bg", ConstDefine::IN_WORD_RIGHT_POS},
    {"tex_best_title_bg_l", ConstDefine::IN_WORD_RIGHT_POS_BLIND},
    {"tex_win_blue_d", INFO_BAR_BLIND_DARK},
    {"tex_answer_bg_white", WHITE},
    {"tex_key_l", WHITE},
    {"tex_key_d", WHITE},
    {"tex_key_corner", WHITE},
    {"tex_dialog_bg", WHITE},
    {"tex_dialog_btn", WHITE},
    {"tex_btn_pill", WHITE},
    {"tex_toggle_bg", WHITE},
    {"tex_toggle_knob", WHITE},
};

class AtlasContentTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT); }

    static std::shared_ptr<Engine::SpriteAtlas> LoadAtlas(const std::string& path) {
        return Engine::AssetStore::Main().Load<Engine::SpriteAtlas>(path, Engine::AssetKind::SpriteAtlas);
    }

    // The colour at the sprite's centre, straight alpha.
    static Engine::Color CentreOf(const Engine::Sprite& sprite) {
        const int x = static_cast<int>(sprite.rect.x + sprite.rect.width / 2);
        const int y = static_cast<int>(sprite.rect.y + sprite.rect.height / 2);
        const uint32_t rgba = sprite.texture->PixelAt(x, y);
        return {(rgba >> 24 & 0xff) / 255.0f, (rgba >> 16 & 0xff) / 255.0f, (rgba >> 8 & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }

    Orvane::AppWorld world;
};

TEST_F(AtlasContentTest, EverySpriteTheScreensNameIsInItsAtlas) {
    const auto game = LoadAtlas(ATLAS_GAME);
    ASSERT_NE(game, nullptr) << "the build did not write " << ATLAS_GAME;
    for (const char* name : GAME_SPRITES) EXPECT_TRUE(game->HasSprite(name)) << name;

    const auto common = LoadAtlas(ATLAS_COMMON_ALL);
    ASSERT_NE(common, nullptr);
    for (const char* name : COMMON_SPRITES) EXPECT_TRUE(common->HasSprite(name)) << name;

    const auto events = LoadAtlas(ATLAS_EVENTS);
    ASSERT_NE(events, nullptr);
    EXPECT_GT(events->GetSpriteCount(), 0u);

    // The later windows' pictures have atlases of their own, which the
    // game finds by name once the game atlas does not hold them.
    const std::pair<const char*, std::vector<const char*>> onDemand[] = {
        {ATLAS_RESULT, {std::begin(RESULT_SPRITES), std::end(RESULT_SPRITES)}},
        {ATLAS_EVENT_UI, {std::begin(EVENT_UI_SPRITES), std::end(EVENT_UI_SPRITES)}},
    };
    for (const auto& [path, names] : onDemand) {
        const auto atlas = LoadAtlas(path);
        ASSERT_NE(atlas, nullptr) << "the build did not write " << path;
        for (const char* name : names) {
            EXPECT_TRUE(atlas->HasSprite(name)) << name;
            EXPECT_FALSE(game->HasSprite(name)) << name;
            const Engine::SpritePtr found = AssetLoader::LoadSprite(name, ATLAS_GAME);
            ASSERT_NE(found, nullptr) << name;
            EXPECT_EQ(found->texture->width, atlas->GetTexture()->width) << name;
            EXPECT_EQ(found->texture->height, atlas->GetTexture()->height) << name;
        }
    }

    // The loading page draws from a small atlas of its own, so its first
    // frame does not wait for the game atlas to be decoded.
    const auto loading = LoadAtlas(ATLAS_LOADING);
    ASSERT_NE(loading, nullptr);
    for (const char* name : {"tex_loading_logo", "tex_loading_logo_shadow"}) {
        EXPECT_TRUE(loading->HasSprite(name)) << name;
        EXPECT_FALSE(game->HasSprite(name)) << name;
    }
}

TEST_F(AtlasContentTest, RectanglesAndBordersFitTheirPagesWithoutSharingPixels) {
    for (const char* path :
         {ATLAS_GAME, ATLAS_EVENTS, ATLAS_COMMON_ALL, ATLAS_LOADING, ATLAS_EVENT_ART, ATLAS_RESULT, ATLAS_EVENT_UI}) {
        const auto atlas = LoadAtlas(path);
        ASSERT_NE(atlas, nullptr) << path;
        const Engine::Texture& page = *atlas->GetTexture();
        std::vector<Engine::SpritePtr> sprites;
        for (const std::string& name : atlas->GetSpriteNames()) sprites.push_back(atlas->GetSprite(name));
        for (size_t i = 0; i < sprites.size(); ++i) {
            const Engine::Sprite& s = *sprites[i];
            EXPECT_GT(s.rect.width, 0) << s.name;
            EXPECT_GT(s.rect.height, 0) << s.name;
            EXPECT_LE(s.rect.XMax(), page.width) << s.name;
            EXPECT_LE(s.rect.YMax(), page.height) << s.name;
            EXPECT_LT(s.borderLeft + s.borderRight, s.rect.width) << s.name;
            EXPECT_LT(s.borderBottom + s.borderTop, s.rect.height) << s.name;
            // Two pixels of the sprite's own edge on every side keep a
            // neighbour out of reach of filtering.
            for (size_t j = 0; j < i; ++j) {
                const Engine::Rect& a = s.rect;
                const Engine::Rect& b = sprites[j]->rect;
                const bool apart = a.XMax() + 4 <= b.x || b.XMax() + 4 <= a.x || a.YMax() + 4 <= b.y ||
                                   b.YMax() + 4 <= a.y;
                // Or one picture under two names (the tool packs twins once).
                const bool same = a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
                EXPECT_TRUE(apart || same) << s.name << " and " << sprites[j]->name << " in " << path;
            }
        }
    }
}

TEST_F(AtlasContentTest, StateSquaresAndTintedPiecesShowTheirColourInTheMiddle) {
    for (const CentreColour& expected : CENTRE_COLOURS) {
        const Engine::SpritePtr sprite = AssetLoader::LoadSprite(expected.sprite, ATLAS_GAME);
        ASSERT_NE(sprite, nullptr) << expected.sprite;
        const Engine::Color found = CentreOf(*sprite);
        EXPECT_NEAR(found.r, expected.color.r, 0.02) << expected.sprite;
        EXPECT_NEAR(found.g, expected.color.g, 0.02) << expected.sprite;
        EXPECT_NEAR(found.b, expected.color.b, 0.02) << expected.sprite;
        EXPECT_EQ(found.a, 1.0f) << expected.sprite;
    }
}

// Contrast ratio of two colours as the web's accessibility guidelines
// measure it (1 = the same, 21 = black on white).
double Luminance(const Engine::Color& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(const Engine::Color& a, const Engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The letter colours the rows draw on their squares.
constexpr Engine::Color ABSENT_LETTER_LIGHT{0.48235294f, 0.47843137f, 0.47843137f};
constexpr Engine::Color ABSENT_LETTER_DARK{0.55f, 0.55f, 0.55f};

struct LetterOnSquare {
    const char* square;
    Engine::Color letter;
    double minContrast;
};

TEST_F(AtlasContentTest, LettersStayReadableOnTheirSquaresAndAbsentSquaresAreGreyNotBlank) {
    const auto game = LoadAtlas(ATLAS_GAME);
    ASSERT_NE(game, nullptr);
    const auto centre = [&](const char* name) { return CentreOf(*game->GetSprite(name)); };
    // An absent letter is meant to recede, but it must still be read.
    const LetterOnSquare cases[] = {
        {"tex_gray_l", ABSENT_LETTER_LIGHT, 2.5},
        {"tex_gray_d", ABSENT_LETTER_DARK, 2.5},
        {"tex_white_l", Engine::Color::Black(), 7},
        {"tex_white_d", ConstDefine::KEYBOARD_DARK_COLOR, 7},
        {"tex_yellow_l", Engine::Color::Black(), 7},
        {"tex_green_d", Engine::Color::White(), 2.5},
    };
    for (const LetterOnSquare& c : cases) EXPECT_GE(Contrast(centre(c.square), c.letter), c.minContrast) << c.square;
    // Neutral: no tint of the absent key's navy.
    for (const char* name : {"tex_gray_l", "tex_gray_d"}) {
        const Engine::Color grey = centre(name);
        EXPECT_LT(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 0.05f) << name;
    }
    EXPECT_GE(Contrast(centre("tex_gray_l"), centre("tex_white_l")), 1.25);
    EXPECT_GE(Contrast(centre("tex_gray_d"), centre("tex_white_d")), 1.25);
}

TEST_F(AtlasContentTest, RoundedSquaresAreClearInTheCornerAndTheDarkOnesHaveALighterRim) {
    const auto game = LoadAtlas(ATLAS_GAME);
    ASSERT_NE(game, nullptr);
    for (const char* name : {"tex_green_l", "tex_green_d", "tex_white_d", "tex_key_l"}) {
        const Engine::Sprite& s = *game->GetSprite(name);
        EXPECT_EQ(s.texture->PixelAt(int(s.rect.x), int(s.rect.y)) & 0xff, 0u) << name;
    }
    // Half way down the left edge, just inside: the rim of the dark square
    // is lighter than its middle, the light square has none.
    const auto rimMinusMiddle = [&](const char* name) {
        const Engine::Sprite& s = *game->GetSprite(name);
        const uint32_t rim = s.texture->PixelAt(int(s.rect.x) + 1, int(s.rect.y + s.rect.height / 2));
        const uint32_t middle = s.texture->PixelAt(int(s.rect.x + s.rect.width / 2), int(s.rect.y + s.rect.height / 2));
        return int(rim >> 8 & 0xff) - int(middle >> 8 & 0xff);  // blue channel
    };
    EXPECT_GT(rimMinusMiddle("tex_green_d"), 10);
    EXPECT_EQ(rimMinusMiddle("tex_green_l"), 0);
}

// Sprites named by the committed window templates, each with the atlas it
// names (empty: the default atlases).
std::vector<std::pair<std::string, std::string>> TemplateSprites() {
    std::vector<std::pair<std::string, std::string>> found;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "Image" && node.contains("sprite") && node["sprite"].is_string())
                found.emplace_back(node["sprite"].get<std::string>(), node.value("atlas", ""));
            for (const auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value);
        }
    };
    const std::filesystem::path assets = std::filesystem::path(TESSARY_SOURCE_DIR) / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".prefab") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        walk(nlohmann::json::parse(text.str(), nullptr, false));
    }
    return found;
}

TEST_F(AtlasContentTest, EverySpriteAWindowTemplateNamesIsFoundTheWayTheGameLooksItUp) {
    const auto named = TemplateSprites();
    ASSERT_FALSE(named.empty()) << "no template under assets/ names a sprite";
    for (const auto& [sprite, atlas] : named)
        EXPECT_NE(AssetLoader::LoadSprite(sprite, atlas), nullptr) << sprite << (atlas.empty() ? "" : " in " + atlas);
}

}  // namespace
}  // namespace Orvane
