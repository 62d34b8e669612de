#pragma once

// A window manager in a fresh world for each test: the UI root built by
// UISceneBuilder, templates served from a throw-away asset root (the
// game's own dialog and float-tip templates and window path configuration
// copied in, beside the probe windows' templates), and a frame step that
// drives the scheduler, the tweens and the per-frame components by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProbeWindows.h"
#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"
#include "support/LogCapture.h"
#include "support/SourceAsset.h"
#include "support/TestAssetRoot.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/UISceneBuilder.h"
#include "ui/UIWorld.h"

namespace UITest {

using TestSupport::ReadSourceAsset;

// A stretched window with a dimming mask and a content root holding an
// image and a text.
inline std::string ProbeTemplate(const std::string& name, const std::string& key, const std::string& uiType,
                                 const std::string& rect = R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})") {
    return R"({"name": ")" + name + R"(", "rect": )" + rect + R"(,
      "components": [{"type": ")" + key + R"(", "uiType": ")" + uiType + R"(", "posZ": 5,
                      "bgMask": "bgMask", "uiRoot": "uiRoot"}],
      "children": [
        {"name": "bgMask", "components": [{"type": "Image", "color": [0, 0, 0, 0.7]}]},
        {"name": "uiRoot", "children": [
          {"name": "panel", "components": [{"type": "Image"}]},
          {"name": "label", "components": [{"type": "Text", "text": "probe"}]}]}]})";
}

class UIFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr const char* CONFIG = "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset";
    static constexpr const char* DIALOG = "Assets/Game/GameRes/Prefabs/UI/prefab_common_dialog.prefab";
    static constexpr const char* FLOAT_TIPS = "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";

    void SetUp() override {
        RegisterWindows();
        Journal().clear();
        WriteGameAssets();
        assets.Write(ProbeWindow::PREFAB, ProbeTemplate("probe_window", ProbeWindow::UI_CLASS_NAME, "Normal"));
        assets.Write(ProbePanel::PREFAB, ProbeTemplate("probe_panel", ProbePanel::UI_CLASS_NAME, "Normal"));
        assets.Write(ProbeGameView::PREFAB, ProbeTemplate("probe_game_view", ProbeGameView::UI_CLASS_NAME, "GameUI"));
        Engine::AssetStore::Main().SetRoot(assets.Path());

        manager = Orvane::UI::UISceneBuilder::Build();
        ASSERT_NE(manager, nullptr);
        manager->Init();
        for (auto [key, path] : {std::pair{ProbeWindow::UI_CLASS_NAME, ProbeWindow::PREFAB},
                                 std::pair{ProbePanel::UI_CLASS_NAME, ProbePanel::PREFAB},
                                 std::pair{ProbeGameView::UI_CLASS_NAME, ProbeGameView::PREFAB}})
            Orvane::UI::UIHelper::AddUIPath(key, path);
    }

    virtual void WriteGameAssets() {
        for (const char* path : {CONFIG, DIALOG, FLOAT_TIPS}) assets.Write(path, ReadSourceAsset(path));
    }

    // One frame: timers, tweens, per-frame components, then the input of the
    // frame is cleared and destroyed objects are freed.
    void Frame(double dt = FRAME) {
        Engine::Scheduler::Main().Tick(dt);
        Engine::TweenManager::Main().Update(static_cast<float>(dt));
        Engine::Scene::Current().Update(static_cast<float>(dt));
        Engine::Input::Main().EndFrame();
        Engine::Scene::Current().CollectGarbage();
    }

    void Step(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Enough frames for any standard window animation to end.
    void SettleAnimations() { Step(1.0); }

    template <typename T>
    T* Open(bool isPlayAnim = false, const Orvane::UI::UICallBack& callBack = {}) {
        return manager->OpenUIWindow<T>(callBack, isPlayAnim);
    }

    Engine::GameObject* Layer(const char* name) const { return manager->uiRootNode->Find(name); }

    TestSupport::TestAssetRoot assets;
    TestSupport::LogCapture log;
    Orvane::UI::UIWorld world;
    Orvane::UI::UIManager* manager = nullptr;
};

}  // namespace UITest
