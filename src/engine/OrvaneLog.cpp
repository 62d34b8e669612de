/*
 * Routes each log line either to an installed sink alone or to standard error and then the
 * optional file. The sink and the file each have their own mutex and the enabled flag is atomic,
 * so threads may log while the settings change. Emit releases the sink's lock before it goes on to
 * the file.
 */
#include "engine/OrvaneLog.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>

#include "engine/LogFile.h"

namespace Orvane {
namespace {

std::atomic<bool> gEnabled{false};
std::mutex gSinkMutex;
OrvaneLog::Sink gSink;

// Its own lock: a sink called under the sink's lock may write to the file.
std::mutex gFileMutex;
std::unique_ptr<Engine::LogFile> gFile;
bool gFileFailureReported = false;

}  // namespace

const char* OrvaneLog::LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Info: break;
    }
    return "";
}

void OrvaneLog::SetEnabled(bool enabled) { gEnabled = enabled; }

bool OrvaneLog::IsEnabled() { return gEnabled; }

void OrvaneLog::SetSink(Sink sink) {
    std::lock_guard lock(gSinkMutex);
    gSink = std::move(sink);
}

void OrvaneLog::SetFile(const std::filesystem::path& path) {
    std::lock_guard lock(gFileMutex);
    gFile = path.empty() ? nullptr : std::make_unique<Engine::LogFile>(path);
    // A newly set file gets its own single failure report.
    gFileFailureReported = false;
}

void OrvaneLog::WriteToFile(LogLevel level, const std::string& line) {
    std::lock_guard lock(gFileMutex);
    if (gFile == nullptr) return;
    // Stamped under the lock, so lines reach the file in the order of their stamping.
    const std::string stamped =
        fmt::format("{:%Y-%m-%d %H:%M:%S} {}{}", fmt::localtime(std::time(nullptr)), LevelTag(level), line);
    std::string error;
    // Append comes first in the condition: each line is still tried after a failure, and only the
    // repeated report is held back.
    if (gFile->Append(stamped, error) || gFileFailureReported) return;
    gFileFailureReported = true;
    std::fprintf(stderr, "[warning] the log file cannot be written (%s); the log goes to standard error only\n",
                 error.c_str());
}

void OrvaneLog::Emit(LogLevel level, const std::string& line) {
    {
        // Held while the sink runs, and not recursive: a sink must not log or call SetSink itself.
        std::lock_guard lock(gSinkMutex);
        if (gSink) {
            gSink(level, line);
            return;
        }
        std::fprintf(stderr, "%s%s\n", LevelTag(level), line.c_str());
    }
    WriteToFile(level, line);
}

}  // namespace Orvane
