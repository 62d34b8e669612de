#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace SoundGen {

namespace {

// Samples handed to the encoder at a time.
constexpr int kBlock = 4096;

void AppendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// libvorbis's encoder state, released on every way out.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// Moves every finished packet into the stream and every full page (all of
// them, when flushing) to out.
void Drain(Encoder& e, std::string& out) {
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
            ogg_stream_packetin(&e.stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&e.stream, &page) != 0) AppendPage(out, page);
        }
    }
}

}  // namespace

std::string OggVorbisWriter::Encode(const std::vector<float>& samples, int sampleRate, float quality) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(sampleRate) + " Hz at quality " +
                                 std::to_string(quality));
    vorbis_comment_add_tag(&e.comment, "ENCODER", "tessary soundgen");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number: the same description always makes the same file.
    ogg_stream_init(&e.stream, 0x7e55a1);
    e.analysing = true;

    std::string out;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &identification);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The audio starts on a page of its own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);

    for (size_t at = 0; at < samples.size(); at += kBlock) {
        const int count = static_cast<int>(std::min<size_t>(kBlock, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&e.dsp, count);
        for (int i = 0; i < count; ++i) buffer[0][i] = samples[at + static_cast<size_t>(i)];
        vorbis_analysis_wrote(&e.dsp, count);
        Drain(e, out);
    }
    // The end of the stream: the encoder pads the final block and marks the
    // last packet with the true sample count, which the last page carries.
    vorbis_analysis_wrote(&e.dsp, 0);
    Drain(e, out);
    while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(out, page);
    return out;
}

void OggVorbisWriter::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.good()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) throw std::runtime_error("cannot move " + partial.string() + " to " + file.string() + ": " + ec.message());
}

}  // namespace SoundGen
