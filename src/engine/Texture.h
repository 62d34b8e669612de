#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Decoded pixels, RGBA with 8 bits a channel, rows from the top. A backend
// may attach its own handle (a GPU texture) to draw it faster; the handle
// is a cache, not content, so it may be set on a shared const texture.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    uint32_t PixelAt(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 | rgba[i + 3];
    }

    mutable std::shared_ptr<void> backendHandle;
};

}  // namespace Engine
