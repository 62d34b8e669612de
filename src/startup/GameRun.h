#pragma once

#include <iosfwd>

#include "startup/CommandLine.h"

namespace Brickfold::Scripts {

// The steps every run of the game takes, in a window or headless, each
// reporting its failure on err in words a player can act on.
class GameRun {
public:
    GameRun() = delete;

    // Sends the log's lines to tessary.log in the state folder too
    // (CommandLine::DefaultStateDir), beside standard error.
    static void UseLogFile();

    // Starts the clock at --now, points the asset store at the asset
    // folder, opens the player data folder and installs the desktop's
    // analytics services; false when either folder cannot be used.
    static bool ApplyOptions(const CommandLine& options, std::ostream& err);

    // Roots the asset store at --assets, else at "assets" beside the
    // executable (where the build puts it), else at the installed
    // share/tessary beside its bin/; false when neither exists.
    static bool UseAssetFolder(const CommandLine& options, std::ostream& err);

    // Builds the loading stage, which brings the game up over the next
    // frames; false when its page cannot be built.
    static bool LoadLoadingStage(std::ostream& err);
};

}  // namespace Brickfold::Scripts
