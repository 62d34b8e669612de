// The share texts the bridge builds, the daily number and the desktop
// share service's choice of folder and file name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/AppWorld.h"
#include "app/TimeTool.h"
#include "content/BuildSettings.h"
#include "engine/AssetStore.h"
#include "services/DesktopShareService.h"
#include "services/NativeManager.h"
#include "support/TempDir.h"
#include "support/TimeZoneScope.h"

namespace Brickfold::Scripts::Services {
namespace {

// Builds the expected texts from the same build settings that the code under test reads, so a
// changed link in the settings file does not break these tests. Only the wording and layout around
// the links are fixed here.
class ShareTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
        // Reload follows SetRoot so that the settings come from this asset root and not from one
        // an earlier test left in place.
        BuildSettings::Reload();
    }

    static std::string Link(const char* key) { return BuildSettings::Main().Get(key); }

    Orvane::AppWorld world;
};

TEST_F(ShareTextsTest, EveryShareTextEndsInItsLinkFromTheBuildSettings) {
    const std::string grid = "4\uFE0F\u20E35\uFE0F\u20E3\n\U0001F7E59\uFE0F\u20E3\n";
    TestSupport::TimeZoneScope zone("UTC");
    // One hour into 1 February, day 31 + 1 = 32 of 2022, which gives the #32 expected below. The
    // zone is pinned first because the day is counted in local time.
    const int64_t february1 = Orvane::TimeTool::DateTimeToTimeStamp(2022, 2, 1) + 3600;
    EXPECT_EQ(NativeManager::WinShareText(grid),
              "Daily Tessary \n" + grid + "Play it here!\n" + Link(BuildSettings::SHARE_LINK_PRACTICE) +
                  "\n#Tessary #Zephyx\n");
    EXPECT_EQ(NativeManager::WinShareDCText(grid, february1),
              "Daily Tessary #32 \n" + grid + "Play it here!\n" + Link(BuildSettings::SHARE_LINK_DAILY) +
                  "\n#Tessary #Zephyx\n");
    EXPECT_EQ(NativeManager::WinEventShareText(grid, "Winter Fair 3"),
              "Daily Tessary Event\nWinter Fair 3\n" + grid + "Play it here!\n" +
                  Link(BuildSettings::SHARE_LINK_EVENT) + "\n#Tessary #Zephyx\n");
    EXPECT_EQ(NativeManager::StatisticShareText("stats"),
              "stats\nJoin me:\n" + Link(BuildSettings::STORE_LINK) + "\n#Tessary #Zephyx\n");
    // An empty link would match itself in the comparisons above, so the store link is also checked
    // for content.
    EXPECT_FALSE(Link(BuildSettings::STORE_LINK).empty());
}

TEST_F(ShareTextsTest, TheDailyNumberCountsLocalDaysFrom2022AndIsAtLeastOne) {
    // Kolkata is five and a half hours ahead of UTC, so local midnight falls on the previous UTC
    // day. Counting UTC days would give 804 instead of 805 for the 2024 date.
    TestSupport::TimeZoneScope zone("Asia/Kolkata");
    using Orvane::TimeTool;
    EXPECT_EQ(NativeManager::GetDailyNumber(TimeTool::DateTimeToTimeStamp(2022, 1, 1)), 1);
    // 86399 seconds after midnight is the last second of the same local day, so the number is
    // still 31 + 1 = 32.
    EXPECT_EQ(NativeManager::GetDailyNumber(TimeTool::DateTimeToTimeStamp(2022, 2, 1) + 86399), 32);
    // 365 days of 2022, 365 of 2023, then 31 + 29 + 15 in the leap year 2024 make 805.
    EXPECT_EQ(NativeManager::GetDailyNumber(TimeTool::DateTimeToTimeStamp(2024, 3, 15)), 805);
    // A date before the first day is raised to 1 rather than giving zero or a negative number.
    EXPECT_EQ(NativeManager::GetDailyNumber(TimeTool::DateTimeToTimeStamp(2021, 6, 1)), 1);
}

TEST(DesktopShareServiceTest, ThePicturesEntryOfUserDirsIsReadAsXdgWritesIt) {
    const std::filesystem::path home = "/home/ada";
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> folder;
    };
    // The second case also shows that other keys are passed over, and that leading blanks and a
    // carriage return before the line break do no harm. Input that yields no usable folder gives
    // nullopt, which leaves the fallback to the caller.
    const Case cases[] = {
        {"# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics\"\r\n", std::filesystem::path("/data/pics")},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},  // switched off
        {"XDG_PICTURES_DIR=$HOME/Bilder\n", std::nullopt},  // not quoted
        {"XDG_PICTURES_DIR=\"Bilder\"\n", std::nullopt},    // neither absolute nor $HOME
        {"", std::nullopt},
        {"\x01\xff garbage", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopShareService::ParseUserDirs(c.text, home), c.folder) << c.text;
}

// Sets an environment variable for the scope and puts the old value back.
class EnvScope {
public:
    // Only the pointer to the name is kept, so the name must outlive the scope, as a string
    // literal does.
    EnvScope(const char* name, const std::string& value) : mName(name) {
        // The old value is copied into a string because the setenv below may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) mOld = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvScope() {
        // A variable that was not set before is removed again, not left as an empty one.
        if (mOld)
            setenv(mName, mOld->c_str(), 1);
        else
            unsetenv(mName);
    }
    // A copy would restore the variable a second time, possibly after a later scope had changed
    // it.
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* mName;
    std::optional<std::string> mOld;
};

TEST(DesktopShareServiceTest, ThePicturesFolderFollowsXdgConfigHomeThenFallsBackToPictures) {
    TestSupport::TempDir home("share-home");
    const std::filesystem::path config = home.GetPath() / "conf";
    std::filesystem::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // HOME points into the temporary folder, so the result does not depend on the folders of
    // whoever runs the test.
    EnvScope homeScope("HOME", home.GetPath().string());
    {
        EnvScope configScope("XDG_CONFIG_HOME", config.string());
        // $HOME/Bilder from the file is expanded with the temporary HOME, and ShareFolder adds its
        // own Tessary folder below it.
        EXPECT_EQ(DesktopShareService::ShareFolder(), home.GetPath() / "Bilder" / "Tessary");
    }
    EnvScope configScope("XDG_CONFIG_HOME", "");  // ~/.config has no user-dirs.dirs
    EXPECT_EQ(DesktopShareService::PicturesFolder(), home.GetPath() / "Pictures");
}

TEST(DesktopShareServiceTest, ANewShareNeverTakesTheNameOfAnEarlierOne) {
    TestSupport::TempDir folder("share-names");
    EXPECT_EQ(DesktopShareService::FreePictureName(folder.GetPath(), "Tessary-2024-03-15"),
              folder.GetPath() / "Tessary-2024-03-15.png");
    std::ofstream(folder.GetPath() / "Tessary-2024-03-15.png") << "x";
    std::ofstream(folder.GetPath() / "Tessary-2024-03-15-2.png") << "x";
    // The plain name and -2 are both taken, so the search goes on to -3. Numbering starts at 2
    // because the name without a number counts as the first.
    EXPECT_EQ(DesktopShareService::FreePictureName(folder.GetPath(), "Tessary-2024-03-15"),
              folder.GetPath() / "Tessary-2024-03-15-3.png");
}

TEST(DesktopShareServiceTest, TheTextGoesToTheClipboardAndAFailingClipboardIsToldToThePlayer) {
    std::string copied;
    DesktopShareService service([&copied](const std::string& text, std::string*) {
        copied = text;
        return true;
    });
    ShareService::Result result;
    // The callback runs before Share returns, so the result can be checked on the next line. The
    // null picture is why pictureSaved stays false.
    service.Share({"Tessary", "hello", nullptr, "Image.png"}, [&result](const ShareService::Result& r) { result = r; });
    EXPECT_EQ(copied, "hello");
    EXPECT_TRUE(result.textCopied);
    EXPECT_FALSE(result.pictureSaved);
    EXPECT_EQ(result.message, "Text copied to the clipboard");

    DesktopShareService broken([](const std::string&, std::string* error) {
        *error = "no clipboard";
        return false;
    });
    // The result still holds textCopied = true from the first share, so false below shows that
    // this callback ran too. The player gets a general message, not the clipboard's own error
    // text.
    broken.Share({"Tessary", "hello", nullptr, "Image.png"}, [&result](const ShareService::Result& r) { result = r; });
    EXPECT_FALSE(result.textCopied);
    EXPECT_EQ(result.message, "The text could not be copied");
}

}  // namespace
}  // namespace Brickfold::Scripts::Services
