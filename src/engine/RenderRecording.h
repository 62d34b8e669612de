#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/RenderDevice.h"

namespace Engine {

// A picture kept as the list of drawing calls that make it, so that a
// window can tell what changed since the picture before and draw only
// that. It records what the scene renderer asks for (measuring text is
// answered by the real device, which also gives the size of each line's
// bitmap for its bounds) and replays the calls on the device, limited to a
// region: inside it the pixels come out as a full drawing would make them.
//
//   RenderRecording picture(device);
//   Renderer(picture).DrawScene(viewport, background);
//   for (const PixelRect& region : picture.ChangedSince(previous))   // none: the same picture
//       picture.Replay(device, region);
class RenderRecording : public RenderDevice {
public:
    explicit RenderRecording(RenderDevice& device) : mDevice(device) {}

    Vec2 GetOutputSize() const override { return mDevice.GetOutputSize(); }
    void Clear(const Color& color) override;
    void SetClip(const PixelRect* rect) override;
    void DrawQuad(const Texture* texture, const RenderQuad& quad, const Color& color) override;
    Vec2 MeasureText(const TextStyle& style, std::string_view text) override { return mDevice.MeasureText(style, text); }
    float GetLineHeight(const TextStyle& style) override { return mDevice.GetLineHeight(style); }
    void DrawText(const TextStyle& style, std::string_view text, const Affine2D& bitmapToOutput, const Color& color,
                  const Color& outlineColor) override;
    void Flush() override {}

    // Whole-pixel rectangles, apart from each other, that hold every
    // difference from before (a call drawn in one picture and not the same
    // in the other); none when the two pictures are the same. A picture of
    // another size, or none before, differs everywhere.
    std::vector<PixelRect> ChangedSince(const RenderRecording* before) const;

    // Draws the recorded picture on the device, limited to region; calls
    // wholly outside it are skipped.
    void Replay(RenderDevice& device, const PixelRect& region) const;

    size_t GetCallCount() const { return mCalls.size(); }
    // Room for this many calls, so that a picture about the size of the
    // one before is recorded without the list growing as it goes.
    void Reserve(size_t calls) { mCalls.reserve(calls); }

private:
    // How far ahead two pictures that part are looked at for a place where they meet again.
    static constexpr size_t RESYNC_WINDOW = 12;
    // More changed rectangles than this are joined (each is drawn on its own).
    static constexpr size_t MAX_REGIONS = 12;

    enum class Kind { Clear, Clip, NoClip, Quad, Text };
    struct Call {
        Kind kind = Kind::Quad;
        const Texture* texture = nullptr;
        RenderQuad quad{};
        Color color;
        Color outlineColor;
        PixelRect rect;  // Clip: the clip; Quad and Text: the pixels touched
        TextStyle style;
        std::string text;
        Affine2D bitmapToOutput;

        bool operator==(const Call& other) const;
    };

    static PixelRect Bounds(const Vec2 (&corners)[4], float margin);
    static std::vector<PixelRect> Merge(std::vector<PixelRect> rects);

    RenderDevice& mDevice;
    std::vector<Call> mCalls;
    Vec2 mOutputSize;
};

}  // namespace Engine
