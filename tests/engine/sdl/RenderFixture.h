#pragma once

// A small scene on a 1080 x 1920 canvas drawn headless, with helpers to
// place coloured rectangles and read back the colour of a pixel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AssetStore.h"
#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Screenshot.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace RenderTest {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

inline Color ColorAt(const Engine::Texture& picture, int x, int y) {
    const uint32_t p = picture.PixelAt(x, y);
    return {static_cast<float>(p >> 24) / 255, static_cast<float>((p >> 16) & 0xff) / 255,
            static_cast<float>((p >> 8) & 0xff) / 255, static_cast<float>(p & 0xff) / 255};
}

inline bool Near(const Color& a, const Color& b, float tolerance = 0.01f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

inline testing::AssertionResult ColorNear(const Color& actual, const Color& expected, float tolerance = 0.01f) {
    if (Near(actual, expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};

class RenderFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);  // the bundled fonts
        Engine::Display::SetBackgroundColor(kBackground);
        root = MakeCanvasRoot("UIRoot");
    }

    // A root laid out like the game's: a 1080 x 1920 canvas, one world unit
    // per 96 canvas units.
    static GameObject* MakeCanvasRoot(const char* name) {
        GameObject* object = GameObject::Create(name);
        auto* canvas = object->AddComponent<Engine::Canvas>();
        canvas->SetScreenSize({1080, 1920});
        object->Rect().localScale = {1.0f / 96, 1.0f / 96, 1.0f / 96};
        return object;
    }

    // A rectangle centred at (x, y) canvas units from the canvas centre (y up).
    static GameObject* Box(GameObject* parent, const char* name, Vec2 centre, Vec2 size) {
        GameObject* object = GameObject::Create(name, parent);
        object->Rect().anchoredPosition = centre;
        object->Rect().sizeDelta = size;
        return object;
    }

    static Engine::Image* SolidBox(GameObject* parent, const char* name, Vec2 centre, Vec2 size, Color color) {
        auto* image = Box(parent, name, centre, size)->AddComponent<Engine::Image>();
        image->color = color;
        return image;
    }

    // The picture at the reference size; the canvas centre is pixel (540, 960).
    std::shared_ptr<Engine::Texture> Draw(int width = 1080, int height = 1920) {
        std::string error;
        auto picture = Engine::Screenshot::CapturePixels(width, height, &error);
        EXPECT_NE(picture, nullptr) << error;
        return picture;
    }

    // The pixel of a point given in canvas units from the centre, at the reference size.
    static Color At(const Engine::Texture& picture, Vec2 canvasPoint) {
        return ColorAt(picture, static_cast<int>(540 + canvasPoint.x), static_cast<int>(960 - canvasPoint.y));
    }

    Engine::World world;
    GameObject* root = nullptr;
};

}  // namespace RenderTest
