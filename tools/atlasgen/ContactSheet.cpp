/*
 * Paints a check picture of a built atlas on a sheet of fixed width. Compose works in two passes:
 * the first lays out one cell per sprite and so finds the height the cairo surface needs, the
 * second paints both tiles of each cell. ShownSize serves both passes, so layout and painting
 * agree.
 */
#include "atlasgen/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>

#include "atlasgen/CairoSurface.h"

namespace AtlasGen {

namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int MARGIN = 12;
constexpr int GAP = 6;

using SurfacePtr = CairoSurfacePtr;

struct Shown {
    int width;
    int height;
};

// A sprite with a border is shown twice as wide and one and a half times as high: 40x30 becomes
// 80x45. Half pixels are dropped, so a height of 31 gives 46.
Shown ShownSize(const SpriteDescription& sprite) {
    if (!sprite.border) return {sprite.width, sprite.height};
    return {sprite.width * 2, sprite.height * 3 / 2};
}

void PaintPatch(cairo_t* cr, cairo_surface_t* source, std::array<double, 4> from, std::array<double, 4> to) {
    // A border side of 0 makes patches without area; skipping them also keeps the divisions below
    // away from zero.
    if (from[2] <= 0 || from[3] <= 0 || to[2] <= 0 || to[3] <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, to[0], to[1], to[2], to[3]);
    cairo_clip(cr);
    cairo_translate(cr, to[0], to[1]);
    cairo_scale(cr, to[2] / from[2], to[3] / from[3]);
    // The origin is now the patch's target corner, so the source is shifted back to bring the
    // patch's own corner there.
    cairo_set_source_surface(cr, source, -from[0], -from[1]);
    // At the rim of the picture the filter then repeats the edge pixels instead of blending in
    // clear ones.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Draws the sprite at (x, y) in the shown size: the corners as they are, the
// edges stretched along, the middle stretched both ways.
void PaintSprite(cairo_t* cr, const AtlasBuilder::PlacedSprite& sprite, double x, double y) {
    SurfacePtr source = ToCairoSurface(sprite.image);
    const SpriteDescription& d = sprite.description;
    const Shown shown = ShownSize(d);
    // The order is left, bottom, right, top, while y grows downwards, so the first row of patches
    // takes border[3]. Without a border only the middle patch has any area.
    const std::array<int, 4> border = d.border.value_or(std::array<int, 4>{0, 0, 0, 0});
    const double left = border[0], bottom = border[1], right = border[2], top = border[3];
    const double fromX[4] = {0, left, d.width - right, double(d.width)};
    const double fromY[4] = {0, top, d.height - bottom, double(d.height)};
    const double toX[4] = {x, x + left, x + shown.width - right, x + shown.width};
    const double toY[4] = {y, y + top, y + shown.height - bottom, y + shown.height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            PaintPatch(cr, source.get(),
                       {fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]},
                       {toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]});
}

struct Cell {
    int x, y;
};

}  // namespace

RgbaImage ContactSheet::Compose(const AtlasBuilder::Atlas& atlas) {
    // Flow the cells (two tiles each) in rows.
    std::vector<Cell> cells;
    int x = GAP, y = GAP, rowHeight = 0;
    for (const AtlasBuilder::PlacedSprite& sprite : atlas.sprites) {
        const Shown shown = ShownSize(sprite.description);
        // A 100x50 sprite without a border takes a cell of 2 * 124 + 6 = 254 by 74.
        const int cellWidth = 2 * (shown.width + 2 * MARGIN) + GAP;
        const int cellHeight = shown.height + 2 * MARGIN;
        // The second condition keeps a cell wider than the sheet from leaving an empty row before
        // it.
        if (x + cellWidth + GAP > SHEET_WIDTH && x > GAP) {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        cells.push_back({x, y});
        x += cellWidth + GAP;
        rowHeight = std::max(rowHeight, cellHeight);
    }
    const int height = y + rowHeight + GAP;

    SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SHEET_WIDTH, height), cairo_surface_destroy);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.52);
    cairo_paint(cr);
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const Shown shown = ShownSize(atlas.sprites[i].description);
        const int tileWidth = shown.width + 2 * MARGIN, tileHeight = shown.height + 2 * MARGIN;
        const double tiles[2][3] = {{1, 1, 1}, {0.08, 0.08, 0.08}};
        for (int t = 0; t < 2; ++t) {
            const int tileX = cells[i].x + t * (tileWidth + GAP);
            cairo_set_source_rgb(cr, tiles[t][0], tiles[t][1], tiles[t][2]);
            cairo_rectangle(cr, tileX, cells[i].y, tileWidth, tileHeight);
            cairo_fill(cr);
            PaintSprite(cr, atlas.sprites[i], tileX + MARGIN, cells[i].y + MARGIN);
        }
    }
    // The context is released and the surface flushed before the pixels are read directly.
    cairo_destroy(cr);
    cairo_surface_flush(sheet.get());
    return RgbaImage::FromPremultipliedArgb(cairo_image_surface_get_data(sheet.get()), SHEET_WIDTH, height,
                                            cairo_image_surface_get_stride(sheet.get()));
}

}  // namespace AtlasGen
