#include "engine/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <png.h>

#include <csetjmp>
#include <optional>
#include <cstring>
#include <vector>

#include "engine/PngHeader.h"

namespace Engine {

namespace {

struct PngInput {
    std::string_view bytes;
    size_t at = 0;
    std::string* error = nullptr;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input->bytes.size() - input->at) png_error(png, "the file ends inside the picture");
    std::memcpy(out, input->bytes.data() + input->at, count);
    input->at += count;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<PngInput*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump back here: nothing between setjmp
// and the end has a destructor to skip.
bool ReadPngRows(PngInput& input, png_bytepp rows, int width, int height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, OnPngError, OnPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *input.error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &input, ReadPngBytes);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height) || png_get_bit_depth(png, info) != 8 ||
        png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_error(png, "not an 8-bit RGBA picture of the target's size");
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool SdlImageDecoder::DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                                 std::string& error) const {
    const std::optional<PngHeader> header = PngHeader::Read(bytes);
    if (!header || !header->IsPlainRgba()) return ImageDecoder::DecodeInto(bytes, name, target, error);
    std::vector<png_bytep> rows(static_cast<size_t>(target.height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = target.pixels + static_cast<size_t>(target.pitch) * y;
    PngInput input{bytes, 0, &error};
    return ReadPngRows(input, rows.data(), target.width, target.height);
}

std::shared_ptr<Texture> SdlImageDecoder::Decode(std::string_view bytes, const std::string& name,
                                                 std::string& error) const {
    std::shared_ptr<Texture> texture = DecodeHere(bytes, name, error);
    if (std::this_thread::get_id() != mMadeOn) SDL_TLSCleanup();
    return texture;
}

std::shared_ptr<Texture> SdlImageDecoder::DecodeHere(std::string_view bytes, const std::string& name,
                                                     std::string& error) const {
    if (bytes.empty()) {
        error = "no image data";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    if (loaded == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    // One layout for every source format: RGBA bytes in memory order. A
    // picture decoded in that layout already (most PNGs) is not copied again.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (rgba == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = rgba->w;
    texture->height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    texture->rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->rgba.data() + rowBytes * y, pixels + static_cast<size_t>(rgba->pitch) * y, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace Engine
