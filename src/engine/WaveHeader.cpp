/*
 * Finds the format and the samples in a WAVE file held in memory by walking its chunks. Read
 * checks the signature, takes the fields from the format block and stops at the first data chunk
 * that follows it. The samples are not copied: the header holds their offset and size within the
 * caller's bytes, and the frame count and length are worked out from those fields.
 */
#include "engine/WaveHeader.h"

namespace Engine {

namespace {

constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatBlockSize = 16;

// Little-endian: bytes 0x44 0xAC give 0xAC44, or 44100. The casts to uint8_t stop a signed char
// from spreading its sign bit. Callers must make sure both bytes exist.
uint16_t ReadU16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

uint32_t ReadU32(std::string_view bytes, size_t at) {
    return static_cast<uint32_t>(ReadU16(bytes, at)) | (static_cast<uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

// Always answers false, so a check can report and return in one statement; reason may be null.
bool Fail(std::string* reason, const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
}

bool ReadFormatBlock(std::string_view bytes, size_t at, size_t size, WaveHeader& header, std::string* reason) {
    // size is already cut to the bytes present, so this test also keeps the fixed offsets below in
    // range. Longer blocks pass, their extra bytes unread.
    if (size < kFormatBlockSize) return Fail(reason, "format block too short");
    header.formatTag = ReadU16(bytes, at);
    header.channels = ReadU16(bytes, at + 2);
    header.sampleRate = ReadU32(bytes, at + 4);
    header.blockAlign = ReadU16(bytes, at + 12);
    header.bitsPerSample = ReadU16(bytes, at + 14);
    if (header.channels == 0 || header.sampleRate == 0 || header.blockAlign == 0)
        return Fail(reason, "format block names no channels, rate or frame size");
    return true;
}

}  // namespace

bool WaveHeader::LooksLikeWave(std::string_view bytes) {
    return bytes.size() >= kRiffHeaderSize && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

std::optional<WaveHeader> WaveHeader::Read(std::string_view bytes, std::string* reason) {
    if (!LooksLikeWave(bytes)) {
        Fail(reason, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    WaveHeader header;
    bool haveFormat = false;
    size_t at = kRiffHeaderSize;
    while (at + kChunkHeaderSize <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t declared = ReadU32(bytes, at + 4);
        const size_t body = at + kChunkHeaderSize;
        const size_t available = bytes.size() - body;
        // A chunk declaring 1000 bytes with 600 left counts as 600, so a cut-off file still yields
        // its samples and body + size stays within bytes.
        const size_t size = declared < available ? declared : available;
        if (id == "fmt ") {
            if (!ReadFormatBlock(bytes, body, size, header, reason)) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // Samples mean nothing without a format before them; leaving the loop here gives the
            // "no format block" reason below.
            if (!haveFormat) break;
            header.dataOffset = body;
            header.dataSize = size;
            return header;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    Fail(reason, haveFormat ? "no sample data" : "no format block before the samples");
    return std::nullopt;
}

// For other format tags a block need not be one frame, so the answer is 0. A partial frame at the
// end is dropped: 10 bytes in frames of 4 give 2.
size_t WaveHeader::GetFrameCount() const {
    const bool fixedFrames = formatTag == FORMAT_PCM || formatTag == FORMAT_FLOAT || formatTag == FORMAT_EXTENSIBLE;
    if (!fixedFrames || blockAlign == 0) return 0;
    return dataSize / blockAlign;
}

double WaveHeader::GetLengthSeconds() const {
    if (sampleRate == 0) return 0;
    // The cast keeps the fraction: 22050 frames at 44100 give 0.5 seconds.
    return static_cast<double>(GetFrameCount()) / sampleRate;
}

}  // namespace Engine
