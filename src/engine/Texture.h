#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Decoded pixels, RGBA with 8 bits a channel, rows from the top. A backend
// may attach its own handle (a GPU texture) to draw it faster; the handle
// is a cache, not content, so it may be set on a shared const texture.
//
// A backend that has its own copy may let the pixels go (ReleasePixels)
// when the texture knows where to get them again (reloadPixels, e.g. a
// decode of its file), and brings them back (RestorePixels) when it needs
// them once more, for another renderer.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // Mutable only so that a backend may release and restore the pixels of
    // a shared const texture; their content never changes.
    mutable std::vector<uint8_t> rgba;
    // The same pixels again, width * height * 4 bytes; empty when they
    // cannot be had (then ReleasePixels keeps them).
    std::function<std::vector<uint8_t>()> reloadPixels;

    // Lets the pixels go when they can be had again; whether they went.
    bool ReleasePixels() const {
        if (!reloadPixels || rgba.empty()) return false;
        std::vector<uint8_t>().swap(rgba);
        return true;
    }
    // Whether the pixels are there, bringing released ones back.
    bool RestorePixels() const {
        const size_t size = static_cast<size_t>(width) * height * 4;
        if (rgba.size() >= size) return true;
        if (!reloadPixels) return false;
        std::vector<uint8_t> pixels = reloadPixels();
        if (pixels.size() < size) return false;
        rgba = std::move(pixels);
        return true;
    }

    uint32_t PixelAt(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 | rgba[i + 3];
    }

    mutable std::shared_ptr<void> backendHandle;
};

}  // namespace Engine
