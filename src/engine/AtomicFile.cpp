#include "engine/AtomicFile.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/FileCalls.h"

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

// Removes the temporary file a failed write leaves behind, as unlink would:
// a folder standing in its place is not the write's own and stays.
void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored))) return;
    std::filesystem::remove(path, ignored);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

bool AtomicFile::WriteAndSync(const std::filesystem::path& path, std::string_view content, std::string& error) {
    // Opened without blocking: a pipe left where the file goes fails the
    // write instead of waiting for a reader for ever.
    const int fd = FileCalls::Open(path, FileCalls::Mode::CreateOrTruncate);
    if (fd < 0) {
        error = Describe("cannot create", path);
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (!ok) error = Describe("cannot write", path);
    if (ok && !FileCalls::Sync(fd)) {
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
    if (FileCalls::SyncFolder(folder)) return true;
    error = Describe("cannot flush folder", folder);
    return false;
}

bool AtomicFile::Replace(const std::filesystem::path& path, const std::filesystem::path& tempPath,
                         std::string_view content, const std::filesystem::path& previousPath,
                         std::string& error, FolderFlush folderFlush) {
    if (!WriteAndSync(tempPath, content, error)) {
        RemoveQuietly(tempPath);
        return false;
    }
    // Between these two renames the file itself is missing while the
    // previous version holds the old content; a reader falls back to it.
    if (!previousPath.empty() && Exists(path) && !FileCalls::Rename(path, previousPath)) {
        error = Describe("cannot keep the previous version of", path);
        RemoveQuietly(tempPath);
        return false;
    }
    if (!FileCalls::Rename(tempPath, path)) {
        error = Describe("cannot replace", path);
        RemoveQuietly(tempPath);
        return false;
    }
    if (folderFlush == FolderFlush::ByCaller) return true;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return SyncFolder(folder, error);
}

}  // namespace Engine
