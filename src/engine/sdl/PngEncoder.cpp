/*
 * Turns a caller's RGBA pixels into a PNG on disk: Write checks the size, opens the file and
 * points at each row, then WriteRows drives libpng over those rows. Bytes, flushes and errors come
 * back from libpng through callbacks that share one PngOutput. The error text lands in a string
 * local to Write, which puts the file's path in front of it for the caller.
 */
#include "engine/sdl/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <fstream>
#include <vector>

namespace Engine {

namespace {

// Borrowed pointers to locals of Write; libpng carries this struct as both its io pointer and its
// error pointer.
struct PngOutput {
    std::ofstream* out = nullptr;
    std::string* error = nullptr;
};

void WriteBytes(png_structp png, png_bytep bytes, size_t count) {
    std::ofstream& out = *static_cast<PngOutput*>(png_get_io_ptr(png))->out;
    if (!out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count)))
        png_error(png, "the disk refused the bytes");
}

void FlushBytes(png_structp png) { static_cast<PngOutput*>(png_get_io_ptr(png))->out->flush(); }

// libpng requires this handler not to return. The jump lands in WriteRows with a non-zero value,
// where the structs are freed.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<PngOutput*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump back here: nothing between setjmp
// and the end has a destructor to skip.
bool WriteRows(PngOutput& output, png_bytepp rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, OnPngError, OnPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info stays null when png could not be created.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        *output.error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, WriteBytes, FlushBytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngEncoder::Write(const uint8_t* rgba, int width, int height, const std::filesystem::path& file,
                       std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "a picture needs a size above zero";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + file.string() + " for writing";
        return false;
    }
    // libpng only reads the rows; the cast serves its C signature.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // With width 3 the rows start at bytes 0, 12 and 24; widening before multiplying keeps large
    // pictures from overflowing int.
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(rgba) + static_cast<size_t>(width) * 4 * y;
    std::string reason;
    PngOutput output{&out, &reason};
    const bool written = WriteRows(output, rows.data(), width, height);
    // Closing flushes the stream's buffer, so a full disk may show up only here.
    out.close();
    if (!written || out.fail()) {
        error = "cannot write " + file.string() + ": " + (reason.empty() ? "the disk refused the bytes" : reason);
        return false;
    }
    return true;
}

}  // namespace Engine
