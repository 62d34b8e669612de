#include "services/UdidGenerator.h"

#include <random>

namespace Brickfold::Scripts::Services {

std::string UdidGenerator::GetUdid() {
    // random_device reads the operating system's generator (getrandom or
    // /dev/urandom), not a seeded sequence, so two installations never
    // share an id.
    std::random_device source;
    Bytes bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = source();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    return FormatUuidV4(bytes);
}

std::string UdidGenerator::FormatUuidV4(Bytes bytes) {
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace Brickfold::Scripts::Services
