/*
 * Checks how a log call becomes a line at the sink: the arguments are joined in order, the method
 * called decides the level, and switching the log off drops some calls and keeps others. The lines
 * are read back either from a LogCapture or from a sink the test installs itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LogManager.h"
#include "support/LogCapture.h"

using Orvane::LogLevel;
using Orvane::LogManager;

namespace {

TEST(LogManagerTest, JoinsThePiecesAtTheirLevels) {
    TestSupport::LogCapture log;
    LogManager::Log("Noti: add noti count:", 60);
    // The pieces are appended with no separator, so "a", 1, 'b' and 2.5 come out as a1b2.5.
    LogManager::LogWarning("a", 1, 'b', 2.5);
    LogManager::LogError("Add guide log error: ", std::string("guide_1"));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Noti: add noti count:60");
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[1].text, "a1b2.5");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].text, "Add guide log error: guide_1");
    EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
}

// Off, the debug lines are dropped; warnings and errors are always written,
// so a failure is seen without --log.
TEST(LogManagerTest, WhileTheLogIsOffOnlyWarningsAndErrorsAreWritten) {
    std::vector<std::string> lines;
    Orvane::OrvaneLog::SetSink([&](LogLevel level, const std::string& line) {
        lines.push_back(Orvane::OrvaneLog::LevelTag(level) + line);
    });
    Orvane::OrvaneLog::SetEnabled(false);
    LogManager::Log("Noti: add noti count:", 60);
    LogManager::LogWarning("warning");
    LogManager::LogError("error");
    LogManager::LogCommonEvent("event", "key", 1);
    LogManager::LogAllPlatformEvent("event", "key", 1);
    // The sink holds a reference to the local lines vector, so it is taken away before that vector
    // goes out of scope.
    Orvane::OrvaneLog::SetSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"[warning] warning", "[error] error"}));
}

TEST(LogManagerTest, EventReportsAreAcceptedAndIgnored) {
    TestSupport::LogCapture log;
    LogManager::LogCommonEvent("level_start", "level", 3);
    LogManager::LogAllPlatformEvent("level_start", "level", 3);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
