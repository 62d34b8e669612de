/*
 * Wraps the image's pixels in a temporary SDL surface for the encoder, then moves the finished
 * file into place or throws with the library's error text.
 */
#include "atlasgen/SdlImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace AtlasGen {

void SdlImageFile::Write(const RgbaImage& image, const std::filesystem::path& file, const Encoder& encode) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // SDL only reads the pixels; the cast serves its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.Pixels().data()), image.Width(), image.Height(), 32, image.Width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int status = encode(surface, temporary.string().c_str());
    // The surface only borrows the pixels, so freeing it leaves the image intact; doing so before
    // the status check releases it on success and failure alike.
    SDL_FreeSurface(surface);
    if (status != 0) {
        std::filesystem::remove(temporary);
        throw std::runtime_error(file.string() + ": cannot be written: " + IMG_GetError());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace AtlasGen
