#pragma once

#include <cstdint>

namespace AtlasGen {

// Softens a premultiplied ARGB32 picture in place: three box blurs across
// and three down, close to a Gaussian blur. Used for soft shadows.
class BoxBlur {
public:
    static void Apply(uint8_t* data, int width, int height, int stride, double radius);
    // The same for a picture of coverage only (cairo's A8), a quarter of
    // the work: what a shadow needs.
    static void ApplyToAlpha(uint8_t* data, int width, int height, int stride, double radius);

private:
    static void Apply(uint8_t* data, int width, int height, int stride, double radius, int channels);
};

}  // namespace AtlasGen
