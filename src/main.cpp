// Tessary's entry point: installs the desktop platform, reads the command
// line and runs the game, in a window or, with --headless, as a scenario
// script.

#include <iostream>
#include <string>
#include <vector>

#include "app/GlobalInfo.h"
#include "engine/DesktopNotifier.h"
#if TESSARY_DBUS_NOTIFIER
#include "engine/dbus/DbusNotifier.h"
#endif
#include "engine/sdl/SdlPlatform.h"
#include "startup/CommandLine.h"
#include "startup/HeadlessGame.h"
#include "startup/ScenarioRunner.h"
#include "startup/WindowGame.h"

// Parses the arguments, answers help and version directly, and otherwise returns the exit code of
// the window or headless game.
int main(int argc, char** argv) {
    // Runs before the arguments are read, so the platform is installed for headless, help and
    // version runs too.
    Engine::SdlPlatform::Install();
#if TESSARY_DBUS_NOTIFIER
    Engine::DesktopNotifier::Install(&Engine::DbusNotifier::Shared());
#endif
    using Brickfold::Scripts::CommandLine;
    // Skips argv[0], the program's own name.
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<CommandLine> options = CommandLine::Parse(args, error);
    // A bad command line shares the exit code of a bad scenario script, and its message and usage
    // go to the error stream, keeping standard output free for results.
    if (!options) {
        std::cerr << "tessary: " << error << "\n" << CommandLine::Usage();
        return Brickfold::Scripts::ScenarioRunner::BAD_SCRIPT;
    }
    // Tested before version, so help wins when both are given.
    if (options->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "tessary " << Brickfold::Scripts::GlobalInfo::versionName << "\n";
        return 0;
    }
    if (!options->headless) return Brickfold::Scripts::WindowGame::Run(*options, std::cerr);
    return Brickfold::Scripts::HeadlessGame::Run(*options, std::cout, std::cerr);
}
