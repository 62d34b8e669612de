/*
 * Lets libvorbisfile read a clip from a view of bytes in memory as if it were a file. The library
 * gets the VorbisFile itself as its data source, and the three callbacks work on the view and the
 * position mAt. Read and Rewind rely on the library state that a successful Open sets up.
 */
#include "engine/sdl/VorbisFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Engine {

std::unique_ptr<VorbisFile> VorbisFile::Open(std::string_view bytes, std::string& error) {
    std::unique_ptr<VorbisFile> file(new VorbisFile(bytes));
    // The close callback is null because there is nothing to close: the bytes belong to the
    // caller.
    const ov_callbacks callbacks{ReadCallback, SeekCallback, nullptr, TellCallback};
    if (ov_open_callbacks(file.get(), &file->mFile, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    // Set before the checks below, so that the destructor also clears a stream they reject, yet
    // never one that failed to open.
    file->mOpen = true;
    const vorbis_info* info = ov_info(&file->mFile, -1);
    if (info == nullptr || info->channels < 1 || info->rate < 1) {
        error = "an Ogg Vorbis stream without a channel or a rate";
        return nullptr;
    }
    file->mChannels = info->channels;
    file->mRate = static_cast<int>(info->rate);
    return file;
}

VorbisFile::~VorbisFile() {
    if (mOpen) ov_clear(&mFile);
}

long VorbisFile::Read(float**& channels, int maxFrames) {
    int section = 0;
    long frames = ov_read_float(&mFile, &channels, maxFrames, &section);
    // A hole (a page lost between two good ones) is stepped over, as a
    // player would; anything else wrong ends the clip.
    for (int holes = 0; frames == OV_HOLE && holes < 8; ++holes)
        frames = ov_read_float(&mFile, &channels, maxFrames, &section);
    // Eight retries step over as many holes in a row; a ninth, or any other error code, becomes
    // -1.
    return frames < 0 ? -1 : frames;
}

bool VorbisFile::Rewind() { return ov_pcm_seek(&mFile, 0) == 0; }

size_t VorbisFile::ReadCallback(void* into, size_t size, size_t count, void* self) {
    auto& file = *static_cast<VorbisFile*>(self);
    if (size == 0) return 0;
    // Only whole items are copied: with size 4, count 10 and 30 bytes left, 28 bytes are copied
    // and 7 is returned.
    const size_t bytes = std::min(size * count, file.mBytes.size() - file.mAt) / size * size;
    std::memcpy(into, file.mBytes.data() + file.mAt, bytes);
    file.mAt += bytes;
    return bytes / size;
}

int VorbisFile::SeekCallback(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<VorbisFile*>(self);
    const auto size = static_cast<ogg_int64_t>(file.mBytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.mAt) : size;
    const ogg_int64_t to = base + offset;
    // The end itself is a valid target, since libvorbisfile seeks there to learn the length.
    if (to < 0 || to > size) return -1;
    file.mAt = static_cast<size_t>(to);
    return 0;
}

long VorbisFile::TellCallback(void* self) { return static_cast<long>(static_cast<VorbisFile*>(self)->mAt); }

}  // namespace Engine
