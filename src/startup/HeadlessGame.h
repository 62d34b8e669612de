#pragma once

#include <cstddef>
#include <iosfwd>

#include "startup/CommandLine.h"

namespace Brickfold::Scripts {

// One run of the game without a window: reads and checks the script, sets
// the clock and the data folder, brings the game up from the loading stage
// and plays the script (ScenarioRunner). The end of a script is the end of
// the process, as if it were killed: only a "quit" line runs the quit
// handling. Answers the exit status (ScenarioRunner::ExitCode).
class HeadlessGame {
public:
    HeadlessGame() = delete;

    // Game time the start-up may take before the run gives up.
    static constexpr double START_TIMEOUT_SECONDS = 30;
    // A longer script is refused (a long real one is a few kilobytes).
    static constexpr size_t MAX_SCRIPT_BYTES = 4 * 1024 * 1024;

    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);
};

}  // namespace Brickfold::Scripts
