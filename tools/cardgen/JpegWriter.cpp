#include "cardgen/JpegWriter.h"

#include <SDL_image.h>

#include "atlasgen/SdlImageFile.h"

namespace CardGen {

void JpegWriter::Write(const AtlasGen::RgbaImage& image, const std::filesystem::path& file, int quality) {
    AtlasGen::SdlImageFile::Write(image, file, [quality](SDL_Surface* surface, const char* path) {
        return IMG_SaveJPG(surface, path, quality);
    });
}

}  // namespace CardGen
