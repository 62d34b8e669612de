/*
 * Creates missing parent directories, has the encoder fill a sibling ".tmp" file, then renames it,
 * or removes it and throws with the encoder's reason.
 */
#include "atlasgen/ImageFile.h"

#include <stdexcept>

namespace AtlasGen {

void ImageFile::Write(const RgbaImage& image, const std::filesystem::path& file, const Encoder& encode) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // A sibling path keeps the rename within one directory.
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::string error;
    if (!encode(image, temporary, error)) {
        std::filesystem::remove(temporary);
        throw std::runtime_error(file.string() + ": cannot be written: " + error);
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace AtlasGen
