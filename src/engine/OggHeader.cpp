#include "engine/OggHeader.h"

namespace Engine {

namespace {

constexpr std::string_view kCapture = "OggS";
// Capture pattern, version, flags, granule position (8), serial (4), page
// number (4), checksum (4), segment count: the segment table follows.
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentCountAt = 26;
// Packet type 1, "vorbis", version (4), channels (1), sample rate (4).
constexpr std::string_view kIdentification = "\x01vorbis";

uint64_t ReadLittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

bool Fail(std::string* reason, const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
}

}  // namespace

std::optional<OggHeader> OggHeader::Read(std::string_view bytes, std::string* reason) {
    if (bytes.size() < kPageHeaderBytes || bytes.substr(0, kCapture.size()) != kCapture) {
        Fail(reason, "no Ogg page");
        return std::nullopt;
    }
    const size_t packet = kPageHeaderBytes + static_cast<uint8_t>(bytes[kSegmentCountAt]);
    if (bytes.size() < packet + kIdentification.size() + 9 ||
        bytes.substr(packet, kIdentification.size()) != kIdentification) {
        Fail(reason, "no Vorbis stream");
        return std::nullopt;
    }
    OggHeader header;
    header.channels = static_cast<uint8_t>(bytes[packet + kIdentification.size() + 4]);
    header.sampleRate = static_cast<uint32_t>(ReadLittleEndian(bytes, packet + kIdentification.size() + 5, 4));
    if (header.channels == 0 || header.sampleRate == 0) {
        Fail(reason, "a Vorbis header without channels or sample rate");
        return std::nullopt;
    }
    // The last page that says how many samples precede its end (a page
    // that ends in the middle of a packet says -1).
    for (size_t at = bytes.rfind(kCapture); at != std::string_view::npos && at > 0; at = bytes.rfind(kCapture, at - 1)) {
        if (bytes.size() - at < kPageHeaderBytes || bytes[at + kCapture.size()] != 0) continue;  // version 0
        const uint64_t granule = ReadLittleEndian(bytes, at + kGranuleAt, 8);
        if (granule == ~uint64_t{0}) continue;
        header.frameCount = granule;
        return header;
    }
    Fail(reason, "no page with a sample count");
    return std::nullopt;
}

double OggHeader::GetLengthSeconds() const {
    return sampleRate == 0 ? 0 : static_cast<double>(frameCount) / sampleRate;
}

}  // namespace Engine
