// The share picture of a finished game on the game screen's real share
// card: the rows it shows per pair of boards, the result boxes, the band it
// copies, and the desktop service saving it as a PNG.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "FakeShareService.h"
#include "ScreenFixture.h"
#include "app/ConstDefine.h"
#include "content/OrvaneAPIExtension.h"
#include "core/GuessStateGenerator.h"
#include "core/ShareComponent.h"
#include "core/ShareLine.h"
#include "engine/Button.h"
#include "services/DesktopShareService.h"
#include "services/NativeManager.h"

namespace ScreenTests {
namespace {

using Brickfold::Scripts::ConstDefine;
using Brickfold::Scripts::Services::NativeManager;
using Brickfold::Scripts::Services::ShareService;
using Orvane::UI::ShareComponent;

// Wins a game through the on-screen keyboard, then checks the share card built from it. One test
// calls the card's two generating steps directly; the others tap the win window's share button and
// look at what reaches the share service, a fake that keeps the requests or the desktop one that
// writes files. The service has to be installed before that tap, and two seconds are stepped after
// the win so that the result window is there to be tapped.
class ShareComponentTest : public ScreenFixture {
protected:
    void TearDown() override {
        // NativeManager is a singleton and would carry the service into the next test, along with
        // its references to this test's `shares` or to a test's local list.
        NativeManager::Instance().SetShareService(nullptr);
        ScreenFixture::TearDown();
    }

    // The upper boards solved in 4 and 6 guesses, the lower ones in 8 and 9.
    void WinIn4689() {
        StartPractice();
        const auto word = [](WordPos board) { return Game().GetWord(board); };
        // Each guess counts on every board still open: three misses make the top left word guess
        // 4, one more miss makes the top right word guess 6, another makes the bottom left word
        // guess 8, and the bottom right word is guess 9, the last row.
        for (int i = 0; i < 3; ++i) Submit(MISSES[static_cast<size_t>(i)]);
        Submit(word(WordPos::LeftTop));
        Submit(MISSES[3]);
        Submit(word(WordPos::RightTop));
        Submit(MISSES[4]);
        Submit(word(WordPos::LeftBottom));
        Submit(word(WordPos::RightBottom));
        ASSERT_EQ(Game().GetGameState(), GameState::Win);
    }

    static std::vector<bool> ShownRows(const ShareComponent& card, size_t board) {
        std::vector<bool> shown;
        // The card itself is off: a row counts as shown when it is on.
        for (const Orvane::UI::ShareLine* line : card.boards[board]) shown.push_back(line->GetGameObject()->GetActiveSelf());
        return shown;
    }

    static bool Near(const Engine::Texture& picture, int x, int y, const Engine::Color& color) {
        // Red is in the highest byte, then green, then blue; the lowest byte is left out of the
        // comparison.
        const uint32_t pixel = picture.PixelAt(x, y);
        const int channels[] = {int(pixel >> 24), int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff)};
        const float expected[] = {color.r, color.g, color.b};
        // Each channel may be off by 3 steps of 255. An expected 0.96 becomes 245, so 242 to 248
        // pass.
        for (int i = 0; i < 3; ++i)
            if (std::abs(channels[i] - int(expected[i] * 255 + 0.5f)) > 3) return false;
        return true;
    }

    std::vector<ShareService::Request> shares;
};

TEST_F(ShareComponentTest, BothBoardsOfAPairShowTheRowsOfTheLongerAndRowsPastABoardsWordAreDark) {
    WinIn4689();
    ShareComponent* card = ShareComponent::Current();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsShareCameraActive()) << "off while no share runs";
    // Each pair takes the larger guess count of its two boards: 4 and 6 give 6, 8 and 9 give 9.
    // The height follows as (6 + 9) * 75 + 347 = 1472.
    const auto [top, bottom] = card->GenGrids();
    EXPECT_EQ(top, 6);
    EXPECT_EQ(bottom, 9);
    EXPECT_EQ(ShareComponent::PictureHeight(top, bottom), 1472);
    const std::vector<bool> six = {true, true, true, true, true, true, false, false, false};
    EXPECT_EQ(ShownRows(*card, 0), six);
    EXPECT_EQ(ShownRows(*card, 1), six);
    EXPECT_THAT(ShownRows(*card, 2), ::testing::Each(true));
    EXPECT_THAT(ShownRows(*card, 3), ::testing::Each(true));
    // The top-left board's word is its fourth row: all green; then dark.
    for (Engine::Image* square : card->boards[0][3]->GetImages())
        EXPECT_EQ(square->GetColor(), ConstDefine::SHARE_WORD_COLORS[2]);
    // Rows 5 and 6 of this board are on only because its neighbour needed six guesses.
    for (int row : {4, 5})
        for (Engine::Image* square : card->boards[0][static_cast<size_t>(row)]->GetImages())
            EXPECT_EQ(square->GetColor(), ConstDefine::SHARE_BLACK_COLOR) << row;

    card->GenResult();
    for (size_t b = 0; b < 4; ++b) {
        EXPECT_EQ(card->results[b]->GetColor(), ConstDefine::SHARE_RESULT_RIGHT_COLOR);
        EXPECT_TRUE(card->resultTexts[b]->GetGameObject()->GetActiveSelf());
    }
    EXPECT_EQ(card->resultTexts[0]->GetText(), "4");
    EXPECT_EQ(card->resultTexts[3]->GetText(), "9");
}

TEST_F(ShareComponentTest, TheResultWindowsShareCopiesTheBandOfTheRowsShownAfterAFifthOfASecond) {
    NativeManager::Instance().SetShareService(std::make_unique<CoreTests::FakeShareService>(shares));
    WinIn4689();
    Step(2.0);
    ASSERT_NE(WinView(), nullptr);
    // Locks are counted, and others may be held already, so the checks compare with this value and
    // not with zero.
    const int32_t locksBefore = ui->GetLockTouchRefCount();
    ASSERT_TRUE(Tap(WinView()->share));
    ShareComponent* card = ShareComponent::Current();
    EXPECT_TRUE(card->IsShareCameraActive());
    EXPECT_EQ(ui->GetLockTouchRefCount(), locksBefore + 1) << "touch waits for the copy";
    EXPECT_TRUE(shares.empty());
    // 0.25 s is 15 frames, just past the fifth of a second the copy waits. The checks above ran
    // one frame after the tap, while it was still pending.
    Step(0.25);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(ui->GetLockTouchRefCount(), locksBefore);
    EXPECT_FALSE(card->IsShareCameraActive()) << "off once the share reports back";

    const ShareService::Request& share = shares[0];
    EXPECT_EQ(share.pictureName, "Image.png");
    const std::string grid = OrvaneGame::GuessStateGenerator::Instance().GetGuessCountEmoji();
    EXPECT_EQ(grid, "4\uFE0F\u20E36\uFE0F\u20E3\n8\uFE0F\u20E39\uFE0F\u20E3\n");
    EXPECT_EQ(share.text, NativeManager::WinShareText(grid));
    ASSERT_NE(share.picture, nullptr);
    const Engine::Texture& picture = *share.picture;
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1472);
    // The band starts a pixel above the picture's bottom: the upper boards'
    // result boxes sit 926.5 pixels up, so 546 rows below the band's top.
    const int boxRow = 1 + 1472 - 927;
    // 540 is the middle of the 1080 pixel width, and the left boards are centred 215 pixels to its
    // left.
    EXPECT_TRUE(Near(picture, 540 - 215, boxRow, ConstDefine::SHARE_RESULT_RIGHT_COLOR));
    EXPECT_TRUE(Near(picture, 540, 8, Engine::Color{0.96f, 0.97f, 1.0f})) << "a margin above the first rows";
    // The top-left board's first row: its square 0 is in the band's top
    // margin plus half a row.
    const int firstRow = 40 + 37;
    // Only says that the pixel differs from the background, so a square of any other colour
    // passes.
    EXPECT_FALSE(Near(picture, 540 - 215 - 150, firstRow, Engine::Color{0.96f, 0.97f, 1.0f}));
}

TEST_F(ShareComponentTest, TheDesktopServiceSavesTheDailyPictureInThePicturesFolderUnderANewName) {
    TestSupport::TempDir home("share-home");
    const char* oldHome = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("HOME", home.GetPath().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::vector<std::string> copied;
    NativeManager::Instance().SetShareService(std::make_unique<Brickfold::Scripts::Services::DesktopShareService>(
        [&copied](const std::string& text, std::string*) {
            copied.push_back(text);
            return true;
        }));
    StartDaily();
    // With no misses the boards are solved in 1, 2, 3 and 4 guesses, so the pairs show 2 and 4
    // rows and the picture is 6 * 75 + 347 = 797 pixels high.
    SolveAllAfter(0);
    Step(2.0);
    // Shared twice on the same pinned day, so the second file meets a name already taken and must
    // get the suffix -2.
    for (int share = 0; share < 2; ++share) {
        ASSERT_TRUE(Tap(WinView()->share));
        Step(0.25);
    }
    // Put back ahead of the checks below, since a failed ASSERT there ends the test at once.
    setenv("HOME", savedHome.c_str(), 1);

    const std::filesystem::path folder = home.GetPath() / "Pictures" / "Tessary";
    ASSERT_TRUE(std::filesystem::exists(folder / "Tessary-2024-03-15.png"));
    ASSERT_TRUE(std::filesystem::exists(folder / "Tessary-2024-03-15-2.png"));
    // PNG: the height is the big-endian word at byte 20 of the header.
    std::ifstream png(folder / "Tessary-2024-03-15.png", std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    const int height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
    EXPECT_EQ(height, (2 + 4) * 75 + 347);
    ASSERT_EQ(copied.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests how the text begins.
    EXPECT_EQ(copied[0].rfind("Daily Tessary #805 \n", 0), 0u) << copied[0];
    EXPECT_TRUE(log.Has({"Tessary-2024-03-15-2.png", "(1080 x 797)"})) << log.All();
}

}  // namespace
}  // namespace ScreenTests
