/*
 * Checks how ViewportAdjust reacts to screens taller than the 1080 by 1920 reference. Each test
 * builds a canvas with two cameras through MakeStage, calls Adjust once per stage, and reads the
 * camera sizes and the canvas match back. The return value tells whether anything was adjusted.
 */
#include "content/ViewportAdjust.h"

#include <gtest/gtest.h>

#include "app/AppWorld.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane {
namespace {

struct Stage {
    Engine::Canvas* canvas;
    Engine::Camera* uiCamera;
    Engine::Camera* mainCamera;
    ViewportAdjust* adjust;
};

// The cameras start at different sizes, 7 and 10, so a result shows which of them it was computed
// from. The canvas starts by matching the height, which makes a switch to the width visible.
Stage MakeStage(Engine::Vec2 screen, bool isLoadingPage) {
    Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = {1080, 1920};
    canvas->matchWidthOrHeight = 1;
    canvas->SetScreenSize(screen);
    auto* ui = Engine::GameObject::Create("UICamera", root)->AddComponent<Engine::Camera>();
    auto* main = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    ui->orthographicSize = 7;
    main->orthographicSize = 10;
    auto* adjust = root->AddComponent<ViewportAdjust>();
    adjust->uiCamera = ui;
    adjust->mainCamera = main;
    adjust->isLoadingPage = isLoadingPage;
    return {canvas, ui, main, adjust};
}

class ViewportAdjustTest : public ::testing::Test {
protected:
    Orvane::AppWorld world;
};

TEST_F(ViewportAdjustTest, ScreensNotTallerThanTheReferenceChangeNothing) {
    // The reference itself, the same shape at half size, and a wider one: 2048 / 1536 is about
    // 1.33, below 1920 / 1080 at about 1.78. The shape decides, not the pixel count.
    for (Engine::Vec2 screen : {Engine::Vec2{1080, 1920}, Engine::Vec2{540, 960}, Engine::Vec2{1536, 2048}}) {
        Stage stage = MakeStage(screen, false);
        EXPECT_FALSE(stage.adjust->Adjust());
        EXPECT_FLOAT_EQ(stage.uiCamera->orthographicSize, 7);
        EXPECT_FLOAT_EQ(stage.mainCamera->orthographicSize, 10);
        EXPECT_FLOAT_EQ(stage.canvas->matchWidthOrHeight, 1) << "the canvas keeps its match";
        // Removes this round's objects, so the next stage does not share the scene with older
        // cameras.
        Engine::Scene::Current().Clear();
    }
}

TEST_F(ViewportAdjustTest, TallScreensWidenBothCamerasFromTheMainOneAndMatchTheWidth) {
    // 1080 x 2400: the stretch is 1080 * (2400 / 1080) / 1920 = 1.25.
    Stage stage = MakeStage({1080, 2400}, false);
    EXPECT_TRUE(stage.adjust->Adjust());
    EXPECT_FLOAT_EQ(stage.uiCamera->orthographicSize, 12.5f) << "from the main camera's size, not its own";
    EXPECT_FLOAT_EQ(stage.mainCamera->orthographicSize, 12.5f);
    EXPECT_FLOAT_EQ(stage.canvas->matchWidthOrHeight, 0);
    // 1080 / 1080 is 1; matching the height would have given 2400 / 1920 = 1.25.
    EXPECT_FLOAT_EQ(stage.canvas->GetScaleFactor(), 1) << "scaled by the width";
}

TEST_F(ViewportAdjustTest, TheLoadingPageLeavesTheInterfaceCameraAlone) {
    Stage stage = MakeStage({720, 1600}, true);
    EXPECT_TRUE(stage.adjust->Adjust());
    EXPECT_FLOAT_EQ(stage.uiCamera->orthographicSize, 7);
    // 1600 / 720 is the same shape as 2400 / 1080, so the stretch is again 1.25 and the size about
    // 12.5.
    EXPECT_NEAR(stage.mainCamera->orthographicSize, 10 * 1080 * (1600.0f / 720) / 1920, 1e-4);
}

}  // namespace
}  // namespace Orvane
