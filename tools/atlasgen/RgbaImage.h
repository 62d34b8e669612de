#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace AtlasGen {

// Pixels with straight (not premultiplied) alpha, RGBA bytes in memory
// order, rows from the top: the layout of the atlas pages.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height);

    // From cairo's ARGB32 layout: native-endian 32-bit words with
    // premultiplied colour.
    static RgbaImage FromPremultipliedArgb(const uint8_t* data, int width, int height, int stride);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    uint8_t* At(int x, int y) { return mPixels.data() + (static_cast<size_t>(y) * mWidth + x) * 4; }
    const uint8_t* At(int x, int y) const { return mPixels.data() + (static_cast<size_t>(y) * mWidth + x) * 4; }
    const std::vector<uint8_t>& Pixels() const { return mPixels; }

    // Gives fully transparent pixels next to visible ones the colour of
    // their visible neighbours (alpha stays 0), spreading up to `reach`
    // pixels. Filtering while scaling then blends an edge with its own
    // colour instead of with black, so edges get no dark fringe.
    void BleedColorIntoClear(int reach);

    // Copies source with its top-left corner at (x, y); it must fit.
    void Blit(const RgbaImage& source, int x, int y);

    // Repeats the outermost pixels of the rectangle (x, y, width, height)
    // `amount` pixels outwards on every side, corners included, so that
    // filtering at the rectangle's edge never reaches a neighbour's pixels.
    void ExtrudeEdges(int x, int y, int width, int height, int amount);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mPixels;
};

}  // namespace AtlasGen
