#include "engine/OrvaneLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Orvane {
namespace {

std::atomic<bool> gEnabled{false};
std::mutex gSinkMutex;
OrvaneLog::Sink gSink;

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

void OrvaneLog::SetEnabled(bool enabled) { gEnabled = enabled; }

bool OrvaneLog::IsEnabled() { return gEnabled; }

void OrvaneLog::SetSink(Sink sink) {
    std::lock_guard lock(gSinkMutex);
    gSink = std::move(sink);
}

void OrvaneLog::Emit(LogLevel level, const std::string& line) {
    std::lock_guard lock(gSinkMutex);
    if (gSink) {
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%s\n", LevelTag(level), line.c_str());
}

}  // namespace Orvane
