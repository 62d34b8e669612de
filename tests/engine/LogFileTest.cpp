/*
 * Checks LogFile on real files in a temporary folder, then the static log that writes to a file of
 * its own. Append makes missing folders, ends each line with a newline, and moves the file to a
 * single older copy before a line that would pass the limit. Failure comes back as false with a
 * text in error. The last test changes the log's static state and switches it off again.
 */
#include "engine/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/OrvaneLog.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as written. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFileTest, MakesItsFolderOnTheFirstLineAndAppendsToWhatIsThere) {
    TestSupport::TempDir dir("logfile");
    const fs::path path = dir.GetPath() / "state" / "tessary" / "tessary.log";
    {
        Engine::LogFile log(path);
        EXPECT_FALSE(fs::exists(path.parent_path()));
        std::string error;
        ASSERT_TRUE(log.Append("first", error)) << error;
    }
    // A second object on the same path must add to the file, not start it anew.
    Engine::LogFile again(path);
    std::string error;
    ASSERT_TRUE(again.Append("second", error)) << error;
    EXPECT_EQ(ReadAll(path), "first\nsecond\n");
}

// The file and its one older copy never hold much more than the limit each,
// and the newest lines are always in the file itself.
TEST(LogFileTest, MovesAFullFileAsideToOneOlderCopy) {
    TestSupport::TempDir dir("logfile-rotate");
    const fs::path path = dir.GetPath() / "tessary.log";
    Engine::LogFile log(path, 20);
    std::string error;
    struct Step {
        const char* line;
        const char* file;
        const char* older;  // nullptr: not there yet
    };
    // A short line is 9 bytes with its newline. Two make 18 and fit in 20; the third would make
    // 27, so the file moves aside first. The long line is 29 bytes and is still written whole, in
    // a file of its own. Each move replaces the older copy.
    const Step steps[] = {
        {"aaaaaaaa", "aaaaaaaa\n", nullptr},
        {"bbbbbbbb", "aaaaaaaa\nbbbbbbbb\n", nullptr},
        {"cccccccc", "cccccccc\n", "aaaaaaaa\nbbbbbbbb\n"},
        {"a line longer than the limit", "a line longer than the limit\n", "cccccccc\n"},
        {"d", "d\n", "a line longer than the limit\n"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        ASSERT_TRUE(log.Append(step.line, error)) << error;
        EXPECT_EQ(ReadAll(path), step.file);
        if (step.older == nullptr) EXPECT_FALSE(fs::exists(log.GetOlderPath()));
        else EXPECT_EQ(ReadAll(log.GetOlderPath()), step.older);
    }
}

TEST(LogFileTest, AFileThatCannotBeMadeIsAnErrorNotACrash) {
    TestSupport::TempDir dir("logfile-blocked");
    // A plain file in the folder's place makes creating the folder fail. The temporary stream
    // closes at the end of this statement.
    std::ofstream(dir.GetPath() / "plain") << "a file where the folder should be";
    Engine::LogFile log(dir.GetPath() / "plain" / "tessary.log");
    std::string error;
    EXPECT_FALSE(log.Append("line", error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
}

// Without a sink the log writes warnings and errors, stamped with the time,
// to its file; the debug lines only while they are switched on.
TEST(LogFileTest, TheLogWritesWarningsAndErrorsToItsFileAndDebugLinesOnlyWhenOn) {
    TestSupport::TempDir dir("logfile-log");
    const fs::path path = dir.GetPath() / "tessary.log";
    Orvane::OrvaneLog::SetFile(path);
    Orvane::OrvaneLog::Log("hidden debug line");
    Orvane::OrvaneLog::LogWarning("a warning ", 1);
    Orvane::OrvaneLog::LogError("an error");
    Orvane::OrvaneLog::SetEnabled(true);
    Orvane::OrvaneLog::Log("shown debug line");
    // The switch and the file are static, so leaving them set would carry over into later tests in
    // the same process.
    Orvane::OrvaneLog::SetEnabled(false);
    Orvane::OrvaneLog::SetFile({});

    std::istringstream lines(ReadAll(path));
    std::string line;
    std::vector<std::string> texts;
    while (std::getline(lines, line)) {
        // Guards the index and the substr below, which throws when the line is shorter than 20.
        ASSERT_GT(line.size(), 20u) << line;
        EXPECT_EQ(line[4], '-') << "a date first: " << line;
        texts.push_back(line.substr(20));  // after "YYYY-MM-DD HH:MM:SS "
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"[warning] a warning 1", "[error] an error", "shown debug line"}));
}

}  // namespace
