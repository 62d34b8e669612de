/*
 * Measures text contrast from two pictures of the screen, one with the texts and one with them
 * hidden. Measure gathers the visible texts, takes both pictures, then handles the texts one by
 * one: BoxOf limits the search to the text's rectangle, Change finds the letter pixels, and Over
 * and Ratio rate the text's colour against the hidden-text picture. The texts' alphas are altered
 * between the pictures and put back before any result is worked out, so the pictures must be taken
 * in that order.
 */
#include "startup/ContrastCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screenshot.h"
#include "engine/Text.h"

namespace Brickfold::Scripts {

namespace {

constexpr int kWidth = Engine::Screenshot::REFERENCE_WIDTH;
constexpr int kHeight = Engine::Screenshot::REFERENCE_HEIGHT;
// A pixel belongs to the letters when the text changes it by at least half
// as much as it changes its most changed pixel: the faint rim of an
// anti-aliased edge is left out.
constexpr float kLetterShare = 0.5f;
// On a scale of 0 to 1: a text whose strongest pixel moves by 15 of 255 levels (0.059) is skipped,
// one that moves by 16 (0.063) is read.
constexpr float kLeastChange = 0.06f;
// The share of letter pixels a text's ratio must hold for.
constexpr float kReachedBy = 0.9f;

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The packed pixel holds red in its highest byte. The lowest byte is ignored and the colour
// returned is opaque.
Engine::Color PixelColor(const Engine::Texture& picture, int x, int y) {
    const uint32_t rgba = picture.PixelAt(x, y);
    return {(rgba >> 24 & 0xFF) / 255.0f, (rgba >> 16 & 0xFF) / 255.0f, (rgba >> 8 & 0xFF) / 255.0f, 1};
}

// The largest single channel difference, so a text that differs from its ground in blue alone
// still counts in full.
float Change(const Engine::Color& a, const Engine::Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

Engine::Color Over(const Engine::Color& top, const Engine::Color& below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Climbs from the object to the root and then joins the names in reverse. The root's own name is
// not added: for the root itself the result is rootPath, for a label inside a card below it
// rootPath/card/label.
std::string PathBelow(const Engine::GameObject& object, const Engine::GameObject& root, const std::string& rootPath) {
    std::vector<std::string> names;
    for (const Engine::GameObject* o = &object; o != nullptr && o != &root; o = o->GetParent())
        names.push_back(o->GetName());
    std::string path = rootPath;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += "/" + *name;
    return path;
}

// The text's box on the picture, clipped to it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
    float pixelsPerUnit = 0;                       // picture pixels per local unit, upwards
};

// All four corners are converted, and their extremes taken, so a rotated or flipped rectangle
// still gets an enclosing box. Rounding outwards keeps pixels that are partly covered.
Box BoxOf(const Engine::Text& text, const Engine::Canvas& canvas) {
    Engine::Vec2 corners[4];
    text.GetGameObject()->Rect().GetWorldCorners(corners);
    const Engine::Vec2 screen = canvas.GetScreenSize();
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        const Engine::Vec2 onScreen = canvas.WorldToScreen(corners[i]);
        xs[i] = onScreen.x * kWidth / screen.x;
        ys[i] = onScreen.y * kHeight / screen.y;
    }
    Box box;
    box.left = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))));
    box.right = std::min(kWidth, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))));
    box.top = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
    box.bottom = std::min(kHeight, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
    const float localHeight = text.GetGameObject()->Rect().GetLocalRect().height;
    const float drawnHeight = *std::max_element(ys, ys + 4) - *std::min_element(ys, ys + 4);
    // A rectangle without height gives 0 instead of a division by zero; NeededRatio then sees a
    // size of 0 and asks for the stricter ratio.
    box.pixelsPerUnit = localHeight > 0 ? drawnHeight / localHeight : 0;
    return box;
}

// Judges the size as drawn, not the font size alone: size 40 at 1.5 pixels per unit is 60 pixels,
// which is large when bold (3:1) but not when plain (4.5:1).
float NeededRatio(const Engine::Text& text, float pixelsPerUnit) {
    const float pixels = text.fontSize * pixelsPerUnit;
    const bool large = pixels >= ContrastCheck::LARGE_PIXELS || (text.bold && pixels >= ContrastCheck::LARGE_BOLD_PIXELS);
    return large ? ContrastCheck::LARGE_RATIO : ContrastCheck::NORMAL_RATIO;
}

}  // namespace

float ContrastCheck::RelativeLuminance(const Engine::Color& color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastCheck::Ratio(const Engine::Color& a, const Engine::Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // White on black gives 1.05 / 0.05 = 21, equal colours give 1; the order of the arguments does
    // not matter.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<ContrastCheck::Reading> ContrastCheck::Measure(Engine::GameObject& root, const std::string& rootPath,
                                                           std::string* error) {
    const Engine::Canvas* canvas = root.GetComponentInParent<Engine::Canvas>();
    if (canvas == nullptr) {
        if (error != nullptr) *error = "the element is on no canvas";
        return {};
    }
    std::vector<Engine::Text*> all;
    root.GetComponentsInChildren(all, false);
    std::vector<Engine::Text*> texts;
    for (Engine::Text* text : all)
        if (text->GetGameObject()->IsActiveInHierarchy() && !Blank(text->text) && text->color.a > 0.05f)
            texts.push_back(text);

    const auto shown = Engine::Screenshot::CapturePixels(kWidth, kHeight, error);
    std::vector<float> alphas;
    // All the texts are hidden together, so two pictures serve them all. Each alpha is noted
    // first, at the same index as its text.
    for (Engine::Text* text : texts) {
        alphas.push_back(text->color.a);
        text->SetAlpha(0);
    }
    const auto bare = Engine::Screenshot::CapturePixels(kWidth, kHeight, error);
    // Restored before the check for failed pictures, so that the early return does not leave the
    // texts hidden.
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetAlpha(alphas[i]);
    if (shown == nullptr || bare == nullptr) return {};

    std::vector<Reading> readings;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Engine::Text& text = *texts[i];
        const Box box = BoxOf(text, *canvas);
        float most = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                most = std::max(most, Change(PixelColor(*shown, x, y), PixelColor(*bare, x, y)));
        // A box wholly outside the picture has no pixels to visit, leaves most at 0 and ends here
        // too. Past this line the most changed pixel passes the letter test below, so ratios and
        // grounds cannot be empty.
        if (most < kLeastChange) continue;
        Engine::Color color = text.color;
        color.a = alphas[i];
        std::vector<float> ratios;
        std::map<uint32_t, int> grounds;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const Engine::Color behind = PixelColor(*bare, x, y);
                if (Change(PixelColor(*shown, x, y), behind) < kLetterShare * most) continue;
                ratios.push_back(Ratio(Over(color, behind), behind));
                ++grounds[bare->PixelAt(x, y)];
            }
        std::sort(ratios.begin(), ratios.end());
        const size_t at = static_cast<size_t>((1 - kReachedBy) * static_cast<float>(ratios.size()));
        // On a tie the lowest packed value wins, since the map is sorted by it.
        const uint32_t common = std::max_element(grounds.begin(), grounds.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
        Reading reading;
        reading.path = PathBelow(*text.GetGameObject(), root, rootPath);
        reading.text = text.text;
        // The ratios rise, so skipping the first tenth leaves nine tenths at or above the one
        // chosen: with 200 letter pixels it is index 20, and 180 pixels reach it.
        reading.ratio = ratios[std::min(at, ratios.size() - 1)];
        reading.needed = NeededRatio(text, box.pixelsPerUnit);
        reading.behind = {(common >> 24 & 0xFF) / 255.0f, (common >> 16 & 0xFF) / 255.0f, (common >> 8 & 0xFF) / 255.0f, 1};
        reading.color = Over(color, reading.behind);
        readings.push_back(std::move(reading));
    }
    return readings;
}

}  // namespace Brickfold::Scripts
