#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brickfold::Scripts {

// The options of the tessary program.
//
//   tessary --headless [--data-dir DIR] [--now TIME] [--log] [--assets DIR]
//           [--setting KEY=VALUE]... --script FILE
//
// Without --headless the game wants a window, which this build cannot
// open yet.
struct CommandLine {
    bool headless = false;
    bool log = false;
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> script;
    std::optional<double> now;  // Unix seconds
    // Build settings laid over the build's file, in order (--setting K=V).
    std::vector<std::pair<std::string, std::string>> settings;

    static const char* Usage();

    // Parses the arguments after the program name; error names the first
    // problem (an unknown option, a missing or bad value).
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);

    // $XDG_DATA_HOME/tessary, else ~/.local/share/tessary (%APPDATA%\tessary
    // on Windows).
    static std::filesystem::path DefaultDataDir();
    // Where the log file goes: $XDG_STATE_HOME/tessary, else
    // ~/.local/state/tessary (%LOCALAPPDATA%\tessary on Windows).
    static std::filesystem::path DefaultStateDir();
};

}  // namespace Brickfold::Scripts
