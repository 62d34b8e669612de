#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace Engine {

// The file calls whose form differs between POSIX and Windows, each behind
// one function; read, write, close and fstat are the same on both. Every
// call reports failure with errno set, like the C library's.
class FileCalls {
public:
    enum class Mode {
        Read,
        CreateOrTruncate,  // write only, for the owner alone where the system has
                           // modes
        Append,            // write only, created when missing
    };

    // A descriptor or -1. It is not inherited by programs the game starts,
    // and opening a pipe or a device never waits (non-blocking on POSIX;
    // Windows' open does not wait on them).
    static int Open(const std::filesystem::path& path, Mode mode);
    // Flushes a file's data to the disk.
    static bool Sync(int fd);
    // Makes the renames and creations inside a folder durable. Windows
    // cannot flush a folder; Rename writes through there instead.
    static bool SyncFolder(const std::filesystem::path& folder);
    // Renames from over to, replacing a file at to in one step.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Reads at an offset without moving a position others rely on; the
    // count read, or -1.
    static int64_t ReadAt(int fd, void* buffer, size_t size, int64_t offset);
};

}  // namespace Engine
