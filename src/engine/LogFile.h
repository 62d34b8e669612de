#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Engine {

// An append-only log that stays small: a line that would take the file past
// maxBytes first moves it to NAME.1 (replacing the older one) and starts a
// new one, so at most about twice maxBytes are ever kept. The folder and the
// file are made on the first line, so a run with nothing to report leaves
// nothing behind. Each line is flushed as it is written: the last lines
// before a crash are the ones that matter.
class LogFile {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = 256 * 1024;

    explicit LogFile(std::filesystem::path path, size_t maxBytes = DEFAULT_MAX_BYTES);

    // Appends text and a newline; false with the reason in error when the
    // file cannot be made or written (the next call tries again).
    bool Append(std::string_view text, std::string& error);

    const std::filesystem::path& GetPath() const { return mPath; }
    std::filesystem::path GetOlderPath() const;

private:
    bool Open(std::string& error);
    bool Rotate(std::string& error);

    std::filesystem::path mPath;
    size_t mMaxBytes;
    std::ofstream mOut;
    size_t mSize = 0;
};

}  // namespace Engine
