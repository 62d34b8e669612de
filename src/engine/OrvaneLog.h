#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvane {

enum class LogLevel { Info, Warning, Error };

// The game's log. Warnings and errors are always written; the debug lines
// (Log) only while the log is enabled, which it is not at start: `--log`
// (or a test) turns them on. Pieces are joined with no separator, and an
// absent piece (a null C string or pointer) adds nothing.
//
// Lines go to standard error and, once a file is set, to that file too
// (with the time in front), unless a sink takes them instead.
class OrvaneLog {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // Switches the debug lines on or off.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces where lines go (standard error and the file by default); an
    // empty sink restores the default. Tests and the scenario runner use it
    // to capture lines.
    static void SetSink(Sink sink);

    // Also writes the lines to a file kept small (see LogFile), made on the
    // first line; an empty path stops. A file that cannot be written is
    // reported once on standard error, and the game goes on without it.
    static void SetFile(const std::filesystem::path& path);
    // Writes one line to the file, if one is set: for a sink that shows
    // lines itself.
    static void WriteToFile(LogLevel level, const std::string& line);

    template <typename... Pieces>
    static void Log(const Pieces&... pieces) {
        if (IsEnabled()) Emit(LogLevel::Info, Join(pieces...));
    }
    template <typename... Pieces>
    static void LogWarning(const Pieces&... pieces) { Emit(LogLevel::Warning, Join(pieces...)); }
    template <typename... Pieces>
    static void LogError(const Pieces&... pieces) { Emit(LogLevel::Error, Join(pieces...)); }

    // "[warning] " and "[error] " in front of those lines; nothing for a debug line.
    static const char* LevelTag(LogLevel level);

    template <typename... Pieces>
    static std::string Join(const Pieces&... pieces) {
        std::ostringstream out;
        (Append(out, pieces), ...);
        return out.str();
    }

private:
    template <typename T>
    static void Append(std::ostringstream& out, const T& piece) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return;
        } else if constexpr (std::is_pointer_v<T>) {
            if (piece != nullptr) out << piece;
        } else if constexpr (std::is_same_v<T, bool>) {
            out << (piece ? "True" : "False");
        } else {
            out << piece;
        }
    }

    static void Emit(LogLevel level, const std::string& line);
};

}  // namespace Orvane
