#pragma once

// A command-line tool of the build run as a shell would run it, its
// standard output and error caught together, for the tests of the tools'
// messages and exit codes.

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace TestSupport {

struct ToolRun {
    int exitCode = -1;  // -1 when it could not be started or did not exit
    std::string output;
};

// `tool` is a path below the build folder ("tools/soundgen/soundgen"),
// `arguments` the rest of the command line.
inline ToolRun RunBuiltTool(const std::string& tool, const std::string& arguments) {
    const std::string command = std::string(TESSARY_BINARY_DIR) + "/" + tool + " " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace TestSupport
