#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {
namespace {

std::string Describe(const char* step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

bool AtomicFile::WriteAndSync(const std::filesystem::path& path, std::string_view content, std::string& error) {
    // O_NONBLOCK: a pipe left where the file goes fails the write instead
    // of waiting for a reader for ever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Describe("cannot create", path);
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (!ok) error = Describe("cannot write", path);
    if (ok && ::fsync(fd) != 0) {
        error = Describe("cannot flush", path);
        ok = false;
    }
    // close can report a delayed write error that the data never arrived.
    if (::close(fd) != 0 && ok) {
        error = Describe("cannot close", path);
        ok = false;
    }
    return ok;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = Describe("cannot flush folder", folder);
    ::close(fd);
    return ok;
}

bool AtomicFile::Replace(const std::filesystem::path& path, const std::filesystem::path& tempPath,
                         std::string_view content, const std::filesystem::path& previousPath,
                         std::string& error) {
    if (!WriteAndSync(tempPath, content, error)) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Between these two renames the file itself is missing while the
    // previous version holds the old content; a reader falls back to it.
    if (!previousPath.empty() && Exists(path) && ::rename(path.c_str(), previousPath.c_str()) != 0) {
        error = Describe("cannot keep the previous version of", path);
        ::unlink(tempPath.c_str());
        return false;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path);
        ::unlink(tempPath.c_str());
        return false;
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return SyncFolder(folder, error);
}

}  // namespace Engine
