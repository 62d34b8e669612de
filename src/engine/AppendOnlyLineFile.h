#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A log of whole lines that only grows, safe against a crash mid-write:
// each line goes out in one write(2) of the whole line with its newline,
// and a file left without a final newline (a line cut short) gets one
// before the next line, so the cut line stands alone and a reader drops
// it. The folder is made on the first write.
class AppendOnlyLineFile {
public:
    explicit AppendOnlyLineFile(std::filesystem::path path);
    ~AppendOnlyLineFile();
    AppendOnlyLineFile(const AppendOnlyLineFile&) = delete;
    AppendOnlyLineFile& operator=(const AppendOnlyLineFile&) = delete;

    // Appends line (without its newline; a newline inside it is the
    // caller's fault and is not checked). False with error filled when the
    // file cannot be opened or the write fails or falls short.
    bool Append(std::string_view line, std::string& error);

    const std::filesystem::path& GetPath() const { return mPath; }

    // The complete lines of the file (each ended by a newline), without
    // their newlines: a last line with no newline is cut short and left
    // out. A missing or unreadable file has none.
    static std::vector<std::string> ReadCompleteLines(const std::filesystem::path& path);

private:
    bool Open(std::string& error);
    bool EndsWithoutNewline() const;

    std::filesystem::path mPath;
    int mFd = -1;
};

}  // namespace Engine
