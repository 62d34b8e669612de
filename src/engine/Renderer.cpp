#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RenderDevice.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextLayout.h"

namespace Engine {
namespace {

// A map that only moves (no rotation or scale) draws text bitmaps pixel
// for pixel: snapping it to whole pixels keeps the glyphs sharp.
Affine2D SnapIfUnscaled(Affine2D map) {
    constexpr float kTolerance = 1e-3f;
    if (std::abs(map.a - 1) < kTolerance && std::abs(map.d - 1) < kTolerance && std::abs(map.b) < kTolerance &&
        std::abs(map.c) < kTolerance) {
        map.a = map.d = 1;
        map.b = map.c = 0;
        map.tx = std::round(map.tx);
        map.ty = std::round(map.ty);
    }
    return map;
}

bool IsAxisAligned(const Affine2D& map) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(map.b) < kTolerance && std::abs(map.c) < kTolerance;
}

// An edge of a quad that is not rotated lies on a whole output pixel:
// quads side by side (the cells of a sliced image, tiles of a row) round
// their shared edge alike and meet exactly, with no gap for the
// background to show through and no overlap to double a translucent
// colour; rasterisers leave gaps along shared edges at fractional
// positions. A span thinner than a pixel keeps the pixel its middle lies
// in, so a hairline does not vanish.
std::pair<float, float> SnapSpan(float from, float to) {
    float snappedFrom = std::round(from), snappedTo = std::round(to);
    if (snappedFrom == snappedTo && from != to) {
        snappedFrom = std::floor((from + to) / 2);
        snappedTo = snappedFrom + 1;
        if (to < from) std::swap(snappedFrom, snappedTo);
    }
    return {snappedFrom, snappedTo};
}

}  // namespace

void Renderer::DrawScene(const PixelRect& viewport, const Color& background) {
    mDrawn = 0;
    mDevice.Clear(background);
    mDevice.SetClip(&viewport);
    Scene::Current().ForEachRoot([&](const GameObject& root) {
        if (!root.IsActiveInHierarchy()) return;
        const Canvas* canvas = root.GetComponent<Canvas>();
        if (canvas == nullptr) return;
        DrawTree(root, {ScreenViewport::WorldToOutput(*canvas, viewport), ScreenViewport::OutputScale(*canvas, viewport)},
                 Placement{});
    });
    mDevice.SetClip(nullptr);
    mDevice.Flush();
}

void Renderer::DrawObject(const GameObject& object, const PixelRect& viewport, const Color& background) {
    mDrawn = 0;
    mDevice.Clear(background);
    mDevice.SetClip(&viewport);
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (canvas != nullptr && object.IsActiveInHierarchy()) {
        const GameObject* parent = object.GetParent();
        DrawTree(object, {ScreenViewport::WorldToOutput(*canvas, viewport), ScreenViewport::OutputScale(*canvas, viewport)},
                 parent != nullptr ? parent->Rect().GetPlacement() : Placement{});
    }
    mDevice.SetClip(nullptr);
    mDevice.Flush();
}

void Renderer::DrawTree(const GameObject& object, const Pass& pass, const Placement& parent) {
    if (!object.IsActiveInHierarchy()) return;
    const Placement placement = object.Rect().PlaceIn(parent);
    DrawGraphics(object, pass, placement);
    // The walk mostly waits for objects to come in from memory: the next
    // child is asked for while this one's subtree is drawn.
    const size_t count = object.GetChildCount();
    for (size_t i = 0; i < count; ++i) {
        if (i + 1 < count) __builtin_prefetch(object.GetChild(i + 1));
        DrawTree(*object.GetChild(i), pass, placement);
    }
}

void Renderer::DrawGraphics(const GameObject& object, const Pass& pass, const Placement& placement) {
    bool mapped = false;
    Affine2D localToOutput;
    for (const auto& component : object.GetComponents()) {
        const Graphic* graphic = component->AsGraphic();
        if (graphic == nullptr) continue;
        // Image and Text are final: their exact type is a cheaper test than a cast.
        const std::type_info& type = typeid(*graphic);
        const auto* image = type == typeid(Image) ? static_cast<const Image*>(graphic) : nullptr;
        const auto* text = type == typeid(Text) ? static_cast<const Text*>(graphic) : nullptr;
        if (image == nullptr && text == nullptr) continue;
        if (!mapped) {
            localToOutput = pass.worldToOutput * placement.localToWorld;
            mapped = true;
        }
        if (image != nullptr) DrawImage(*image, localToOutput, placement.rect);
        else DrawText(*text, localToOutput, placement.rect, pass.textScale);
    }
}

void Renderer::DrawImage(const Image& image, const Affine2D& localToOutput, const Rect& rect) {
    const Color color = image.color;
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const Sprite* sprite = image.sprite.get();
    const Texture* texture = sprite != nullptr ? sprite->texture.get() : nullptr;
    if (texture != nullptr && (texture->width <= 0 || texture->height <= 0)) texture = nullptr;
    if (texture != nullptr && image.type == Image::Type::Sliced && sprite->HasBorder()) {
        DrawSliced(*sprite, localToOutput, rect, color);
        return;
    }
    UvRect uv = texture != nullptr ? SpriteUv(*sprite) : UvRect{};
    Rect shown = texture != nullptr && image.preserveAspect
                     ? PreserveAspect(rect, sprite->rect.width, sprite->rect.height)
                     : rect;
    if (image.type == Image::Type::Filled) {
        const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (fill <= 0) return;
        shown.width *= fill;
        uv.u1 = uv.u0 + (uv.u1 - uv.u0) * fill;
    }
    EmitQuad(texture, shown, uv, localToOutput, color);
}

void Renderer::DrawSliced(const Sprite& sprite, const Affine2D& localToOutput, const Rect& rect, const Color& color) {
    const Texture& texture = *sprite.texture;
    const UvRect uv = SpriteUv(sprite);
    // Borders are drawn one sprite pixel per unit, shrunk together when
    // the rectangle is smaller than the two borders of an axis.
    const float horizontal = sprite.borderLeft + sprite.borderRight;
    const float vertical = sprite.borderBottom + sprite.borderTop;
    const float shrinkX = horizontal > rect.width ? rect.width / horizontal : 1;
    const float shrinkY = vertical > rect.height ? rect.height / vertical : 1;
    const float xs[4] = {rect.x, rect.x + sprite.borderLeft * shrinkX, rect.XMax() - sprite.borderRight * shrinkX,
                         rect.XMax()};
    const float ys[4] = {rect.y, rect.y + sprite.borderBottom * shrinkY, rect.YMax() - sprite.borderTop * shrinkY,
                         rect.YMax()};
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    const float us[4] = {uv.u0, uv.u0 + sprite.borderLeft / tw, uv.u1 - sprite.borderRight / tw, uv.u1};
    // Texture rows run down while ys run up: the bottom row of cells
    // samples the bottom of the sprite.
    const float vs[4] = {uv.v1, uv.v1 - sprite.borderBottom / th, uv.v0 + sprite.borderTop / th, uv.v0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            EmitQuad(&texture, cell, {us[column], vs[row + 1], us[column + 1], vs[row]}, localToOutput, color);
        }
    }
}

void Renderer::DrawText(const Text& text, const Affine2D& localToOutput, const Rect& rect, float textScale) {
    if (text.text.empty() || text.color.a <= 0 || textScale <= 0) return;
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(text.fontSize * textScale));
    if (style.pixelSize < 1) return;
    style.bold = text.bold;
    if (text.outline) style.outlinePixels = std::max(1, static_cast<int>(std::lround(text.outlineWidth * textScale)));

    const Rect box{rect.x * textScale, rect.y * textScale, rect.width * textScale, rect.height * textScale};
    const auto measure = [&](std::string_view line) { return mDevice.MeasureText(style, line).x; };
    const std::vector<TextLayout::Line> lines = TextLayout::BreakLines(text.text, box.width, measure);
    const float fontHeight = mDevice.GetLineHeight(style);
    const float lineStep = fontHeight * text.lineSpacing;
    Color outlineColor = text.outlineColor;
    outlineColor.a *= text.color.a;

    // Layout runs in output pixels; the bitmap goes back to local units
    // (1 / textScale) with its rows running down.
    const Affine2D pixelsToLocal = Affine2D::Scale({1 / textScale, 1 / textScale});
    const Affine2D flip = Affine2D::Scale({1, -1});
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        if (lines[i].text.empty()) continue;
        const Vec2 topLeft = TextLayout::LineTopLeft(text.alignment, box, lines[i].width, i, count, lineStep, fontHeight);
        const Affine2D bitmapToOutput =
            SnapIfUnscaled(localToOutput * pixelsToLocal * Affine2D::Translate(topLeft) * flip);
        mDevice.DrawText(style, lines[i].text, bitmapToOutput, text.color, outlineColor);
    }
    ++mDrawn;
}

void Renderer::EmitQuad(const Texture* texture, const Rect& local, const UvRect& uv, const Affine2D& localToOutput,
                        const Color& color) {
    RenderQuad quad;
    const Vec2 topLeft = localToOutput.Apply({local.x, local.YMax()});
    const Vec2 bottomRight = localToOutput.Apply({local.XMax(), local.y});
    if (IsAxisAligned(localToOutput)) {
        const auto [x0, x1] = SnapSpan(topLeft.x, bottomRight.x);
        const auto [y0, y1] = SnapSpan(topLeft.y, bottomRight.y);
        quad.position[0] = {x0, y0};
        quad.position[1] = {x1, y0};
        quad.position[2] = {x1, y1};
        quad.position[3] = {x0, y1};
    } else {
        quad.position[0] = topLeft;
        quad.position[1] = localToOutput.Apply({local.XMax(), local.YMax()});
        quad.position[2] = bottomRight;
        quad.position[3] = localToOutput.Apply({local.x, local.y});
    }
    quad.uv[0] = {uv.u0, uv.v0};
    quad.uv[1] = {uv.u1, uv.v0};
    quad.uv[2] = {uv.u1, uv.v1};
    quad.uv[3] = {uv.u0, uv.v1};
    mDevice.DrawQuad(texture, quad, color);
    ++mDrawn;
}

Renderer::UvRect Renderer::SpriteUv(const Sprite& sprite) {
    const float tw = static_cast<float>(sprite.texture->width), th = static_cast<float>(sprite.texture->height);
    return {sprite.rect.x / tw, sprite.rect.y / th, sprite.rect.XMax() / tw, (sprite.rect.y + sprite.rect.height) / th};
}

Rect Renderer::PreserveAspect(const Rect& rect, float spriteWidth, float spriteHeight) {
    if (spriteWidth <= 0 || spriteHeight <= 0) return rect;
    const float scale = std::min(rect.width / spriteWidth, rect.height / spriteHeight);
    const float width = spriteWidth * scale, height = spriteHeight * scale;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

}  // namespace Engine
