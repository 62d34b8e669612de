#include "engine/sdl/JpegDecoder.h"

#include <cstdio>
// jpeglib.h needs stdio's FILE declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

#include "engine/sdl/RowByRowDecoding.h"

namespace Engine {

namespace {

// Larger sides than this are no picture of ours, and would overflow an int's worth of bytes.
constexpr JDIMENSION kMaxSide = 16384;

// One picture being read. libjpeg reports errors through the error
// manager, which jumps back into the step that called it; the steps have
// nothing with a destructor to skip, and the decompressor is freed by the
// destructor.
class JpegReading {
public:
    JpegReading(std::string_view bytes, std::string& error) : mBytes(bytes), mError(error) {
        mJpeg.err = jpeg_std_error(&mErrors.manager);
        mErrors.manager.error_exit = OnError;
        mErrors.manager.emit_message = OnMessage;
        mErrors.reading = this;
    }
    // Safe before jpeg_create_decompress too: a zeroed decompressor has nothing to free.
    ~JpegReading() { jpeg_destroy_decompress(&mJpeg); }
    JpegReading(const JpegReading&) = delete;
    JpegReading& operator=(const JpegReading&) = delete;

    // Reads the header and starts decoding to RGBA rows.
    bool ReadHeader() {
        if (setjmp(mErrors.jump)) return false;
        jpeg_create_decompress(&mJpeg);
        jpeg_mem_src(&mJpeg, reinterpret_cast<const unsigned char*>(mBytes.data()),
                     static_cast<unsigned long>(mBytes.size()));
        jpeg_read_header(&mJpeg, TRUE);
        if (mJpeg.image_width > kMaxSide || mJpeg.image_height > kMaxSide) {
            mError = "the picture is larger than " + std::to_string(kMaxSide) + " pixels a side";
            return false;
        }
        mJpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&mJpeg);
        return true;
    }

    int Width() const { return static_cast<int>(mJpeg.output_width); }
    int Height() const { return static_cast<int>(mJpeg.output_height); }

    // Every row, rows[y] being Width() * 4 bytes for row y.
    bool ReadRows(JSAMPARRAY rows) {
        if (setjmp(mErrors.jump)) return false;
        while (mJpeg.output_scanline < mJpeg.output_height)
            jpeg_read_scanlines(&mJpeg, rows + mJpeg.output_scanline, mJpeg.output_height - mJpeg.output_scanline);
        jpeg_finish_decompress(&mJpeg);
        return true;
    }

private:
    struct Errors {
        jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to Errors
        std::jmp_buf jump;
        JpegReading* reading = nullptr;
    };

    [[noreturn]] static void OnError(j_common_ptr jpeg) {
        auto* errors = reinterpret_cast<Errors*>(jpeg->err);
        char message[JMSG_LENGTH_MAX];
        jpeg->err->format_message(jpeg, message);
        errors->reading->mError = message;
        std::longjmp(errors->jump, 1);
    }

    // A warning (level -1) ends the decoding like an error; trace messages are dropped.
    static void OnMessage(j_common_ptr jpeg, int level) {
        if (level < 0) OnError(jpeg);
    }

    std::string_view mBytes;
    std::string& mError;
    Errors mErrors{};
    jpeg_decompress_struct mJpeg{};
};

}  // namespace

std::shared_ptr<Texture> JpegDecoder::Decode(std::string_view bytes, const std::string& name,
                                             std::string& error) const {
    JpegReading reading(bytes, error);
    return reading.ReadHeader() ? RowByRowDecoding::IntoNewTexture(reading, name) : nullptr;
}

bool JpegDecoder::DecodeInto(std::string_view bytes, const std::string& /*name*/, const PixelTarget& target,
                             std::string& error) const {
    JpegReading reading(bytes, error);
    return reading.ReadHeader() && RowByRowDecoding::IntoTarget(reading, target, error);
}

}  // namespace Engine
