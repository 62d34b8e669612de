#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvane {

enum class LogLevel { Info, Warning, Error };

// The switchable writer of debug lines. Off at start: a normal run writes
// nothing; `--log` (or a test) turns it on. Pieces are joined with no
// separator, and an absent piece (a null C string or pointer) adds nothing.
class OrvaneLog {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces where lines go (standard error by default); an empty sink
    // restores the default. Tests use it to capture lines.
    static void SetSink(Sink sink);

    template <typename... Pieces>
    static void Log(const Pieces&... pieces) { Write(LogLevel::Info, pieces...); }
    template <typename... Pieces>
    static void LogWarning(const Pieces&... pieces) { Write(LogLevel::Warning, pieces...); }
    template <typename... Pieces>
    static void LogError(const Pieces&... pieces) { Write(LogLevel::Error, pieces...); }

    template <typename... Pieces>
    static std::string Join(const Pieces&... pieces) {
        std::ostringstream out;
        (Append(out, pieces), ...);
        return out.str();
    }

private:
    template <typename... Pieces>
    static void Write(LogLevel level, const Pieces&... pieces) {
        if (!IsEnabled()) return;
        Emit(level, Join(pieces...));
    }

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
