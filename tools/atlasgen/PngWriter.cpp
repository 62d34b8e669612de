#include "atlasgen/PngWriter.h"

#include <SDL_image.h>

#include "atlasgen/SdlImageFile.h"

namespace AtlasGen {

void PngWriter::Write(const RgbaImage& image, const std::filesystem::path& file) {
    SdlImageFile::Write(image, file, [](SDL_Surface* surface, const char* path) { return IMG_SavePNG(surface, path); });
}

}  // namespace AtlasGen
