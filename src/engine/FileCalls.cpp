/*
 * Wraps the platform's file calls in two sets of definitions, one for Windows and one for POSIX,
 * chosen at compile time. No state is kept between calls, and a descriptor from Open is the
 * caller's to close. To replace a file durably, Sync the new file, Rename it over the old one,
 * then call SyncFolder on the folder.
 */
#include "engine/FileCalls.h"

#include <fcntl.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace Engine {

#ifdef _WIN32

int FileCalls::Open(const std::filesystem::path& path, Mode mode) {
    // Binary mode keeps the C library from translating line endings, so bytes and offsets match
    // the file.
    int flags = _O_BINARY | _O_NOINHERIT;
    if (mode == Mode::Read) flags |= _O_RDONLY;
    if (mode == Mode::CreateOrTruncate) flags |= _O_WRONLY | _O_CREAT | _O_TRUNC;
    if (mode == Mode::Append) flags |= _O_WRONLY | _O_APPEND | _O_CREAT;
    return ::_wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
}

bool FileCalls::Sync(int fd) { return ::_commit(fd) == 0; }

bool FileCalls::SyncFolder(const std::filesystem::path&) { return true; }

bool FileCalls::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD failure = GetLastError();
    // MoveFileExW reports through GetLastError, so the code is translated to errno here; anything
    // not listed becomes EIO.
    errno = failure == ERROR_FILE_NOT_FOUND || failure == ERROR_PATH_NOT_FOUND     ? ENOENT
            : failure == ERROR_ACCESS_DENIED || failure == ERROR_SHARING_VIOLATION ? EACCES
                                                                                   : EIO;
    return false;
}

int64_t FileCalls::ReadAt(int fd, void* buffer, size_t size, int64_t offset) {
    if (::_lseeki64(fd, offset, SEEK_SET) < 0) return -1;
    return ::_read(fd, buffer, static_cast<unsigned>(size));
}

#else

int FileCalls::Open(const std::filesystem::path& path, Mode mode) {
    // O_NOCTTY keeps a terminal opened by path from becoming the controlling terminal of the
    // process.
    const int common = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode == Mode::Read) return ::open(path.c_str(), O_RDONLY | common);
    if (mode == Mode::CreateOrTruncate) return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | common, 0600);
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | common, 0644);
}

bool FileCalls::Sync(int fd) { return ::fsync(fd) == 0; }

bool FileCalls::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close may overwrite errno, so the value left by fsync is kept across it.
    const int failure = errno;
    ::close(fd);
    errno = failure;
    return synced;
}

// Both paths must be on one file system; otherwise rename fails with EXDEV.
bool FileCalls::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// May return fewer bytes than asked, and 0 at the end of the file.
int64_t FileCalls::ReadAt(int fd, void* buffer, size_t size, int64_t offset) {
    return ::pread(fd, buffer, size, static_cast<off_t>(offset));
}

#endif

}  // namespace Engine
