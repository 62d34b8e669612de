#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/ScreenViewport.h"
#include "engine/Texture.h"

namespace Engine {

// Corners of a quad on the output, in pixels (origin top-left, y down), in
// the order top-left, top-right, bottom-right, bottom-left, with the
// texture coordinates (0..1, v down) of the same corners.
struct RenderQuad {
    Vec2 position[4];
    Vec2 uv[4];
};

// How a run of text is rasterised. Sizes are output pixels, so text is
// drawn from glyphs made at the size it shows at (crisp on dense screens).
struct TextStyle {
    int pixelSize = 0;
    bool bold = false;
    int outlinePixels = 0;  // 0: no outline

    bool operator==(const TextStyle&) const = default;
};

// What the scene renderer needs from a drawing backend. Colours are
// straight (not premultiplied) and blend over what is below.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The drawing surface's size in pixels.
    virtual Vec2 GetOutputSize() const = 0;
    virtual void Clear(const Color& color) = 0;
    // Limits drawing to rect (null: the whole output); clearing ignores it.
    virtual void SetClip(const PixelRect* rect) = 0;
    // While a picture is redrawn in part (RenderRecording::Replay), the clip
    // is narrowed to the part; this names the clip the picture itself draws
    // with (null again once the part is done), so that a device whose pixels
    // depend on where a quad is cut can draw a quad that the picture draws
    // whole as the whole drawing does.
    virtual void SetPictureClip(const PixelRect* rect) { (void)rect; }

    // A textured quad tinted by color (texture colour * color), or a solid
    // quad of color when texture is null.
    virtual void DrawQuad(const Texture* texture, const RenderQuad& quad, const Color& color) = 0;

    // The size in pixels of one line of text, outline not included.
    virtual Vec2 MeasureText(const TextStyle& style, std::string_view text) = 0;
    // The height of one line of the style's font, in pixels.
    virtual float GetLineHeight(const TextStyle& style) = 0;
    // Draws one line: bitmapToOutput maps the line's bitmap (pixels, origin
    // at its top-left, y down; the outline reaches outside it by
    // style.outlinePixels) onto the output.
    virtual void DrawText(const TextStyle& style, std::string_view text, const Affine2D& bitmapToOutput,
                          const Color& color, const Color& outlineColor) = 0;

    // Sends anything batched to the surface; called when a picture is done.
    virtual void Flush() = 0;
};

}  // namespace Engine
