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
#include "engine/SaveStore.h"

namespace Engine {

AppendOnlyLineFile::AppendOnlyLineFile(std::filesystem::path path) : mPath(std::move(path)) {}

AppendOnlyLineFile::~AppendOnlyLineFile() {
    if (mFd >= 0) ::close(mFd);
}

bool AppendOnlyLineFile::Open(std::string& error) {
    if (mFd >= 0) return true;
    std::error_code ec;
    if (mPath.has_parent_path()) std::filesystem::create_directories(mPath.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + mPath.parent_path().string() + ": " + ec.message();
        return false;
    }
    mFd = FileCalls::Open(mPath, FileCalls::Mode::Append);
    if (mFd < 0) {
        error = "cannot open " + mPath.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(mFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = mPath.string() + " is not a plain file";
        ::close(mFd);
        mFd = -1;
        return false;
    }
    return true;
}

bool AppendOnlyLineFile::EndsWithoutNewline() const {
    struct stat info {};
    if (::fstat(mFd, &info) != 0 || info.st_size == 0) return false;
    // The descriptor is write-only; the last byte is read through a second
    // one.
    const int reader = FileCalls::Open(mPath, FileCalls::Mode::Read);
    if (reader < 0) return false;
    char last = '\n';
    const bool read = FileCalls::ReadAt(reader, &last, 1, info.st_size - 1) == 1;
    ::close(reader);
    return read && last != '\n';
}

bool AppendOnlyLineFile::Append(std::string_view line, std::string& error) {
    // A line reports what happened up to now, saves included: a crash
    // after it never leaves the line on disk without the saves before it.
    SaveStore::WriteHeld();
    if (!Open(error)) return false;
    std::string whole;
    whole.reserve(line.size() + 2);
    if (EndsWithoutNewline()) whole += '\n';
    whole += line;
    whole += '\n';
    const ssize_t written = ::write(mFd, whole.data(), whole.size());
    if (written == static_cast<ssize_t>(whole.size())) return true;
    error = written < 0 ? "cannot write " + mPath.string() + ": " + std::strerror(errno)
                        : "a short write to " + mPath.string();
    return false;
}

std::vector<std::string> AppendOnlyLineFile::ReadCompleteLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::error_code ec;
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
