/*
 * Converts a straight-alpha picture, pixel by pixel, into a new cairo image surface that the
 * caller owns.
 */
#include "atlasgen/CairoSurface.h"

#include <cstddef>
#include <cstdint>

namespace AtlasGen {

CairoSurfacePtr ToCairoSurface(const RgbaImage& image) {
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height()),
                            cairo_surface_destroy);
    cairo_surface_flush(surface.get());
    uint8_t* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.Width(); ++x) {
            const uint8_t* p = image.At(x, y);
            const uint32_t a = p[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | premultiply(p[0]) << 16 | premultiply(p[1]) << 8 | premultiply(p[2]);
        }
    }
    // Cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace AtlasGen
