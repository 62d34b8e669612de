#include "engine/sdl/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/sdl/RowByRowDecoding.h"

namespace Engine {

namespace {

// Larger sides than this are no picture of ours, and would overflow an int's worth of bytes.
constexpr png_uint_32 kMaxSide = 16384;

// One picture being read. libpng reports errors by a long jump back into
// the step that called it; the steps have nothing with a destructor to
// skip, and whatever needs freeing lives here, freed by the destructor.
class PngReading {
public:
    PngReading(std::string_view bytes, std::string& error) : mBytes(bytes), mError(error) {
        mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        if (mPng != nullptr) mInfo = png_create_info_struct(mPng);
        if (mInfo == nullptr) mError = "out of memory";
    }
    ~PngReading() { png_destroy_read_struct(&mPng, mInfo != nullptr ? &mInfo : nullptr, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    // Reads the header and asks libpng for RGBA rows of 8 bits a channel.
    bool ReadHeader() {
        if (mInfo == nullptr) return false;
        if (setjmp(png_jmpbuf(mPng))) return false;
        png_set_user_limits(mPng, kMaxSide, kMaxSide);
        png_set_read_fn(mPng, this, ReadBytes);
        png_read_info(mPng, mInfo);
        const int colorType = png_get_color_type(mPng, mInfo);
        png_set_strip_16(mPng);
        png_set_expand(mPng);
        png_set_gray_to_rgb(mPng);
        if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(mPng, mInfo, PNG_INFO_tRNS) == 0)
            png_set_filler(mPng, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(mPng);
        png_read_update_info(mPng, mInfo);
        if (png_get_rowbytes(mPng, mInfo) != static_cast<size_t>(Width()) * 4)
            png_error(mPng, "the picture does not decode to RGBA rows");
        return true;
    }

    int Width() const { return static_cast<int>(png_get_image_width(mPng, mInfo)); }
    int Height() const { return static_cast<int>(png_get_image_height(mPng, mInfo)); }

    // Every row, rows[y] being Width() * 4 bytes for row y.
    bool ReadRows(png_bytepp rows) {
        if (setjmp(png_jmpbuf(mPng))) return false;
        png_read_image(mPng, rows);
        png_read_end(mPng, nullptr);
        return true;
    }

private:
    static void ReadBytes(png_structp png, png_bytep out, size_t count) {
        auto* self = static_cast<PngReading*>(png_get_io_ptr(png));
        if (count > self->mBytes.size() - self->mAt) png_error(png, "the file ends inside the picture");
        std::memcpy(out, self->mBytes.data() + self->mAt, count);
        self->mAt += count;
    }

    [[noreturn]] static void OnError(png_structp png, png_const_charp message) {
        static_cast<PngReading*>(png_get_error_ptr(png))->mError = message;
        png_longjmp(png, 1);
    }

    static void OnWarning(png_structp, png_const_charp) {}

    std::string_view mBytes;
    size_t mAt = 0;
    std::string& mError;
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
};

}  // namespace

std::shared_ptr<Texture> PngDecoder::Decode(std::string_view bytes, const std::string& name,
                                            std::string& error) const {
    PngReading reading(bytes, error);
    return reading.ReadHeader() ? RowByRowDecoding::IntoNewTexture(reading, name) : nullptr;
}

bool PngDecoder::DecodeInto(std::string_view bytes, const std::string& /*name*/, const PixelTarget& target,
                            std::string& error) const {
    PngReading reading(bytes, error);
    return reading.ReadHeader() && RowByRowDecoding::IntoTarget(reading, target, error);
}

}  // namespace Engine
