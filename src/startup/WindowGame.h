#pragma once

#include <iosfwd>

#include "startup/CommandLine.h"

namespace Brickfold::Scripts {

// The game in a window: opens it, sets the data folder, brings the game up
// from the loading stage and runs until the window closes. Answers the
// exit status: 0 after a normal close, 1 when there is no display or the
// game cannot start.
class WindowGame {
public:
    WindowGame() = delete;

    // The save store file that remembers the window's place and size.
    static constexpr const char* WINDOW_SETTINGS_FILE = "/WindowSettings";

    static int Run(const CommandLine& options, std::ostream& err);
};

}  // namespace Brickfold::Scripts
