#pragma once

// A fresh world for each start-up test: an empty scene, no singletons,
// timers, tweens, facade registrations or lifecycle subscriptions left from
// before, a silent sound output, the player data in a folder of its own,
// the clock pinned to 2024-03-15 10:00 UTC, and the game's staged assets.

#include <gtest/gtest.h>

#include <optional>

#include "app/EventManager.h"
#include "app/GameFacade.h"
#include "core/CoreGameView.h"
#include "core/GameManager.h"
#include "engine/Application.h"
#include "engine/AssetStore.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Frame.h"
#include "engine/SaveStore.h"
#include "engine/SilentAudioDevice.h"
#include "player/SaveManager.h"
#include "startup/GameEntry.h"
#include "startup/GameFacadeController.h"
#include "startup/InitEntry.h"
#include "startup/StageLoader.h"
#include "startup/StartupWorld.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"

namespace StartupTest {

class StartupFixture : public ::testing::Test {
protected:
    static constexpr double MARCH_15_10AM_UTC = 1710496800;

    void SetUp() override { StartWorld(); }

    // The game quits and starts again over the same data folder.
    void Restart() {
        world.reset();
        StartWorld();
    }

    void StartWorld() {
        world.emplace();
        Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
        // The start-up makes the sound manager; tests never open a real output.
        Engine::AudioDevice::SetMain(std::make_shared<Engine::SilentAudioDevice>());
        Engine::Clock::SetNow(MARCH_15_10AM_UTC);
        ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame::Step(Engine::Frame::kFixedStep);
    }

    // The whole start-up from the loading stage; true once the first game
    // has started (within 30 s of game time).
    static bool StartUp() {
        if (Brickfold::Scripts::StageLoader::LoadLoadingStage() == nullptr) return false;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const auto* entry = Brickfold::Scripts::GameEntry::Instance();
            if (entry != nullptr && entry->IsGameStarted()) return true;
            Frames(1);
        }
        return false;
    }

    static bool IsGameScreenOpen() {
        auto* ui = Orvane::UI::UIManager::Instance();
        return ui != nullptr && ui->GetUI<Orvane::UI::CoreGameView>() != nullptr;
    }

    TestSupport::TempDir data{"startup"};
    TestSupport::LogCapture log;
    std::optional<Brickfold::Scripts::StartupWorld> world;
};

}  // namespace StartupTest
