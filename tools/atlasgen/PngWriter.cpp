/*
 * Adapts the PNG encoder's raw-buffer call to ImageFile's callback, leaving directory creation,
 * the temporary file and error reporting to ImageFile.
 */
#include "atlasgen/PngWriter.h"

#include "atlasgen/ImageFile.h"
#include "engine/sdl/PngEncoder.h"

namespace AtlasGen {

void PngWriter::Write(const RgbaImage& image, const std::filesystem::path& file) {
    ImageFile::Write(image, file, [](const RgbaImage& pixels, const std::filesystem::path& path, std::string& error) {
        return Engine::PngEncoder::Write(pixels.Pixels().data(), pixels.Width(), pixels.Height(), path, error);
    });
}

}  // namespace AtlasGen
