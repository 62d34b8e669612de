/*
 * Decodes a whole Ogg Vorbis stream held in memory to interleaved float samples. Decode opens
 * vorbisfile on a Source, whose position the Read, Seek and Tell callbacks share, and then pulls
 * blocks until none are left. Once opening has succeeded, ov_clear has to run to release the
 * decoder's state.
 */
#include "OggVorbisReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace SoundGen {

namespace {

// The bytes being decoded, read through vorbisfile's callbacks.
struct Source {
    std::string_view bytes;
    size_t at = 0;
};

size_t Read(void* into, size_t size, size_t count, void* source) {
    auto& s = *static_cast<Source*>(source);
    // Clamped to what is left, so at the end it copies nothing and returns 0, the end of file for
    // vorbisfile.
    const size_t bytes = std::min(size * count, s.bytes.size() - s.at);
    std::memcpy(into, s.bytes.data() + s.at, bytes);
    s.at += bytes;
    return size == 0 ? 0 : bytes / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<Source*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s.at)
                                                                           : static_cast<ogg_int64_t>(s.bytes.size());
    const ogg_int64_t to = base + offset;
    // The position just past the last byte is valid: vorbisfile seeks there and calls Tell to
    // learn the length.
    if (to < 0 || to > static_cast<ogg_int64_t>(s.bytes.size())) return -1;
    s.at = static_cast<size_t>(to);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Source*>(source)->at); }

}  // namespace

OggVorbisReader::Clip OggVorbisReader::Decode(std::string_view bytes) {
    Source source{bytes};
    OggVorbis_File file;
    // No close callback, since the Source is a local of this function.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("not an Ogg Vorbis stream");
    Clip clip;
    const vorbis_info* info = ov_info(&file, -1);
    clip.sampleRate = static_cast<int>(info->rate);
    clip.channels = info->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        // A gap in the data (OV_HOLE) is negative too, so it ends the decoding rather than being
        // skipped.
        if (frames < 0) {
            ov_clear(&file);
            throw std::runtime_error("the Ogg Vorbis stream is damaged");
        }
        // pcm has one array per channel; two channels are stored as left 0, right 0, left 1, right
        // 1.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < clip.channels; ++c) clip.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return clip;
}

}  // namespace SoundGen
