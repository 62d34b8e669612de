/*
 * Holds the pixel operations that turn a rendered drawing into atlas content: converting
 * premultiplied colour to straight alpha, spreading colour into clear pixels, copying images into
 * a larger one and repeating their edges outwards. All of them address the one byte buffer through
 * At, which checks no bounds, so each method keeps its own coordinates inside the image. Edges are
 * extruded from what the buffer holds at that moment, so a blit has to come first.
 */
#include "atlasgen/RgbaImage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace AtlasGen {

RgbaImage::RgbaImage(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height * 4, 0) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("an image needs a positive size");
}

RgbaImage RgbaImage::FromPremultipliedArgb(const uint8_t* data, int width, int height, int stride) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, not pixels, so rows may carry padding at their end.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint8_t* out = image.At(x, y);
            out[3] = static_cast<uint8_t>(a);
            if (a == 0) continue;  // colour stays black; BleedColorIntoClear may give it one
            const uint32_t channels[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
            // Adding a / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The clamp keeps a channel larger than its alpha from wrapping in a byte.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (channels[c] * 255 + a / 2) / a));
        }
    }
    return image;
}

void RgbaImage::BleedColorIntoClear(int reach) {
    // Pixels coloured so far: visible ones from the start, then each ring
    // of transparent ones as it takes the average of its coloured neighbours.
    std::vector<uint8_t> coloured(static_cast<size_t>(mWidth) * mHeight, 0);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) coloured[static_cast<size_t>(y) * mWidth + x] = At(x, y)[3] > 0;

    for (int pass = 0; pass < reach; ++pass) {
        // Pixels filled in this pass are marked only after the scan; marking them at once would
        // let colour run further along the scan direction and break the limit of one pixel per
        // pass.
        std::vector<std::pair<int, int>> ring;
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                if (coloured[static_cast<size_t>(y) * mWidth + x]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= mWidth || ny >= mHeight) continue;
                        if (!coloured[static_cast<size_t>(ny) * mWidth + nx]) continue;
                        const uint8_t* n = At(nx, ny);
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                uint8_t* p = At(x, y);
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
                ring.emplace_back(x, y);
            }
        }
        // No clear pixel touches a coloured one any more, so further passes would change nothing.
        if (ring.empty()) return;
        for (const auto& [x, y] : ring) coloured[static_cast<size_t>(y) * mWidth + x] = 1;
    }
}

void RgbaImage::Blit(const RgbaImage& source, int x, int y) {
    if (x < 0 || y < 0 || x + source.mWidth > mWidth || y + source.mHeight > mHeight)
        throw std::out_of_range("the image does not fit at that place");
    for (int row = 0; row < source.mHeight; ++row)
        std::memcpy(At(x, y + row), source.At(0, row), static_cast<size_t>(source.mWidth) * 4);
}

void RgbaImage::ExtrudeEdges(int x, int y, int width, int height, int amount) {
    if (x - amount < 0 || y - amount < 0 || x + width + amount > mWidth || y + height + amount > mHeight)
        throw std::out_of_range("no room to extrude the rectangle's edges");
    // Left and right columns first, then whole rows including the new
    // columns, which fills the corners with the corner pixels.
    for (int row = y; row < y + height; ++row) {
        // With x = 2, width = 3 and amount = 2, columns 1 and 0 copy column 2, while 5 and 6 copy
        // column 4.
        for (int i = 1; i <= amount; ++i) {
            std::memcpy(At(x - i, row), At(x, row), 4);
            std::memcpy(At(x + width - 1 + i, row), At(x + width - 1, row), 4);
        }
    }
    const size_t rowBytes = static_cast<size_t>(width + 2 * amount) * 4;
    for (int i = 1; i <= amount; ++i) {
        std::memcpy(At(x - amount, y - i), At(x - amount, y), rowBytes);
        std::memcpy(At(x - amount, y + height - 1 + i), At(x - amount, y + height - 1), rowBytes);
    }
}

}  // namespace AtlasGen
