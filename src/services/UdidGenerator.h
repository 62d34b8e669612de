#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Brickfold::Scripts::Services {

// The player's id: a random UUID (version 4) in its 36-character text
// form, from the system's random source. The player record asks for one
// once, on its first start, and keeps it.
class UdidGenerator {
public:
    using Bytes = std::array<uint8_t, 16>;

    // A new id from the system's random source.
    static std::string GetUdid();
    // The id of 16 random bytes: the version and variant bits set, written
    // as lower-case hex groups 8-4-4-4-12.
    static std::string FormatUuidV4(Bytes bytes);
};

}  // namespace Brickfold::Scripts::Services
