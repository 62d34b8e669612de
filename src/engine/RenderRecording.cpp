/*
 * Keeps drawing calls in a list instead of drawing them, compares that list with an earlier one,
 * and sends the calls on to a device one region at a time. Each recorded call carries a bounding
 * rectangle, which ChangedSince turns into regions to redraw and Replay uses to skip calls that
 * cannot touch the region. Clear also stores the output size that both of them read, so it has to
 * be recorded before either is used. Textures are held by plain pointer, so they must stay alive
 * for as long as the recording may be replayed.
 */
#include "engine/RenderRecording.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Linear filtering and anti-aliased edges reach about a pixel beyond a
// quad's corners; text bitmaps are placed on whole pixels. An upright quad
// on whole pixels (what the scene renderer makes of every unturned image)
// is drawn as a rectangle: it touches its own pixels and no others.
constexpr float QUAD_MARGIN = 2;
constexpr float TEXT_MARGIN = 2;

bool IsWhole(float v) { return v == std::floor(v); }

// Neighbouring corners must share a coordinate exactly, so once corners 0 and 2 are whole the
// other two are as well. A quad turned by even a tiny angle fails and gets the margin.
bool IsUprightOnWholePixels(const Vec2 (&p)[4]) {
    return p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x && IsWhole(p[0].x) &&
           IsWhole(p[0].y) && IsWhole(p[2].x) && IsWhole(p[2].y);
}

bool IsEmpty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }

// An empty rectangle adds nothing; without the two checks its position would still stretch the
// result towards it.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that only share an edge give an empty result here, although Meet counts them as
// meeting.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether two rectangles overlap or share an edge.
bool Meet(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Rounds outwards so that no partly covered pixel is lost: x 1.5 with width 2 spans 1.5 to 3.5 and
// becomes x 1 with width 3.
PixelRect WholePixels(const PixelRect& r) {
    const float x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.x + r.width) - x0, std::ceil(r.y + r.height) - y0};
}

bool SameQuad(const RenderQuad& a, const RenderQuad& b) {
    for (int i = 0; i < 4; ++i)
        if (a.position[i].x != b.position[i].x || a.position[i].y != b.position[i].y || a.uv[i].x != b.uv[i].x ||
            a.uv[i].y != b.uv[i].y)
            return false;
    return true;
}

bool SameMap(const Affine2D& a, const Affine2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

// Compares only the fields that the kind fills in. The bounds of quads and text are left out
// because they follow from the fields compared, and textures count as equal only when they are the
// same object.
bool RenderRecording::Call::operator==(const Call& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Clear: return color == other.color;
        case Kind::Clip: return rect == other.rect;
        case Kind::NoClip: return true;
        case Kind::Quad: return texture == other.texture && color == other.color && SameQuad(quad, other.quad);
        case Kind::Text:
            return style == other.style && text == other.text && color == other.color &&
                   outlineColor == other.outlineColor && SameMap(bitmapToOutput, other.bitmapToOutput);
    }
    return false;
}

// The margin is added on both sides, hence twice in the size: corners from 10 to 20 with margin 2
// give x 8 and width 14.
PixelRect RenderRecording::Bounds(const Vec2 (&corners)[4], float margin) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

void RenderRecording::Clear(const Color& color) {
    mOutputSize = mDevice.GetOutputSize();
    Call call;
    call.kind = Kind::Clear;
    call.color = color;
    // Covering the whole output means that a changed background colour marks everything as
    // changed.
    call.rect = {0, 0, mOutputSize.x, mOutputSize.y};
    mCalls.push_back(std::move(call));
}

void RenderRecording::SetClip(const PixelRect* rect) {
    Call call;
    // A null clip becomes its own kind, and a real one is copied, so the caller's rectangle need
    // not outlive this call.
    call.kind = rect != nullptr ? Kind::Clip : Kind::NoClip;
    if (rect != nullptr) call.rect = *rect;
    mCalls.push_back(std::move(call));
}

void RenderRecording::DrawQuad(const Texture* texture, const RenderQuad& quad, const Color& color) {
    Call call;
    call.kind = Kind::Quad;
    call.texture = texture;
    call.quad = quad;
    call.color = color;
    call.rect = Bounds(quad.position, IsUprightOnWholePixels(quad.position) ? 0 : QUAD_MARGIN);
    mCalls.push_back(std::move(call));
}

void RenderRecording::DrawText(const TextStyle& style, std::string_view text, const Affine2D& bitmapToOutput,
                               const Color& color, const Color& outlineColor) {
    // The size is measured without the outline, which is then added as reach on all four sides.
    // This happens in bitmap pixels, before the map, so a scaled or turned line gets its outline
    // scaled and turned too.
    TextStyle fill = style;
    fill.outlinePixels = 0;
    const Vec2 size = mDevice.MeasureText(fill, text);
    const float reach = static_cast<float>(style.outlinePixels);
    const Vec2 corners[4] = {bitmapToOutput.Apply({-reach, -reach}), bitmapToOutput.Apply({size.x + reach, -reach}),
                             bitmapToOutput.Apply({size.x + reach, size.y + reach}),
                             bitmapToOutput.Apply({-reach, size.y + reach})};
    Call call;
    call.kind = Kind::Text;
    call.style = style;
    // The view may point at text that is gone by the time of replay, so the recording owns a copy.
    call.text = std::string(text);
    call.bitmapToOutput = bitmapToOutput;
    call.color = color;
    call.outlineColor = outlineColor;
    call.rect = Bounds(corners, TEXT_MARGIN);
    mCalls.push_back(std::move(call));
}

std::vector<PixelRect> RenderRecording::ChangedSince(const RenderRecording* before) const {
    const PixelRect output{0, 0, mOutputSize.x, mOutputSize.y};
    if (before == nullptr || before->mOutputSize.x != mOutputSize.x || before->mOutputSize.y != mOutputSize.y)
        return {output};
    // What a call covers on screen; a changed clip changes what every call
    // after it shows, but only inside the old and the new clip.
    const auto reach = [&](const Call& call) { return call.kind == Kind::NoClip ? output : call.rect; };
    std::vector<PixelRect> changed;
    const auto add = [&](const Call& call) {
        const PixelRect r = Intersection(WholePixels(reach(call)), output);
        if (!IsEmpty(r)) changed.push_back(r);
    };
    // The two lists are walked together; where they part (a letter typed
    // into a row adds calls), the nearest place where they meet again is
    // looked for a few calls ahead, and the calls skipped count as changed.
    const std::vector<Call>& now = mCalls;
    const std::vector<Call>& old = before->mCalls;
    size_t i = 0, j = 0;
    while (i < now.size() && j < old.size()) {
        if (now[i] == old[j]) {
            ++i;
            ++j;
            continue;
        }
        size_t skipNow = 1, skipOld = 1;  // no meeting place near: both calls changed
        // step is the total number of calls skipped in both lists, so the cheapest way to meet
        // again is found first. With A X B now and A B before, the walk parts at X; step 1 finds B
        // after skipping one new call and no old one, and only X counts as changed.
        for (size_t step = 1; step <= 2 * RESYNC_WINDOW; ++step) {
            bool met = false;
            for (size_t a = 0; a <= std::min(step, RESYNC_WINDOW) && !met; ++a) {
                const size_t b = step - a;
                if (b > RESYNC_WINDOW || i + a >= now.size() || j + b >= old.size()) continue;
                if (now[i + a] == old[j + b]) {
                    skipNow = a;
                    skipOld = b;
                    met = true;
                }
            }
            if (met) break;
        }
        for (size_t k = 0; k < skipNow; ++k) add(now[i + k]);
        // Old calls count too: where something was removed or moved away, what lay beneath it must
        // be drawn again.
        for (size_t k = 0; k < skipOld; ++k) add(old[j + k]);
        i += skipNow;
        j += skipOld;
    }
    for (; i < now.size(); ++i) add(now[i]);
    for (; j < old.size(); ++j) add(old[j]);
    return Merge(std::move(changed));
}

std::vector<PixelRect> RenderRecording::Merge(std::vector<PixelRect> rects) {
    // Rectangles that overlap or touch (the cells of a sliced image) become
    // one, a rectangle taking in all it meets before the next is looked at;
    // past MAX_REGIONS the pair whose union wastes least is joined, until
    // few enough are left.
    bool joined = true;
    // A rectangle that has grown may now meet one with a lower index that was already passed, so
    // the passes repeat until one joins nothing.
    while (joined) {
        joined = false;
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size();) {
                if (Meet(rects[a], rects[b])) {
                    rects[a] = Union(rects[a], rects[b]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                    // The grown rectangle is tested again from its first successor, since it may
                    // reach ones it missed before.
                    b = a + 1;
                } else {
                    ++b;
                }
            }
    }
    const auto area = [](const PixelRect& r) { return r.width * r.height; };
    while (rects.size() > MAX_REGIONS) {
        size_t bestA = 0, bestB = 1;
        float bestWaste = -1;
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                // Waste is the area the union adds beyond the pair: two 10 by 10 squares with a
                // gap of 10 between them make 30 by 10, wasting 100. The rectangles are already
                // apart here, so it is not negative and -1 can mean that no pair has been tried.
                const float waste = area(Union(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        rects[bestA] = Union(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
        // The new union may meet others, so the list is merged again; each round removes at least
        // one rectangle, so this ends.
        rects = Merge(std::move(rects));
    }
    return rects;
}

void RenderRecording::Replay(RenderDevice& device, const PixelRect& region) const {
    const PixelRect output{0, 0, mOutputSize.x, mOutputSize.y};
    const bool whole = region == output;
    PixelRect clip = region;
    device.SetClip(&clip);
    if (!whole) device.SetPictureClip(&output);
    for (const Call& call : mCalls) {
        switch (call.kind) {
            case Kind::Clear:
                // The device's clear ignores the clip, so on a part it would wipe the pixels
                // outside the region that are meant to stay.
                if (whole) {
                    device.Clear(call.color);
                } else {
                    // The background is opaque: a solid quad over the region
                    // leaves what a clear would.
                    RenderQuad quad;
                    quad.position[0] = {region.x, region.y};
                    quad.position[1] = {region.x + region.width, region.y};
                    quad.position[2] = {region.x + region.width, region.y + region.height};
                    quad.position[3] = {region.x, region.y + region.height};
                    device.DrawQuad(nullptr, quad, call.color);
                }
                break;
            case Kind::Clip:
                clip = Intersection(call.rect, region);
                if (!whole) device.SetPictureClip(&call.rect);
                // An empty clip is not sent to the device; the tests below then skip quads and
                // text until the next clip call.
                if (!IsEmpty(clip)) device.SetClip(&clip);
                break;
            case Kind::NoClip:
                clip = region;
                if (!whole) device.SetPictureClip(&output);
                device.SetClip(&clip);
                break;
            case Kind::Quad:
                // The stored bounds include the margin, so a quad whose soft edge alone reaches
                // into the clip is still drawn.
                if (!IsEmpty(Intersection(call.rect, clip))) device.DrawQuad(call.texture, call.quad, call.color);
                break;
            case Kind::Text:
                if (!IsEmpty(Intersection(call.rect, clip)))
                    device.DrawText(call.style, call.text, call.bitmapToOutput, call.color, call.outlineColor);
                break;
        }
    }
    // Both clips are lifted so that later drawing on the device is not limited to this region.
    device.SetClip(nullptr);
    if (!whole) device.SetPictureClip(nullptr);
    device.Flush();
}

}  // namespace Engine
