#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A log of whole lines that only grows, safe against a crash mid-write:
// each line goes out in one write(2) of the whole line with its newline,
// and a file left without a final newline (a line cut short) gets one
// before the next line, so the cut line stands alone and a reader drops
// it. The folder is made on the first write. A line written while saves
// wait for their write (SaveStore::HeldWrites) waits behind them, so that
// it never reaches the disk before what it reports.
class AppendOnlyLineFile {
public:
    explicit AppendOnlyLineFile(std::filesystem::path path);
    ~AppendOnlyLineFile();
    AppendOnlyLineFile(const AppendOnlyLineFile&) = delete;
    AppendOnlyLineFile& operator=(const AppendOnlyLineFile&) = delete;

    // Appends line (without its newline; a newline inside it is the
    // caller's fault and is not checked). False with error filled when the
    // file cannot be opened or the write fails or falls short; a line that
    // waits behind the saves answers true, and its failure, when it comes,
    // is logged as a warning once.
    bool Append(std::string_view line, std::string& error);

    const std::filesystem::path& GetPath() const { return mWriter->path; }

    // The complete lines of the file (each ended by a newline), without
    // their newlines: a last line with no newline is cut short and left
    // out. A missing or unreadable file has none.
    static std::vector<std::string> ReadCompleteLines(const std::filesystem::path& path);

private:
    // The open file, shared with the lines that wait behind the saves, so
    // that they can still be written when this object is gone.
    struct Writer {
        explicit Writer(std::filesystem::path file) : path(std::move(file)) {}
        ~Writer();
        bool Open(std::string& error);
        bool EndsWithoutNewline() const;
        bool Append(std::string_view line, std::string& error);

        std::filesystem::path path;
        int fd = -1;
        bool lateFailureLogged = false;
    };

    std::shared_ptr<Writer> mWriter;
};

}  // namespace Engine
