/*
 * Turns a sprite description into pixels: Render makes one transparent surface, sends the shapes
 * through DrawShape in list order and converts the result to an RgbaImage. DrawShape picks a
 * drawing function by kind, and groups call it again for their children, so they can nest. The
 * cairo context carries the shared state down that recursion: the matrix gathers the transforms of
 * the enclosing groups, and the operator says whether paint adds or removes. Groups that blur,
 * fade or erase are drawn on a layer of their own first.
 */
#include "atlasgen/SpriteRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "atlasgen/BoxBlur.h"

namespace AtlasGen {

namespace {

constexpr double PI = 3.14159265358979323846;
// Far enough for any scale the game draws a sprite at.
constexpr int BLEED_REACH = 4;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo reports failure through the surface's status and not by a null pointer, so the status must
// be checked before use. A new image surface starts fully transparent, which the layers rely on.
SurfacePtr NewSurface(int width, int height) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo cannot make a surface of that size");
    return surface;
}

// Callers check IsSet first, because kind None would fall through to the radial branch. Cairo ties
// a pattern to the matrix in force when the source is set, so gradients turn and scale with their
// group.
void SetSource(cairo_t* cr, const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        cairo_set_source_rgba(cr, paint.color.r, paint.color.g, paint.color.b, paint.color.a);
        return;
    }
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.linear[0], paint.linear[1], paint.linear[2], paint.linear[3])
            : cairo_pattern_create_radial(paint.radial[0], paint.radial[1], 0, paint.radial[0], paint.radial[1],
                                          paint.radial[2]);
    for (const ColorStop& stop : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g, stop.color.b, stop.color.a);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// Goes clockwise from the top right corner; cairo_arc joins each arc to the one before with a
// straight line, which makes the sides. Radii are held to half the shorter side so that
// neighbouring arcs cannot overlap: on a 40 by 10 rectangle a radius of 8 becomes 5.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, std::array<double, 4> radii) {
    const double limit = std::min(w, h) / 2;
    for (double& r : radii) r = std::clamp(r, 0.0, limit);
    const auto [tl, tr, br, bl] = radii;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - tr, y + tr, tr, -PI / 2, 0);
    cairo_arc(cr, x + w - br, y + h - br, br, 0, PI / 2);
    cairo_arc(cr, x + bl, y + h - bl, bl, PI / 2, PI);
    cairo_arc(cr, x + tl, y + tl, tl, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void SetStrokeStyle(cairo_t* cr, const Shape& shape) {
    cairo_set_line_width(cr, shape.strokeWidth);
    cairo_set_line_cap(cr, shape.cap == LineCap::Butt    ? CAIRO_LINE_CAP_BUTT
                           : shape.cap == LineCap::Round ? CAIRO_LINE_CAP_ROUND
                                                         : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, shape.join == LineJoin::Miter   ? CAIRO_LINE_JOIN_MITER
                            : shape.join == LineJoin::Round ? CAIRO_LINE_JOIN_ROUND
                                                            : CAIRO_LINE_JOIN_BEVEL);
}

// Fills and then strokes the current path, which is kept for neither.
void FillAndStrokePath(cairo_t* cr, const Shape& shape) {
    if (shape.fill.IsSet()) {
        SetSource(cr, shape.fill);
        cairo_fill_preserve(cr);
    }
    if (shape.stroke.IsSet()) {
        SetSource(cr, shape.stroke);
        SetStrokeStyle(cr, shape);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void DrawRect(cairo_t* cr, const Shape& shape) {
    const auto [x, y, w, h] = shape.rect;
    if (shape.fill.IsSet()) {
        RoundedRectPath(cr, x, y, w, h, shape.radii);
        SetSource(cr, shape.fill);
        cairo_fill(cr);
    }
    // The path is moved inwards by half the stroke width so that the ink ends at the rectangle's
    // edge. A width of 4 on a 20 wide rectangle gives a path 16 wide; a corner radius of 6 becomes
    // 4, and 6 again at the outer edge.
    if (shape.stroke.IsSet()) {
        const double half = shape.strokeWidth / 2;
        std::array<double, 4> radii = shape.radii;
        for (double& r : radii) r = std::max(0.0, r - half);
        RoundedRectPath(cr, x + half, y + half, w - 2 * half, h - 2 * half, radii);
        SetSource(cr, shape.stroke);
        SetStrokeStyle(cr, shape);
        cairo_stroke(cr);
    }
}

// An ellipse is a circle drawn under a squashed matrix; the matrix is put
// back before painting, so strokes keep their width all round.
void CirclePath(cairo_t* cr, const Shape& shape, double inset) {
    // With radius 10 and a stroke 4 wide the inset is 2, so the path has radius 8 and the ink runs
    // from 6 to 10.
    const double rx = std::max(0.0, shape.radius - inset);
    const double ry = std::max(0.0, (shape.radiusY > 0 ? shape.radiusY : shape.radius) - inset);
    cairo_save(cr);
    cairo_translate(cr, shape.center[0], shape.center[1]);
    // A scale of 0 cannot be inverted and would put the context into an error state for good,
    // hence the tiny lower limit.
    cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void DrawCircle(cairo_t* cr, const Shape& shape) {
    if (shape.fill.IsSet()) {
        CirclePath(cr, shape, 0);
        SetSource(cr, shape.fill);
        cairo_fill(cr);
    }
    if (shape.stroke.IsSet()) {
        CirclePath(cr, shape, shape.strokeWidth / 2);
        SetSource(cr, shape.stroke);
        SetStrokeStyle(cr, shape);
        cairo_stroke(cr);
    }
}

void DrawPoints(cairo_t* cr, const Shape& shape) {
    cairo_move_to(cr, shape.points[0][0], shape.points[0][1]);
    for (size_t i = 1; i < shape.points.size(); ++i) cairo_line_to(cr, shape.points[i][0], shape.points[i][1]);
    if (shape.closed) cairo_close_path(cr);
    FillAndStrokePath(cr, shape);
}

void DrawPath(cairo_t* cr, const Shape& shape) {
    for (const PathStep& step : shape.path) {
        const auto& p = step.p;
        switch (step.op) {
            case PathStep::Op::Move: cairo_move_to(cr, p[0], p[1]); break;
            case PathStep::Op::Line: cairo_line_to(cr, p[0], p[1]); break;
            case PathStep::Op::Cubic: cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]); break;
            case PathStep::Op::Close: cairo_close_path(cr); break;
        }
    }
    cairo_set_fill_rule(cr, shape.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    FillAndStrokePath(cr, shape);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void DrawShape(cairo_t* cr, const Shape& shape, int width, int height);

void DrawChildren(cairo_t* cr, const Shape& group, int width, int height) {
    // Each copy starts from the saved matrix, so angles do not add up: four copies stand at 0, 90,
    // 180 and 270 degrees. A count of 0 draws nothing.
    for (int copy = 0; copy < group.copies; ++copy) {
        cairo_save(cr);
        cairo_translate(cr, group.origin[0], group.origin[1]);
        cairo_rotate(cr, 2 * PI * copy / group.copies);
        cairo_translate(cr, -group.origin[0], -group.origin[1]);
        for (const Shape& child : group.children) DrawShape(cr, child, width, height);
        cairo_restore(cr);
    }
}

// A blurred group is drawn on a surface of its own, softened, and then laid
// on the sprite as one picture.
void DrawBlurredGroup(cairo_t* cr, const Shape& group, int width, int height) {
    SurfacePtr layer = NewSurface(width, height);
    {
        ContextPtr layerContext(cairo_create(layer.get()), cairo_destroy);
        // With the caller's matrix copied over, the children land on the same pixels of the layer
        // as they would on the sprite.
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        cairo_set_matrix(layerContext.get(), &matrix);
        DrawChildren(layerContext.get(), group, width, height);
    }
    // BoxBlur changes the pixels behind cairo's back: the flush finishes pending drawing first,
    // and marking the surface dirty afterwards makes cairo drop what it had cached.
    cairo_surface_flush(layer.get());
    BoxBlur::Apply(cairo_image_surface_get_data(layer.get()), width, height,
                   cairo_image_surface_get_stride(layer.get()), group.blur);
    cairo_surface_mark_dirty(layer.get());
    cairo_save(cr);
    // The layer is already in sprite pixels; under the group's matrix it would be transformed a
    // second time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.get(), 0, 0);
    cairo_paint_with_alpha(cr, group.opacity);
    cairo_restore(cr);
}

// The shadow is the group's coverage, blurred, offset and painted in the
// shadow's colour. Only the pixels the group covers (plus the blur's reach)
// are blurred, so a small motif on a large picture stays cheap.
void DrawDropShadow(cairo_t* cr, const Shape& group, int width, int height) {
    // Runs with the group's transform already in the matrix and before the group is drawn, so the
    // shadow lies beneath. Recording the children first gives the extent of their ink.
    const Shape::DropShadow& shadow = *group.shadow;
    SurfacePtr recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
    {
        ContextPtr recorder(cairo_create(recording.get()), cairo_destroy);
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        cairo_set_matrix(recorder.get(), &matrix);
        DrawChildren(recorder.get(), group, width, height);
    }
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &w, &h);
    // A layer painted inside the group (an erase or a fade) has no bounds
    // of its own: then the whole sprite is the shadow's source.
    if (w < 0 || h < 0 || x < -width || y < -height) {
        x = 0;
        y = 0;
        w = width;
        h = height;
    }
    // Three blur passes each spread the coverage by the radius, and 2 pixels are spare: a blur of
    // 4 gives 14, so ink starting at x 10 puts the left edge at -4.
    const int reach = static_cast<int>(std::ceil(shadow.blur * 3)) + 2;
    const int left = std::max(static_cast<int>(std::floor(x)) - reach, -reach - static_cast<int>(std::abs(shadow.dx)));
    const int top = std::max(static_cast<int>(std::floor(y)) - reach, -reach - static_cast<int>(std::abs(shadow.dy)));
    const int right = std::min(static_cast<int>(std::ceil(x + w)) + reach, width + reach);
    const int bottom = std::min(static_cast<int>(std::ceil(y + h)) + reach, height + reach);
    if (w <= 0 || h <= 0 || right <= left || bottom <= top) return;
    // Only the coverage matters: an alpha-only layer.
    SurfacePtr layer(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top), cairo_surface_destroy);
    if (cairo_surface_status(layer.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo cannot make a surface of that size");
    {
        ContextPtr layerContext(cairo_create(layer.get()), cairo_destroy);
        cairo_set_source_surface(layerContext.get(), recording.get(), -left, -top);
        cairo_paint(layerContext.get());
    }
    cairo_surface_flush(layer.get());
    if (shadow.blur > 0)
        BoxBlur::ApplyToAlpha(cairo_image_surface_get_data(layer.get()), right - left, bottom - top,
                              cairo_image_surface_get_stride(layer.get()), shadow.blur);
    cairo_surface_mark_dirty(layer.get());
    cairo_save(cr);
    // Under the identity matrix dx and dy are sprite pixels, so the shadow falls the same way
    // however the group is turned or mirrored.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a * group.opacity);
    cairo_mask_surface(cr, layer.get(), left + shadow.dx, top + shadow.dy);
    cairo_restore(cr);
}

// Looks only at direct children: a nested group with erasing children makes its own layer when
// DrawGroup reaches it.
bool ErasesWithin(const Shape& group) {
    return std::any_of(group.children.begin(), group.children.end(), [](const Shape& child) { return child.erase; });
}

void DrawGroup(cairo_t* cr, const Shape& group, int width, int height) {
    cairo_save(cr);
    // Cairo applies the last call first: a point is moved by minus the origin, scaled or mirrored,
    // rotated, moved back and then translated. With origin (10, 10), scale 2, no rotation and
    // translate (5, 0), the point (12, 10) ends at (19, 10).
    cairo_translate(cr, group.translate[0], group.translate[1]);
    cairo_translate(cr, group.origin[0], group.origin[1]);
    cairo_rotate(cr, group.rotate * PI / 180);
    cairo_scale(cr, group.mirror ? -group.scale : group.scale, group.scale);
    cairo_translate(cr, -group.origin[0], -group.origin[1]);
    if (group.shadow) DrawDropShadow(cr, group, width, height);
    if (group.blur > 0) {
        DrawBlurredGroup(cr, group, width, height);
    } else if (group.opacity < 1 || group.erase || ErasesWithin(group)) {
        // Drawn as one layer so that overlapping children fade or cut as one,
        // and a child that erases cuts only its own group.
        cairo_push_group(cr);
        // The pushed group takes over the caller's operator. In an erasing group that is DEST_OUT,
        // which would leave the fresh layer empty; the pop brings it back, so painting the
        // finished layer does the cutting.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        DrawChildren(cr, group, width, height);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, group.opacity);
    } else {
        DrawChildren(cr, group, width, height);
    }
    cairo_restore(cr);
}

void DrawShape(cairo_t* cr, const Shape& shape, int width, int height) {
    cairo_save(cr);
    // DEST_OUT removes as much as the source's alpha, whatever its colour: a fill of alpha 0.5
    // halves what is there. The save and restore keep the operator from reaching the next shape.
    if (shape.erase) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    switch (shape.kind) {
        case Shape::Kind::Rect: DrawRect(cr, shape); break;
        case Shape::Kind::Circle: DrawCircle(cr, shape); break;
        case Shape::Kind::Line:
        case Shape::Kind::Polyline: DrawPoints(cr, shape); break;
        case Shape::Kind::Path: DrawPath(cr, shape); break;
        case Shape::Kind::Group: DrawGroup(cr, shape, width, height); break;
    }
    cairo_restore(cr);
}

}  // namespace

RgbaImage SpriteRenderer::Render(const SpriteDescription& sprite) {
    SurfacePtr surface = NewSurface(sprite.width, sprite.height);
    {
        ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
        for (const Shape& shape : sprite.shapes) DrawShape(cr.get(), shape, sprite.width, sprite.height);
        // A cairo context keeps its first error and ignores later drawing, so one check after the
        // last shape is enough for this context.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(sprite.origin + ": cairo failed: " + cairo_status_to_string(cairo_status(cr.get())));
    }
    cairo_surface_flush(surface.get());
    RgbaImage image = RgbaImage::FromPremultipliedArgb(cairo_image_surface_get_data(surface.get()), sprite.width,
                                                       sprite.height, cairo_image_surface_get_stride(surface.get()));
    image.BleedColorIntoClear(BLEED_REACH);
    return image;
}

}  // namespace AtlasGen
