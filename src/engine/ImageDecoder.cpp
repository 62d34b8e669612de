/*
 * Fallback path that decodes into a temporary texture, then copies it into the caller's pixels.
 */
#include "engine/ImageDecoder.h"

#include <cstring>

namespace Engine {

bool ImageDecoder::DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                              std::string& error) const {
    const std::shared_ptr<Texture> decoded = Decode(bytes, name, error);
    if (!decoded) return false;
    if (decoded->width != target.width || decoded->height != target.height) {
        error = "the picture is not the size of its target";
        return false;
    }
    // Rows are copied singly because the pitch may exceed them: 100 pixels are 400 bytes, even
    // where the pitch is 512.
    const size_t rowBytes = static_cast<size_t>(target.width) * 4;
    for (int y = 0; y < target.height; ++y)
        std::memcpy(target.pixels + static_cast<size_t>(target.pitch) * y, decoded->rgba.data() + rowBytes * y,
                    rowBytes);
    return true;
}

}  // namespace Engine
