/*
 * Damages a private copy of the game's assets, runs the start-up over it, and checks that the
 * player gets an error screen with the full reason and two ways to quit. The fixture copies the
 * assets, points the asset store at the copy and steps frames until a failure is recorded. A
 * separate test checks how the screen's text is broken into lines, with no world needed.
 */
#include "startup/StartupFailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "StartupFixture.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/Screenshot.h"
#include "engine/Text.h"
#include "startup/ErrorScreen.h"

namespace StartupTest {
namespace {

namespace fs = std::filesystem;
using Brickfold::Scripts::ErrorScreen;
using Brickfold::Scripts::StartupFailure;

// The path as the game names it. On disk the same file lies under the asset root without the
// leading "Assets/", and the error message gives both.
constexpr const char* TABLE = "Assets/Game/GameRes/Texts/TableBytes/Table.bytes";

// The start-up over a copy of the staged assets with one file damaged.
class StartupFailureTest : public StartupFixture {
protected:
    // Call this once per test: the copy has no overwrite option, so a second one onto the same
    // files would throw.
    fs::path CopyAssets() {
        const fs::path root = copy.GetPath() / "assets";
        fs::copy(TESSARY_ASSET_ROOT, root, fs::copy_options::recursive);
        return root;
    }
    // StartWorld points the store at the staged assets, so this has to come after it, and again
    // after each Restart.
    void UseAssets(const fs::path& root) { Engine::AssetStore::Main().SetRoot(root); }

    // Runs the start-up until it fails (within 10 s of game time).
    static bool StartUpFails() {
        if (Brickfold::Scripts::StageLoader::LoadLoadingStage() == nullptr) return false;
        for (int frame = 0; frame < 10 * 60 && !StartupFailure::HasFailed(); ++frame) Frames(1);
        return StartupFailure::HasFailed();
    }

    TestSupport::TempDir copy{"damaged-assets"};
};

TEST_F(StartupFailureTest, TheErrorScreenNamesTheFileAndItsCloseButtonAndEscapeQuit) {
    const fs::path root = CopyAssets();
    fs::remove(root / "Game/GameRes/Texts/TableBytes/Table.bytes");
    UseAssets(root);
    for (const char* way : {"Close", "Escape"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(StartUpFails()) << log.All();
        ErrorScreen* screen = ErrorScreen::Find();
        ASSERT_NE(screen, nullptr);
        const std::string expected = std::string("tessary: cannot start: the table file ") + TABLE + " (" +
                                     (root / "Game/GameRes/Texts/TableBytes/Table.bytes").string() + ") is missing";
        EXPECT_EQ(StartupFailure::GetMessage(), expected);
        EXPECT_EQ(Engine::Scene::Current().Find(Brickfold::Scripts::StageLoader::LOADING_SCENE), nullptr)
            << "the loading page is gone";
        // On screen, the paths are broken into lines of the card's width.
        std::string shown = screen->message->GetText();
        // Taking the line breaks out leaves the original message, since breaking a long word only
        // inserts them.
        std::erase(shown, '\n');
        EXPECT_EQ(shown, expected);
        Frames(3);
        EXPECT_TRUE(Engine::Screenshot::Capture(copy.GetPath() / "error-screen.png", 450, 800));
        EXPECT_FALSE(Engine::Application::Main().IsQuitting());

        if (std::string(way) == "Close") {
            screen->closeButton->Click();
        } else {
            // The button acts within Click, but a key press is only seen when a frame is stepped.
            Engine::Input::Main().PressKey(Engine::Key::Escape);
            Frames(1);
        }
        EXPECT_TRUE(Engine::Application::Main().IsQuitting());
        // The new world is back on the staged assets, with which the second pass would not fail,
        // so the damaged copy is set again.
        Restart();
        UseAssets(root);
    }
}

TEST(ErrorScreenTest, LongWordsBreakAfterASlashOrAtTheLimit) {
    struct Case {
        const char* text;
        size_t limit;
        const char* broken;
    };
    // The limit is per word, so the first text stays whole at 16 characters. A slash may stand one
    // place past the limit: with 8, "/tmp/abc/" keeps its ninth character. With 6, the last text
    // breaks after "(/a/b/" and "c/d/e/", and without a slash a word is cut at exactly the limit.
    const Case cases[] = {
        {"short words stay", 5, "short words stay"},
        {"see /tmp/abc/defgh/ij now", 8, "see /tmp/abc/\ndefgh/ij now"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"(/a/b/c/d/e/f)", 6, "(/a/b/\nc/d/e/\nf)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorScreen::BreakLongWords(c.text, c.limit), c.broken) << c.text;
}

}  // namespace
}  // namespace StartupTest
