#include "engine/RegularFile.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/FileCalls.h"

namespace Engine {
namespace {

std::string TypeProblem(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
#ifdef S_ISSOCK
    if (S_ISSOCK(mode)) return "is a socket, not a file";
#endif
    return "is not a plain file";
}

std::string TooLarge(size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

RegularFile::Result Refused(std::string problem) {
    return {RegularFile::Status::Refused, {}, std::move(problem)};
}

// Reads to the end, one byte past the limit at most, so a file that grows
// while it is read is still refused instead of read without bound.
RegularFile::Result ReadAll(int fd, size_t sizeHint, size_t maxBytes) {
    std::string text;
    text.reserve(sizeHint);
    char buffer[64 * 1024];
    for (;;) {
        const size_t room = maxBytes + 1 - text.size();
        const ssize_t got = ::read(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Refused(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > maxBytes) return Refused(TooLarge(maxBytes));
    }
    return {RegularFile::Status::Read, std::move(text), {}};
}

}  // namespace

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, size_t maxBytes) {
    // Opened without blocking: a pipe with no writer, or a device, must not
    // make it wait.
    const int fd = FileCalls::Open(path, FileCalls::Mode::Read);
    if (fd < 0) {
        if (errno == ENOENT) return {Status::Missing, {}, {}};
        return Refused(std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat info {};
    Result result;
    if (::fstat(fd, &info) != 0) {
        result = Refused(std::string("cannot be read: ") + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Refused(TypeProblem(info.st_mode));
    } else if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > maxBytes) {
        result = Refused(TooLarge(maxBytes));
    } else {
        result = ReadAll(fd, static_cast<size_t>(info.st_size), maxBytes);
    }
    ::close(fd);
    return result;
}

}  // namespace Engine
