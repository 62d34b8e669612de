#pragma once

#include <cairo.h>

#include <memory>

#include "atlasgen/RgbaImage.h"

namespace AtlasGen {

using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A cairo copy of a straight-alpha picture, for painting it onto a sheet:
// cairo wants premultiplied ARGB32 (an opaque picture comes out unchanged).
CairoSurfacePtr ToCairoSurface(const RgbaImage& image);

}  // namespace AtlasGen
