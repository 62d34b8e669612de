#pragma once

#include <string>
#include <string_view>

namespace Brickfold::Scripts {

// The start-up's one way out when content the game cannot run without (the
// table file, a sprite atlas of the start-up) is missing or cannot be read.
// Report makes one line naming what failed, its asset path, its file and
// why; writes it to the log file (and the debug log); and puts ErrorScreen
// in place of the loading page. The
// window then exits with EXIT_STATUS once the player closes it; a headless
// run prints the line and exits with it at once. Only the first report
// counts (later ones are logged). Main thread only.
class StartupFailure {
public:
    StartupFailure() = delete;

    static constexpr int EXIT_STATUS = 3;

    // what: "the table file", "the sprite atlas"; problem: why the load failed.
    static void Report(std::string_view what, const std::string& assetPath, const std::string& problem);

    static bool HasFailed();
    // The line of the first report; empty when nothing failed.
    static const std::string& GetMessage();

    static void ResetState();
};

}  // namespace Brickfold::Scripts
