/*
 * Turns the program's arguments into a CommandLine and supplies the default folders. Parse goes
 * through the arguments once, left to right, and gives up at the first bad one with a reason in
 * error. It judges each option by itself, so combinations such as --headless with --script are not
 * checked here.
 */
#include "startup/CommandLine.h"

#include <cstdlib>

#include "engine/UserFolders.h"
#include "startup/ScenarioScript.h"

namespace Brickfold::Scripts {

const char* CommandLine::Usage() {
    // The option list is written by hand, so a change to the options in Parse needs the same
    // change here.
    return "usage: tessary [--data-dir DIR] [--now TIME] [--log] [--assets DIR] [--setting KEY=VALUE]...\n"
           "       tessary --headless [--data-dir DIR] [--now TIME] [--log] [--assets DIR]\n"
           "               [--setting KEY=VALUE]... --script FILE\n"
           "  without --headless the game opens in a window\n"
           "  --headless      run without a window, in fixed 1/60 s frames\n"
           "  --script FILE   the scenario to play (one command a line, see tests/scenarios)\n"
           "  --data-dir DIR  the player data folder (default: $XDG_DATA_HOME/tessary,\n"
           "                  else ~/.local/share/tessary)\n"
           "  --now TIME      start the clock at TIME: local 2024-03-15T10:00:00 (zone: TZ)\n"
           "                  or @unixseconds; it then runs on with game time\n"
           "  --log           also write the debug lines (warnings and errors always go to\n"
           "                  standard error and to $XDG_STATE_HOME/tessary/tessary.log)\n"
           "  --assets DIR    the asset folder (default: assets/ beside the executable,\n"
           "                  else the installed share/tessary)\n"
           "  --version       print the version and exit\n"
           "  --setting KEY=VALUE  lays VALUE over the build setting KEY for this run\n"
           "                  (ads.house.fill=false: the house ads never fill)\n"
           "exit status: 0 the script ran and every expectation held, 1 an expectation\n"
           "failed, 2 a malformed line or a missing element, 3 the game did not start\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the argument after the current option and moves i onto it, so the loop does not
        // read it again as an option. arg stays bound to the option itself, which the error texts
        // and the choice of path below rely on. The next argument is taken as it is, even if it
        // starts with dashes.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument further along still makes the whole
            // call fail.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--script") {
            const std::string* path = value();
            // A repeated path option overwrites the earlier one, so the last wins.
            if (path == nullptr) return std::nullopt;
            (arg == "--data-dir" ? options.dataDir : arg == "--assets" ? options.assetsDir : options.script) = *path;
        } else if (arg == "--now") {
            const std::string* time = value();
            if (time == nullptr) return std::nullopt;
            options.now = ScenarioScript::ParseTime(*time);
            if (!options.now) {
                error = "bad time for --now: " + *time +
                        " (local 2024-03-15T10:00:00, or @unixseconds; years 1 to 9999)";
                return std::nullopt;
            }
        } else if (arg == "--setting") {
            const std::string* setting = value();
            if (setting == nullptr) return std::nullopt;
            const size_t equals = setting->find('=');
            // Only the first equals sign splits, so "a=b=c" gives key "a" and value "b=c". "a=" is
            // accepted with an empty value, while "=b" is refused for want of a key. Repeated
            // settings are all kept, in the order given.
            if (equals == std::string::npos || equals == 0) {
                error = "--setting needs KEY=VALUE";
                return std::nullopt;
            }
            options.settings.emplace_back(setting->substr(0, equals), setting->substr(equals + 1));
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

std::filesystem::path CommandLine::DefaultDataDir() {
    // With no user data folder to be had, the data goes under the working directory, so the place
    // then depends on where the game was started.
    if (const std::filesystem::path data = Engine::UserFolders::Data(); !data.empty()) return data / "tessary";
    return std::filesystem::current_path() / "tessary-data";
}

std::filesystem::path CommandLine::DefaultStateDir() {
    // Same fallback as for the data, but under its own name, so the two stay apart in the working
    // directory.
    if (const std::filesystem::path state = Engine::UserFolders::State(); !state.empty()) return state / "tessary";
    return std::filesystem::current_path() / "tessary-state";
}

}  // namespace Brickfold::Scripts
