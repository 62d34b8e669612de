#pragma once

#include <cstddef>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ScreenViewport.h"

namespace Engine {

class GameObject;
class Image;
class RenderDevice;
class Text;
struct Sprite;
struct Texture;

// Draws the scene graph on a RenderDevice. Roots are drawn in order and
// each tree depth-first, so a later sibling covers an earlier one; only
// active objects are drawn, and only roots that carry a Canvas (that
// canvas maps their world onto the output). Every Image and Text is drawn
// with its own colour and alpha: a parent's alpha does not carry over,
// because fades set the alpha of every graphic below the faded object.
//
// Images: no sprite draws a solid rectangle of the colour; Simple stretches
// the sprite over the rectangle (or fits it, keeping its shape, with
// preserveAspect); Sliced keeps the sprite's border pixels unscaled and
// stretches the middle (borders shrink together when the rectangle is too
// small for them); Filled shows fillAmount of the sprite from the left.
//
// Text: the font size is in the object's units, rasterised at the size it
// shows at on the output; lines break at line feeds and wrap between words
// within the rectangle's width, and the block is aligned in the rectangle.
class Renderer {
public:
    explicit Renderer(RenderDevice& device) : mDevice(device) {}

    // Clears the output to background and draws the scene into viewport.
    void DrawScene(const PixelRect& viewport, const Color& background);
    // Clears to background and draws only object and what lies below it,
    // placed as on screen (an off-screen picture such as a share card).
    void DrawObject(const GameObject& object, const PixelRect& viewport, const Color& background);

    // Quads and texts drawn by the last call.
    size_t GetDrawnCount() const { return mDrawn; }

private:
    struct Pass {
        Affine2D worldToOutput;
        float textScale = 1;  // output pixels per canvas unit
    };
    struct UvRect {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // top-left and bottom-right, v down
    };

    using Placement = RectTransform::Placement;

    // The tree below object, whose parent is placed at parent: each object
    // is placed from its parent's placement, on the way down.
    void DrawTree(const GameObject& object, const Pass& pass, const Placement& parent);
    void DrawGraphics(const GameObject& object, const Pass& pass, const Placement& placement);
    void DrawImage(const Image& image, const Affine2D& localToOutput, const Rect& rect);
    void DrawSliced(const Sprite& sprite, const Affine2D& localToOutput, const Rect& rect, const Color& color);
    void DrawText(const Text& text, const Affine2D& localToOutput, const Rect& rect, float textScale);
    void EmitQuad(const Texture* texture, const Rect& local, const UvRect& uv, const Affine2D& localToOutput,
                  const Color& color);

    static UvRect SpriteUv(const Sprite& sprite);
    static Rect PreserveAspect(const Rect& rect, float spriteWidth, float spriteHeight);

    RenderDevice& mDevice;
    size_t mDrawn = 0;
};

}  // namespace Engine
