#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PixelTarget.h"
#include "engine/RenderDevice.h"
#include "engine/sdl/SdlStretchCache.h"
#include "engine/sdl/SdlTextCache.h"

namespace Engine {

class SdlFontLibrary;

// The drawing backend over one SDL renderer (hardware, or software on a
// window or a plain surface). Quads go out as triangle batches, one per run
// of the same texture. A Texture is uploaded once per renderer and kept in
// its backendHandle; lines of text come from the renderer's text cache.
// In software, a scaled sprite that a region being redrawn cuts is drawn
// from a copy scaled once (SdlStretchCache), as the whole quad would be.
// Owns the SDL renderer and destroys it last.
class SdlRenderer : public RenderDevice {
public:
    // Takes ownership of renderer.
    SdlRenderer(SDL_Renderer* renderer, SdlFontLibrary& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* GetSdlRenderer() const { return mRenderer; }
    bool IsSoftware() const { return mSoftware; }

    // The window's renderer keeps the one copy of a picture it has
    // uploaded: the texture's own pixels go (Texture::ReleasePixels) and
    // come back for another renderer that needs them.
    void SetReleasesUploadedPixels(bool release) { mReleasesUploadedPixels = release; }

    // A texture of this renderer, locked, whose memory a picture may be
    // decoded into on any thread (the software renderer's lock gives the
    // texture's own pixels, so the picture exists once); it is unlocked
    // when the picture is first drawn. Null when none could be made.
    std::shared_ptr<PixelTarget> MakePixelTarget(int width, int height);
    // MakePixelTarget for as long as this renderer lives, null after.
    PixelTargetMaker GetPixelTargetMaker() {
        return [this, life = std::weak_ptr<int>(mLife)](int width, int height) -> std::shared_ptr<PixelTarget> {
            return life.expired() ? nullptr : MakePixelTarget(width, height);
        };
    }

    Vec2 GetOutputSize() const override;
    void Clear(const Color& color) override;
    void SetClip(const PixelRect* rect) override;
    void SetPictureClip(const PixelRect* rect) override;
    void DrawQuad(const Texture* texture, const RenderQuad& quad, const Color& color) override;
    Vec2 MeasureText(const TextStyle& style, std::string_view text) override;
    float GetLineHeight(const TextStyle& style) override;
    void DrawText(const TextStyle& style, std::string_view text, const Affine2D& bitmapToOutput, const Color& color,
                  const Color& outlineColor) override;
    void Flush() override;

    // The pixels of what was drawn (the current target), RGBA rows from
    // the top; null with the reason in error.
    std::shared_ptr<Texture> ReadPixels(std::string* error = nullptr);

    // Draws into an off-screen target of the given size and reads it back:
    // draw runs with the target set; the window's own picture is left as it
    // was. Null with the reason in error when targets are not supported.
    template <typename Draw>
    std::shared_ptr<Texture> RenderOffscreen(int width, int height, Draw&& draw, std::string* error = nullptr) {
        SDL_Texture* target = BeginOffscreen(width, height, error);
        if (target == nullptr) return nullptr;
        draw();
        Flush();
        std::shared_ptr<Texture> pixels = ReadPixels(error);
        EndOffscreen(target);
        return pixels;
    }

    size_t GetCachedTextCount() const { return mText->GetCount(); }
    size_t GetScaledCopyCount() const { return mStretched->GetCount(); }

private:
    SDL_Texture* TextureOf(const Texture& texture);
    // Sends the pending triangles; text textures stay (they may be batched next).
    void FlushBatch();
    void Batch(SDL_Texture* texture, const Vec2 position[4], const Vec2 uv[4], const Color& color);
    // The scaled copy to draw a quad from, or null when the quad is drawn as it is.
    SDL_Texture* ScaledCopyFor(const Texture& texture, SDL_Texture* uploaded, const RenderQuad& quad);
    SDL_Texture* BeginOffscreen(int width, int height, std::string* error);
    void EndOffscreen(SDL_Texture* target);

    SDL_Renderer* mRenderer;
    SdlFontLibrary& mFonts;
    // Texture handles hold a weak reference: once the renderer is gone its
    // textures are gone too, and a handle must not free them again.
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
    bool mReleasesUploadedPixels = false;
    std::unique_ptr<SdlTextCache> mText;
    bool mSoftware = false;
    std::unique_ptr<SdlStretchCache> mStretched;
    std::optional<PixelRect> mClip;         // as given to SDL, in whole pixels
    std::optional<PixelRect> mPictureClip;  // while a picture is redrawn in part

    SDL_Texture* mBatchTexture = nullptr;
    bool mBatchOpaqueFill = false;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace Engine
