#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

// Memory a backend lends for a picture to be decoded straight into (the
// texture it will draw from), so that the decoded pixels exist once and
// are not copied from a buffer of their own. Rows of width * 4 RGBA bytes,
// pitch bytes apart. Whoever fills it may be another thread; the backend
// takes the memory back when the handle, which becomes the picture's
// Texture::backendHandle, is first used.
struct PixelTarget {
    int width = 0;
    int height = 0;
    uint8_t* pixels = nullptr;
    int pitch = 0;
    std::shared_ptr<void> handle;
};

// Lends a target of that size, or null when the backend has none to lend.
using PixelTargetMaker = std::function<std::shared_ptr<PixelTarget>(int width, int height)>;

}  // namespace Engine
