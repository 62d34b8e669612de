#pragma once

// A fresh world with a player record in a temporary data folder, the build settings of a
// throw-away asset root, and a platform that records the links it is asked
// to open (and can refuse them, as a machine without a mail program does).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameFacade.h"
#include "content/BuildSettings.h"
#include "engine/AssetStore.h"
#include "engine/SaveStore.h"
#include "engine/Scheduler.h"
#include "player/PlayerWorld.h"
#include "player/UserProxy.h"
#include "support/LinkRecordingPlatform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestAssetRoot.h"

namespace ServicesTests {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
        assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json",
                     R"({"support.email": "help+game@tessary.example", "store.link": "https://store.example/app?id=7"})");
        Engine::AssetStore::Main().SetRoot(assets.Path());
        Brickfold::BuildSettings::Reload();
        player = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        player->SetUserIdSource([] { return "5a1f"; });
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(player);
        Engine::Platform::Install(&platform);
    }

    void TearDown() override {
        Engine::Platform::Install(nullptr);
        Engine::SaveStore::Close();
        Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
        Brickfold::BuildSettings::Reload();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Scheduler::Main().Tick(1.0 / 60);
    }

    OrvaneGame::PlayerWorld world;
    TestSupport::TempDir data{"services"};
    TestSupport::TestAssetRoot assets;
    TestSupport::LogCapture log;
    TestSupport::LinkRecordingPlatform platform;
    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> player;
};

}  // namespace ServicesTests
