/*
 * Shrinks finished cards with cairo and lays them out as one picture, a block per event. Compose
 * takes the images by pointer and scales whatever it gets to the thumbnail size, so their owner
 * must keep them until it returns. Both methods draw on a surface, then drop the context and flush
 * before they read the pixels.
 */
#include "cardgen/CardContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "atlasgen/CairoSurface.h"

namespace CardGen {

namespace {

constexpr int EVENTS_PER_ROW = 4;
constexpr int GAP = 6;
constexpr int LABEL = 22;
constexpr int MARGIN = 14;

using SurfacePtr = AtlasGen::CairoSurfacePtr;

}  // namespace

AtlasGen::RgbaImage CardContactSheet::Thumbnail(const AtlasGen::RgbaImage& card, int size) {
    SurfacePtr source = AtlasGen::ToCairoSurface(card);
    SurfacePtr small(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    cairo_t* cr = cairo_create(small.get());
    // Each side has its own factor, so a card that is not square is stretched into one.
    cairo_scale(cr, double(size) / card.Width(), double(size) / card.Height());
    cairo_set_source_surface(cr, source.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to follow the call that sets the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(small.get());
    return AtlasGen::RgbaImage::FromPremultipliedArgb(cairo_image_surface_get_data(small.get()), size, size,
                                                      cairo_image_surface_get_stride(small.get()));
}

AtlasGen::RgbaImage CardContactSheet::Compose(const std::vector<EventCards>& events, int thumbnail) {
    // Room for three cards; a fourth would run into the next block.
    const int blockWidth = 3 * thumbnail + 2 * GAP;
    const int blockHeight = thumbnail + LABEL;
    // Rounds up: 9 events need (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(events.size()) + EVENTS_PER_ROW - 1) / EVENTS_PER_ROW;
    const int width = 2 * MARGIN + EVENTS_PER_ROW * blockWidth + (EVENTS_PER_ROW - 1) * 3 * GAP;
    // With no events, one blank row remains.
    const int height = 2 * MARGIN + std::max(rows, 1) * (blockHeight + 3 * GAP);
    SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    for (size_t e = 0; e < events.size(); ++e) {
        // With a thumbnail of 100 a block is 312 wide and 122 high, so event 5 starts at left 344
        // and top 154.
        const int left = MARGIN + static_cast<int>(e % EVENTS_PER_ROW) * (blockWidth + 3 * GAP);
        const int top = MARGIN + static_cast<int>(e / EVENTS_PER_ROW) * (blockHeight + 3 * GAP);
        // A dark bar where a label would go: cairo's own text would load
        // fontconfig, which keeps memory the leak checker reports.
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.36);
        cairo_rectangle(cr, left, top + LABEL / 2 - 2, 3 * thumbnail + 2 * GAP, 4);
        cairo_fill(cr);
        for (size_t k = 0; k < events[e].cards.size(); ++k) {
            const AtlasGen::RgbaImage& card = *events[e].cards[k];
            SurfacePtr source = AtlasGen::ToCairoSurface(card);
            // Without save and restore, each card's shift and scale would pile up on those before
            // it.
            cairo_save(cr);
            cairo_translate(cr, left + static_cast<double>(k) * (thumbnail + GAP), top + LABEL);
            cairo_scale(cr, double(thumbnail) / card.Width(), double(thumbnail) / card.Height());
            cairo_set_source_surface(cr, source.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet.get());
    return AtlasGen::RgbaImage::FromPremultipliedArgb(cairo_image_surface_get_data(sheet.get()), width, height,
                                                      cairo_image_surface_get_stride(sheet.get()));
}

}  // namespace CardGen
