/*
 * Appends lines to a file through a descriptor that is opened on the first write and then kept.
 * The public Append first offers the line to SaveStore's queue and writes it directly when the
 * queue does not take it. Both ways end in Writer::Append, which mends a missing final newline
 * before adding its own line. ReadCompleteLines works from the path alone and needs no open
 * writer.
 */
#include "engine/AppendOnlyLineFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "engine/FileCalls.h"
#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"

namespace Engine {

AppendOnlyLineFile::AppendOnlyLineFile(std::filesystem::path path)
    : mWriter(std::make_shared<Writer>(std::move(path))) {}

AppendOnlyLineFile::~AppendOnlyLineFile() = default;

AppendOnlyLineFile::Writer::~Writer() {
    if (fd >= 0) ::close(fd);
}

bool AppendOnlyLineFile::Writer::Open(std::string& error) {
    if (fd >= 0) return true;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    fd = FileCalls::Open(path, FileCalls::Mode::Append);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // A folder, pipe or device is refused. Resetting fd to -1 lets the next Append try again and
    // keeps the destructor from closing the descriptor twice.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a plain file";
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

bool AppendOnlyLineFile::Writer::EndsWithoutNewline() const {
    struct stat info {};
    // An empty file has no line to end, so its first line gets no newline before it.
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return false;
    // The descriptor is write-only; the last byte is read through a second
    // one.
    const int reader = FileCalls::Open(path, FileCalls::Mode::Read);
    if (reader < 0) return false;
    char last = '\n';
    const bool read = FileCalls::ReadAt(reader, &last, 1, info.st_size - 1) == 1;
    ::close(reader);
    return read && last != '\n';
}

bool AppendOnlyLineFile::Writer::Append(std::string_view line, std::string& error) {
    if (!Open(error)) return false;
    std::string whole;
    // Room for the line, its newline and a possible newline in front.
    whole.reserve(line.size() + 2);
    if (EndsWithoutNewline()) whole += '\n';
    whole += line;
    whole += '\n';
    // The rest of a short write is not retried; the next call finds the fragment without its
    // newline and ends it first.
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    if (written == static_cast<ssize_t>(whole.size())) return true;
    error = written < 0 ? "cannot write " + path.string() + ": " + std::strerror(errno)
                        : "a short write to " + path.string();
    return false;
}

bool AppendOnlyLineFile::Append(std::string_view line, std::string& error) {
    // A line reports what happened up to now, saves included: a crash
    // after it never leaves the line on disk without the saves before it.
    const bool queued = SaveStore::QueueBehindHeldWrites([writer = mWriter, text = std::string(line)] {
        std::string lateError;
        // The flag lives in the shared writer, so all waiting lines together log one warning, yet
        // each is still tried.
        if (writer->Append(text, lateError) || writer->lateFailureLogged) return;
        writer->lateFailureLogged = true;
        Orvane::OrvaneLog::LogWarning("AppendOnlyLineFile: a line was not written: ", lateError);
    });
    return queued || mWriter->Append(line, error);
}

std::vector<std::string> AppendOnlyLineFile::ReadCompleteLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::error_code ec;
    // With ec given, a missing path or a failed lookup answers false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // getline stops at the end of the file too: such a line had no
        // newline and was cut short.
        if (in.eof()) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Engine
