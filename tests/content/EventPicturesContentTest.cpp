// The event pictures the build draws, as the game reads them: three card
// pictures of every calendar event, each decoding to the card size and no
// two of an event alike, its start and end dialogs' banner at the size of
// the dialogs' picture, and the entry icons and difficulty covers in the
// game atlas.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppWorld.h"
#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/ImageDecoder.h"
#include "engine/Platform.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"

namespace Orvane {
namespace {

constexpr int CARD_SIZE = 890;
constexpr int CARDS_PER_EVENT = 3;
constexpr int BANNER_WIDTH = 700;
constexpr int BANNER_HEIGHT = 420;
const std::filesystem::path ROOT = TESSARY_ASSET_ROOT;
const std::filesystem::path CARD_FOLDER = ROOT / "Game/GameRes/Textures/Cards";

// The covers the event tables' Difficulty values 1 to 3 pick.
const char* const COVERS[] = {"tex_diff_1", "tex_diff_2", "tex_diff_3"};

std::vector<std::string> CalendarEvents() {
    std::ifstream in(ROOT / "Game/GameRes/Configs/EventCalendar.tsv");
    std::vector<std::string> names;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        names.push_back(line.substr(0, line.find('\t')));
    }
    return names;
}

std::shared_ptr<Engine::Texture> DecodeCard(const std::string& name, std::string& error) {
    std::ifstream in(CARD_FOLDER / (name + ".bytes"), std::ios::binary);
    if (!in) {
        error = "missing";
        return nullptr;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Engine::Platform::Current().GetImageDecoder().Decode(bytes.str(), name, error);
}

// The share of sampled pixels (every 8th in both directions) whose colour
// differs clearly between two cards.
double DifferingShare(const Engine::Texture& a, const Engine::Texture& b) {
    int differing = 0, sampled = 0;
    for (int y = 0; y < CARD_SIZE; y += 8) {
        for (int x = 0; x < CARD_SIZE; x += 8, ++sampled) {
            const uint32_t p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            int distance = 0;
            for (int shift = 8; shift < 32; shift += 8)
                distance += std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff));
            if (distance > 48) ++differing;
        }
    }
    return double(differing) / sampled;
}

class EventPicturesContentTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT); }

    Orvane::AppWorld world;
};

TEST_F(EventPicturesContentTest, EveryCalendarEventHasThreeDistinctCardsABannerItsEntryIconsAndTheCovers) {
    const auto atlas = Engine::AssetStore::Main().Load<Engine::SpriteAtlas>(
        Brickfold::BrickfoldConst::Res::ATLAS_EVENT_ART, Engine::AssetKind::SpriteAtlas);
    ASSERT_NE(atlas, nullptr);
    for (const char* cover : COVERS) EXPECT_TRUE(atlas->HasSprite(cover)) << cover;

    const std::vector<std::string> events = CalendarEvents();
    ASSERT_FALSE(events.empty()) << "the staged calendar lists no event";
    for (const std::string& event : events) {
        for (const char* mode : {"_l", "_d"})
            EXPECT_TRUE(atlas->HasSprite("tex_" + event + "_entry" + mode)) << event << mode;

        std::array<std::shared_ptr<Engine::Texture>, CARDS_PER_EVENT> cards;
        for (int k = 0; k < CARDS_PER_EVENT; ++k) {
            const std::string name = "tex_" + event + "_card_" + std::to_string(k);
            std::string error;
            cards[k] = DecodeCard(name, error);
            ASSERT_NE(cards[k], nullptr) << name << ": " << error;
            EXPECT_EQ(cards[k]->width, CARD_SIZE) << name;
            EXPECT_EQ(cards[k]->height, CARD_SIZE) << name;
        }
        std::string error;
        const auto banner = DecodeCard("tex_" + event + "_end", error);
        ASSERT_NE(banner, nullptr) << event << " banner: " << error;
        EXPECT_EQ(banner->width, BANNER_WIDTH) << event;
        EXPECT_EQ(banner->height, BANNER_HEIGHT) << event;

        // Different scenes, not the same one shifted or recoloured slightly.
        for (int i = 0; i < CARDS_PER_EVENT; ++i)
            for (int j = i + 1; j < CARDS_PER_EVENT; ++j)
                EXPECT_GT(DifferingShare(*cards[i], *cards[j]), 0.25) << event << " cards " << i << " and " << j;
    }
}

}  // namespace
}  // namespace Orvane
