/*
 * Checks a log that stores analytics events as JSON lines and reads them back. The fixture pins
 * the clock and the time zone, so a whole line can be compared as text, and works in a temporary
 * folder. Events go in through Write and are then looked at twice: as raw complete lines and as
 * parsed entries, because a broken line counts among the first but not among the second. Other
 * tests tie the log to the save store's held writes, put a file where its folder belongs, and
 * change the environment variables that choose its default path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AnalyticsLogFile.h"
#include "engine/AppendOnlyLineFile.h"
#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TimeZoneScope.h"

namespace {

using Engine::AnalyticsEvent;
using Engine::AnalyticsLogFile;
using Engine::AppendOnlyLineFile;

class AnalyticsLogFileTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::SetNow(1710496800); }  // 2024-03-15 10:00:00 UTC
    // The manual time is shared by the whole process, so it would carry over into later tests if
    // it were left set.
    void TearDown() override { Engine::Clock::UseSystemTime(); }

    // The two folders below the temporary one do not exist at the start; the first test relies on
    // the log to make them.
    std::filesystem::path File() const { return dir.GetPath() / "state" / "tessary" / "analytics.jsonl"; }

    TestSupport::TempDir dir{"analytics-log"};
    // POSIX zone strings count hours west of UTC, so -5:30 lies ahead of it: 10:00 UTC is written
    // as 15:30 local time.
    TestSupport::TimeZoneScope zone{"IST-5:30"};
};

// Holds a string, an integer and a floating-point value, so the expected line shows which kinds
// are quoted and which are not.
const AnalyticsEvent START{"StartLevel_DC", "tok123", {{"realWord", std::string("CRANE,SLATE")}, {"isSoundOn", int64_t{1}},
                                                   {"spendTime", 12.5}}, 0};

TEST_F(AnalyticsLogFileTest, EachEventIsOneLineWithItsParametersInOrderTheLocalTimeAndThePlayer) {
    AnalyticsLogFile log(File(), [] { return "player-7"; });
    log.Write("firebase", START);
    log.Write("adjust", {"NewRegister", "secret", {}, 0});

    const std::vector<std::string> lines = AppendOnlyLineFile::ReadCompleteLines(File());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              R"({"service":"firebase","event":"StartLevel_DC","parameters":{"realWord":"CRANE,SLATE",)"
              R"("isSoundOn":1,"spendTime":12.5},"time":"2024-03-15T15:30:00","player":"player-7"})");
    EXPECT_EQ(lines[1].find("secret"), std::string::npos) << "a service's token is never written out";
    EXPECT_EQ(AnalyticsLogFile::Read(File()).size(), 2u);
}

// A crash can leave a line cut short, anywhere in it: the reader drops it,
// the next write starts on a line of its own, and nothing stops. A line cut
// just before its newline is whole and counts.
TEST_F(AnalyticsLogFileTest, ALineCutShortIsSkippedAndTheNextLineStandsAlone) {
    const std::string whole = AnalyticsLogFile::Line("firebase", START, 1710496800, "p");
    struct Case {
        size_t cut;
        size_t entriesAfter;
    };
    // Cuts of one character and of half the line leave broken JSON, so the first line and the new
    // event make 2 entries. A cut at the full size lacks just the newline, which the next write
    // supplies, and that makes 3.
    for (const Case c : {Case{1, 2}, Case{whole.size() / 2, 2}, Case{whole.size(), 3}}) {
        SCOPED_TRACE(c.cut);
        std::filesystem::create_directories(File().parent_path());
        // This replaces the file of the previous round, which is why one readable entry is
        // expected here in all three cases.
        dir.Write("state/tessary/analytics.jsonl", whole + "\n" + whole.substr(0, c.cut));
        EXPECT_EQ(AnalyticsLogFile::Read(File()).size(), 1u) << "a line without its newline is not read";

        AnalyticsLogFile log(File(), [] { return "p"; });
        log.Write("facebook", {"fb_mobile_activate_app", "", {}, 0});
        const auto entries = AnalyticsLogFile::Read(File());
        ASSERT_EQ(entries.size(), c.entriesAfter);
        EXPECT_EQ(entries.back()["event"], "fb_mobile_activate_app");
        const std::vector<std::string> lines = AppendOnlyLineFile::ReadCompleteLines(File());
        // Raw lines are counted without parsing, so the fragment is one of the three whether or
        // not it is valid JSON.
        ASSERT_EQ(lines.size(), 3u) << "the cut line ends where the new one begins";
        EXPECT_EQ(lines[1], whole.substr(0, c.cut));
    }
}

// A line reports what was saved before it: while the saves wait for their
// write, so does the line, and it goes out behind them even when the log
// that wrote it is gone by then.
TEST_F(AnalyticsLogFileTest, ALineWrittenWhileSavesWaitGoesOutBehindThem) {
    const std::filesystem::path data = dir.GetPath() / "data";
    ASSERT_TRUE(Engine::SaveStore::Open(data));
    {
        Engine::SaveStore::HeldWrites held;
        Engine::SaveStore::Set("/SaveFile", "wins", 1);
        {
            AnalyticsLogFile log(File(), [] { return "p"; });
            log.Write("firebase", START);
        }
        EXPECT_TRUE(AppendOnlyLineFile::ReadCompleteLines(File()).empty()) << "the line waits for the save";
        EXPECT_FALSE(std::filesystem::exists(data / "SaveFile.json"));
        // Queued after the line, this check runs when the hold is released at the end of the
        // block. It captures data by reference, which is fine because data outlives the hold.
        EXPECT_TRUE(Engine::SaveStore::QueueBehindHeldWrites([&] {
            EXPECT_TRUE(std::filesystem::exists(data / "SaveFile.json"));
            EXPECT_EQ(AppendOnlyLineFile::ReadCompleteLines(File()).size(), 1u) << "save, then line";
        }));
    }
    EXPECT_EQ(AnalyticsLogFile::Read(File()).size(), 1u);
    Engine::SaveStore::Close();
}

TEST_F(AnalyticsLogFileTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    // With a regular file named state in the way, the folders below it cannot be created, so all
    // three writes fail for the same reason.
    dir.Write("state", "a file where the folder should be");
    TestSupport::LogCapture capture;
    AnalyticsLogFile log(File(), [] { return "p"; });
    for (int i = 0; i < 3; ++i) log.Write("firebase", START);
    EXPECT_EQ(capture.Count({"Analytics: events are not recorded"}), 1u) << capture.All();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.GetPath() / "state")) << "the file in the way is left alone";
}

// A relative XDG_STATE_HOME is treated as if it were unset and falls back to HOME; with neither
// variable the path is empty.
TEST(AnalyticsLogFilePathTest, TheFileLivesInTheStateFolderOfTheUser) {
    struct Case {
        const char* state;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg/state", "/home/p", "/xdg/state/tessary/analytics.jsonl"},
        {nullptr, "/home/p", "/home/p/.local/state/tessary/analytics.jsonl"},
        {"relative/state", "/home/p", "/home/p/.local/state/tessary/analytics.jsonl"},
        {nullptr, nullptr, ""},
    };
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned. After
    // the loop the old pointers serve just to tell a variable that was unset from one that was
    // empty.
    const std::string state = savedState ? savedState : "", home = savedHome ? savedHome : "";
    for (const Case& c : cases) {
        c.state ? ::setenv("XDG_STATE_HOME", c.state, 1) : ::unsetenv("XDG_STATE_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(AnalyticsLogFile::DefaultPath().string(), c.expected);
    }
    savedState ? ::setenv("XDG_STATE_HOME", state.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
