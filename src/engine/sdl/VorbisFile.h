#pragma once

#include <vorbis/vorbisfile.h>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// An Ogg Vorbis clip read through libvorbisfile straight from bytes in
// memory, which the caller keeps alive while the file is open.
class VorbisFile {
public:
    // The open file, or null with the reason in error.
    static std::unique_ptr<VorbisFile> Open(std::string_view bytes, std::string& error);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int GetChannels() const { return mChannels; }
    int GetRate() const { return mRate; }

    // Up to maxFrames frames as one float array per channel (owned by the
    // file until the next call); 0 at the end, -1 when the stream is damaged.
    long Read(float**& channels, int maxFrames);
    // Back to the first sample, exactly: a loop restarts with no gap.
    bool Rewind();

private:
    explicit VorbisFile(std::string_view bytes) : mBytes(bytes) {}

    static size_t ReadCallback(void* into, size_t size, size_t count, void* self);
    static int SeekCallback(void* self, ogg_int64_t offset, int whence);
    static long TellCallback(void* self);

    std::string_view mBytes;
    size_t mAt = 0;
    OggVorbis_File mFile{};
    bool mOpen = false;
    int mChannels = 0;
    int mRate = 0;
};

}  // namespace Engine
