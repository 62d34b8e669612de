#include "cardgen/JpegWriter.h"

#include <cstdio>
// jpeglib.h needs stdio's FILE declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <string>

#include "atlasgen/ImageFile.h"

namespace CardGen {

namespace {

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to JpegErrors
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg) {
    auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    jpeg->err->format_message(jpeg, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg reports errors by a long jump back here: nothing between setjmp
// and the end has a destructor to skip. The RGBX input has libjpeg skip
// the alpha byte of each pixel.
bool Compress(jpeg_compress_struct& jpeg, JpegErrors& errors, std::FILE* out, const AtlasGen::RgbaImage& image,
              int quality) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, out);
    jpeg.image_width = static_cast<JDIMENSION>(image.Width());
    jpeg.image_height = static_cast<JDIMENSION>(image.Height());
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        // libjpeg only reads the row; the cast serves its C signature.
        JSAMPROW row = const_cast<JSAMPLE*>(image.At(0, static_cast<int>(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

bool WriteJpeg(const AtlasGen::RgbaImage& image, const std::filesystem::path& path, int quality, std::string& error) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        error = "cannot be opened for writing";
        return false;
    }
    JpegErrors errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    const bool written = Compress(jpeg, errors, out, image, quality);
    jpeg_destroy_compress(&jpeg);
    const bool closed = std::fclose(out) == 0;
    if (!written) error = errors.message;
    else if (!closed) error = "the disk refused the bytes";
    return written && closed;
}

}  // namespace

void JpegWriter::Write(const AtlasGen::RgbaImage& image, const std::filesystem::path& file, int quality) {
    AtlasGen::ImageFile::Write(image, file,
                               [quality](const AtlasGen::RgbaImage& pixels, const std::filesystem::path& path,
                                         std::string& error) { return WriteJpeg(pixels, path, quality, error); });
}

}  // namespace CardGen
