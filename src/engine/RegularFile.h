#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// Reads a whole file that must be a plain file of bounded size. Whatever
// else stands at the path (a folder, a pipe, a device, a socket) is refused
// without waiting on it: the file is opened without blocking and its type
// is checked before a byte is read. Nothing here throws.
class RegularFile {
public:
    enum class Status {
        Read,       // text holds the whole file
        Missing,    // nothing at the path
        Refused,    // not a plain file, too large, or a read error; problem says which
    };

    struct Result {
        Status status = Status::Missing;
        std::string text;
        // "is a folder", "is larger than 4194304 bytes", "cannot be read: Input/output error" ...
        std::string problem;
    };

    static Result Read(const std::filesystem::path& path, size_t maxBytes);
};

}  // namespace Engine
