/*
 * Hands the headless game script paths it must refuse, and checks the exit status, the reason on
 * the error stream and that nothing reaches the output stream.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "startup/HeadlessGame.h"
#include "startup/ScenarioRunner.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Brickfold::Scripts::CommandLine;
using Brickfold::Scripts::HeadlessGame;
using Brickfold::Scripts::ScenarioRunner;

// Script paths that are not a readable plain file of sane size: each is
// refused at once with the malformed-script status, before the game starts.
TEST(HeadlessGameTest, AScriptThatIsNotAReadablePlainFileIsRefusedAtOnce) {
    TestSupport::TempDir dir("headless-script");
    fs::create_directory(dir.GetPath() / "folder.scenario");
    // Opening a pipe for reading waits until something writes to it, and nothing does here. The
    // runner has to look at the kind of file before it opens it, or the test would hang.
    ASSERT_EQ(::mkfifo((dir.GetPath() / "pipe.scenario").c_str(), 0600), 0);
    std::ofstream(dir.GetPath() / "huge.scenario") << "wait 1\n";
    // Grows the file to 4194305 bytes, one over the limit, although it starts with a valid
    // command; size alone must cause the refusal.
    fs::resize_file(dir.GetPath() / "huge.scenario", HeadlessGame::MAX_SCRIPT_BYTES + 1);

    struct Case {
        fs::path script;
        std::string problem;
    };
    // /dev/zero never ends, so reading it whole would not finish either.
    const Case cases[] = {
        {dir.GetPath() / "folder.scenario", "is a folder"},
        {dir.GetPath() / "pipe.scenario", "is a pipe"},
        {"/dev/zero", "is a device"},
        {dir.GetPath() / "huge.scenario", "is larger than 4194304 bytes"},
        {dir.GetPath() / "missing.scenario", "no such file"},
    };
    for (const Case& c : cases) {
        CommandLine options;
        options.headless = true;
        options.script = c.script;
        std::ostringstream out, err;
        EXPECT_EQ(HeadlessGame::Run(options, out, err), ScenarioRunner::BAD_SCRIPT) << c.script;
        EXPECT_NE(err.str().find("cannot read the script " + c.script.string() + ": " + c.problem), std::string::npos)
            << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
