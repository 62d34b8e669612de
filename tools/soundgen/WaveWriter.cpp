/*
 * Builds a complete mono 16-bit wave file in memory, header first, then puts it on disk by way of
 * a temporary file. Encode lays the fields out low byte first by shifting, so the result does not
 * depend on the machine's byte order.
 */
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace SoundGen {

namespace {

void PutU16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

constexpr uint32_t kBytesPerSample = 2;

}  // namespace

std::string WaveWriter::Encode(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // Counts what follows this field: 36 header bytes and the data. One sample gives 38, in a file
    // of 46 bytes.
    PutU32(out, 36 + dataSize);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    PutU32(out, static_cast<uint32_t>(sampleRate) * kBytesPerSample);
    PutU16(out, kBytesPerSample);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataSize);
    for (float sample : samples) {
        // Clamped first, so 1.2 becomes 32767 and cannot wrap round to a negative value; -1
        // becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
    }
    return out;
}

void WaveWriter::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    const std::string bytes = Encode(samples, sampleRate);
    std::error_code ec;
    // An error here is not reported by itself: if the directory is missing, opening the file below
    // fails and throws.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The enclosing block closes the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) throw std::runtime_error("cannot move " + partial.string() + " to " + file.string() + ": " + ec.message());
}

}  // namespace SoundGen
