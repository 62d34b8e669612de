#include "engine/sdl/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/OrvaneLog.h"
#include "engine/sdl/SdlFontLibrary.h"

namespace Engine {
namespace {

// What a Texture's backendHandle holds: the uploaded copy on one renderer.
struct SdlTextureHandle {
    std::weak_ptr<int> owner;
    SDL_Texture* texture = nullptr;  // null: the upload failed (logged once)
    bool locked = false;              // lent as a PixelTarget, not drawn from yet

    ~SdlTextureHandle() {
        if (texture != nullptr && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

// Whether inner lies wholly inside outer.
bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

SDL_Rect ToSdlClip(const PixelRect& rect) {
    return {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
            static_cast<int>(std::ceil(rect.width)), static_cast<int>(std::ceil(rect.height))};
}

// Pixels of the largest quad drawn from a scaled copy though the region shows it whole.
constexpr float MAX_WHOLE_COPY_AREA = 128 * 128;

bool IsWhole(float v) { return v == std::floor(v); }

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFontLibrary& fonts)
    : mRenderer(renderer),
      mFonts(fonts),
      mText(std::make_unique<SdlTextCache>(renderer, fonts)),
      mStretched(std::make_unique<SdlStretchCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    mSoftware = SDL_GetRendererInfo(mRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    mLife.reset();
    mText.reset();  // frees its textures while their renderer still exists
    mStretched.reset();
    SDL_DestroyRenderer(mRenderer);
}

Vec2 SdlRenderer::GetOutputSize() const {
    int width = 0, height = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(mRenderer))
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    else
        SDL_GetRendererOutputSize(mRenderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::Clear(const Color& color) {
    FlushBatch();
    const SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mClip.reset();
    SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(mRenderer);
}

void SdlRenderer::SetClip(const PixelRect* rect) {
    FlushBatch();
    if (rect == nullptr) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        mClip.reset();
        return;
    }
    const SDL_Rect clip = ToSdlClip(*rect);
    SDL_RenderSetClipRect(mRenderer, &clip);
    mClip = PixelRect{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                      static_cast<float>(clip.h)};
}

void SdlRenderer::SetPictureClip(const PixelRect* rect) {
    if (rect == nullptr) {
        mPictureClip.reset();
        return;
    }
    const SDL_Rect clip = ToSdlClip(*rect);
    mPictureClip = PixelRect{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                             static_cast<float>(clip.h)};
}

// SDL's software renderer draws a quad that is an upright rectangle as a
// scaled blit, and the pixels of a scaled blit depend on where the clip
// cuts it. A quad the picture draws whole (inside its clip, or reaching
// past the output, which SDL scales whole and then cuts) but that the
// region being redrawn cuts is drawn from a copy scaled whole: the same
// pixels as the whole drawing, without scaling the sprite again. So is a
// small one the region holds whole (the squares, drawn from sprites at
// several times their size, and their pop, whose sizes come round again
// with every letter) once its size comes round again: a key's press goes
// through sizes that the next frame's timing seldom repeats, and a copy
// made for one drawing costs more than SDL's own scaling. A large one is
// scaled by SDL, as it shows whole.
SDL_Texture* SdlRenderer::ScaledCopyFor(const Texture& texture, SDL_Texture* uploaded, const RenderQuad& quad) {
    if (!mSoftware || !mPictureClip || !mClip) return nullptr;
    const Vec2* p = quad.position;
    const Vec2* uv = quad.uv;
    const bool upright = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x &&
                         p[1].x > p[0].x && p[3].y > p[0].y && IsWhole(p[0].x) && IsWhole(p[0].y) &&
                         IsWhole(p[2].x) && IsWhole(p[2].y);
    const bool straightUv = uv[0].y == uv[1].y && uv[1].x == uv[2].x && uv[2].y == uv[3].y && uv[3].x == uv[0].x &&
                            uv[0].x >= 0 && uv[0].y >= 0 && uv[2].x <= 1 && uv[2].y <= 1 && uv[2].x > uv[0].x &&
                            uv[2].y > uv[0].y;
    if (!upright || !straightUv) return nullptr;
    const PixelRect rect{p[0].x, p[0].y, p[2].x - p[0].x, p[2].y - p[0].y};
    const Vec2 output = GetOutputSize();
    const bool drawnWhole = Inside(rect, *mPictureClip) || !Inside(rect, {0, 0, output.x, output.y});
    const bool heldWhole = Inside(rect, *mClip);
    if (!drawnWhole || (heldWhole && rect.width * rect.height > MAX_WHOLE_COPY_AREA)) return nullptr;
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    const float sourceWidth = (uv[2].x - uv[0].x) * static_cast<float>(texture.width);
    const float sourceHeight = (uv[2].y - uv[0].y) * static_cast<float>(texture.height);
    if (std::lround(sourceWidth) == width && std::lround(sourceHeight) == height) return nullptr;  // not scaled
    return mStretched->Get(uploaded, texture.backendHandle, uv[0], uv[2], width, height,
                           heldWhole ? SdlStretchCache::Make::WhenAskedAgain : SdlStretchCache::Make::Now);
}

std::shared_ptr<PixelTarget> SdlRenderer::MakePixelTarget(int width, int height) {
    auto handle = std::make_shared<SdlTextureHandle>();
    handle->owner = mLife;
    handle->texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (handle->texture == nullptr) return nullptr;
    auto target = std::make_shared<PixelTarget>();
    void* pixels = nullptr;
    if (SDL_LockTexture(handle->texture, nullptr, &pixels, &target->pitch) != 0) return nullptr;
    handle->locked = true;
    target->width = width;
    target->height = height;
    target->pixels = static_cast<uint8_t*>(pixels);
    target->handle = handle;
    return target;
}

SDL_Texture* SdlRenderer::TextureOf(const Texture& texture) {
    auto* handle = static_cast<SdlTextureHandle*>(texture.backendHandle.get());
    if (handle != nullptr && handle->owner.lock() == mLife) {
        // A lent texture is complete once its picture is in use (the
        // decoder is done then); the lock only gave its memory out.
        if (handle->locked) {
            SDL_UnlockTexture(handle->texture);
            SDL_SetTextureBlendMode(handle->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(handle->texture, SDL_ScaleModeLinear);
            handle->locked = false;
        }
        return handle->texture;
    }

    auto fresh = std::make_shared<SdlTextureHandle>();
    fresh->owner = mLife;
    fresh->texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                       texture.height);
    const bool complete = texture.RestorePixels();
    if (fresh->texture != nullptr && complete &&
        SDL_UpdateTexture(fresh->texture, nullptr, texture.rgba.data(), texture.width * 4) == 0) {
        SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
        if (mReleasesUploadedPixels) texture.ReleasePixels();
    } else {
        Orvane::OrvaneLog::LogWarning("SdlRenderer: cannot upload the texture ", texture.name, " (", texture.width,
                                      " x ", texture.height, "): ", complete ? SDL_GetError() : "too few pixels");
        if (fresh->texture != nullptr) SDL_DestroyTexture(fresh->texture);
        fresh->texture = nullptr;
    }
    texture.backendHandle = fresh;
    return fresh->texture;
}

void SdlRenderer::Batch(SDL_Texture* texture, const Vec2 position[4], const Vec2 uv[4], const Color& color) {
    const SDL_Color c = ToSdl(color);
    // A solid colour that hides what is below is written, not blended: the
    // same pixels, without the software renderer's per-pixel blending.
    const bool opaqueFill = texture == nullptr && c.a == 255;
    if (texture != mBatchTexture || opaqueFill != mBatchOpaqueFill) {
        FlushBatch();
        mBatchTexture = texture;
        mBatchOpaqueFill = opaqueFill;
    }
    const int first = static_cast<int>(mVertices.size());
    for (int i = 0; i < 4; ++i)
        mVertices.push_back(SDL_Vertex{{position[i].x, position[i].y}, c, {uv[i].x, uv[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) mIndices.push_back(first + i);
}

void SdlRenderer::DrawQuad(const Texture* texture, const RenderQuad& quad, const Color& color) {
    SDL_Texture* uploaded = nullptr;
    if (texture != nullptr) {
        uploaded = TextureOf(*texture);
        if (uploaded == nullptr) return;
        if (SDL_Texture* copy = ScaledCopyFor(*texture, uploaded, quad)) {
            const Vec2 whole[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            return Batch(copy, quad.position, whole, color);
        }
    }
    Batch(uploaded, quad.position, quad.uv, color);
}

Vec2 SdlRenderer::MeasureText(const TextStyle& style, std::string_view text) { return mFonts.MeasureLine(style, text); }

float SdlRenderer::GetLineHeight(const TextStyle& style) {
    TextStyle fill = style;
    fill.outlinePixels = 0;
    TTF_Font* font = mFonts.Get(fill);
    return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(style.pixelSize);
}

void SdlRenderer::DrawText(const TextStyle& style, std::string_view text, const Affine2D& bitmapToOutput,
                           const Color& color, const Color& outlineColor) {
    const auto drawBitmap = [&](const SdlTextCache::Entry& entry, float offset, const Color& tint) {
        const float x0 = -offset, y0 = -offset;
        const float x1 = x0 + static_cast<float>(entry.width), y1 = y0 + static_cast<float>(entry.height);
        const Vec2 position[4] = {bitmapToOutput.Apply({x0, y0}), bitmapToOutput.Apply({x1, y0}),
                                  bitmapToOutput.Apply({x1, y1}), bitmapToOutput.Apply({x0, y1})};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Batch(entry.texture, position, uv, tint);
    };
    if (style.outlinePixels > 0 && outlineColor.a > 0) {
        if (const SdlTextCache::Entry* outline = mText->Get(style, text))
            drawBitmap(*outline, static_cast<float>(style.outlinePixels), outlineColor);
    }
    TextStyle fill = style;
    fill.outlinePixels = 0;
    if (const SdlTextCache::Entry* entry = mText->Get(fill, text)) drawBitmap(*entry, 0, color);
}

void SdlRenderer::Flush() {
    FlushBatch();
    mText->Trim();
    mStretched->Trim();
}

void SdlRenderer::FlushBatch() {
    if (!mIndices.empty()) {
        if (mBatchOpaqueFill) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(mRenderer, mBatchTexture, mVertices.data(), static_cast<int>(mVertices.size()),
                           mIndices.data(), static_cast<int>(mIndices.size()));
        if (mBatchOpaqueFill) SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    }
    mVertices.clear();
    mIndices.clear();
    mBatchTexture = nullptr;
    mBatchOpaqueFill = false;
}

std::shared_ptr<Texture> SdlRenderer::ReadPixels(std::string* error) {
    FlushBatch();
    const Vec2 size = GetOutputSize();
    auto pixels = std::make_shared<Texture>();
    pixels->name = "screenshot";
    pixels->width = static_cast<int>(size.x);
    pixels->height = static_cast<int>(size.y);
    pixels->rgba.resize(static_cast<size_t>(pixels->width) * pixels->height * 4);
    if (pixels->rgba.empty() ||
        SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->rgba.data(), pixels->width * 4) != 0) {
        if (error != nullptr) *error = std::string("cannot read the pixels back: ") + SDL_GetError();
        return nullptr;
    }
    return pixels;
}

SDL_Texture* SdlRenderer::BeginOffscreen(int width, int height, std::string* error) {
    FlushBatch();
    SDL_Texture* target = SDL_RenderTargetSupported(mRenderer)
                              ? SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height)
                              : nullptr;
    if (target == nullptr || SDL_SetRenderTarget(mRenderer, target) != 0) {
        if (error != nullptr) *error = std::string("no off-screen target: ") + SDL_GetError();
        if (target != nullptr) SDL_DestroyTexture(target);
        return nullptr;
    }
    return target;
}

void SdlRenderer::EndOffscreen(SDL_Texture* target) {
    FlushBatch();
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_DestroyTexture(target);
}

}  // namespace Engine
