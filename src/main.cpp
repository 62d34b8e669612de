// Tessary's entry point: reads the command line and runs the game. This
// build has no window yet, so it plays scenario scripts headless.

#include <iostream>
#include <string>
#include <vector>

#include "startup/CommandLine.h"
#include "startup/HeadlessGame.h"
#include "startup/ScenarioRunner.h"

int main(int argc, char** argv) {
    using Brickfold::Scripts::CommandLine;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<CommandLine> options = CommandLine::Parse(args, error);
    if (!options) {
        std::cerr << "tessary: " << error << "\n" << CommandLine::Usage();
        return Brickfold::Scripts::ScenarioRunner::BAD_SCRIPT;
    }
    if (options->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (!options->headless) {
        std::cerr << "tessary " TESSARY_VERSION ": this build has no game window yet, so there is nothing to show.\n"
                     "Play a scenario without a window instead:\n"
                     "  tessary --headless --script FILE   (examples in tests/scenarios/)\n";
        return 1;
    }
    return Brickfold::Scripts::HeadlessGame::Run(*options, std::cout, std::cerr);
}
