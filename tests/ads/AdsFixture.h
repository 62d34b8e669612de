#pragma once

// A fresh world with a player record in a temporary data folder, build
// settings with ad identifiers, a fake ad network installed in AdsManager
// (not yet initialised: the test says when) and the ad reports recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsAnalytics.h"
#include "ads/AdsManager.h"
#include "ads/GameAdsManager.h"
#include "app/GameFacade.h"
#include "content/BuildSettings.h"
#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "engine/Scheduler.h"
#include "player/PlayerWorld.h"
#include "player/UserProxy.h"
#include "FakeAdNetwork.h"
#include "RecordingAdsAnalytics.h"
#include "support/TempDir.h"
#include "support/TestAssetRoot.h"

namespace AdsTests {

class AdsFixture : public ::testing::Test {
protected:
    static constexpr const char* UNIT = "00c0ffee00c0ffee";

    void SetUp() override {
        Engine::Clock::SetNow(1710496800);
        ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
        assets.Write("Assets/Game/GameRes/Configs/BuildSettings.json",
                     std::string(R"({"ads.sdk.key": "k-1", "ads.rewarded.unit": ")") + UNIT +
                         R"(", "ads.bidder.app": "app-2", "ads.bidder.reward.slot": "slot-3",
                            "ads.platform.name": "house", "ads.revenue.source": "house_mediation"})");
        Engine::AssetStore::Main().SetRoot(assets.Path());
        Brickfold::BuildSettings::Reload();
        player = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        player->SetUserIdSource([] { return "id"; });
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(player);
        Brickfold::Scripts::Ads::AdsAnalytics::Install(std::make_unique<RecordingAdsAnalytics>(reports));
        Ads().SetAdNetwork(std::make_unique<FakeAdNetwork>(sdk));
        Brickfold::Scripts::Ads::GameAdsManager::Instance().Init();
    }

    void TearDown() override {
        Ads().ResetForTests();
        Brickfold::Scripts::Ads::GameAdsManager::Instance().ResetForTests();
        Brickfold::Scripts::Ads::AdsAnalytics::Install(nullptr);
        Engine::SaveStore::Close();
        Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
        Brickfold::BuildSettings::Reload();
        Engine::Clock::UseSystemTime();
    }

    static Brickfold::Scripts::Ads::AdsManager& Ads() { return Brickfold::Scripts::Ads::AdsManager::Instance(); }
    static Brickfold::Scripts::Ads::GameAdsManager& Policy() {
        return Brickfold::Scripts::Ads::GameAdsManager::Instance();
    }

    // The SDK reports its start, and the first load's bid fails, so one
    // load is pending at the mediation network.
    void StartWithOneLoadPending() {
        sdk.initialised();
        sdk.bidFailed("no bidder", {});
    }
    // The pending load fills.
    void Fill() {
        sdk.ready = true;
        sdk.callbacks.loaded(UNIT);
    }

    static void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) Engine::Scheduler::Main().Tick(1.0 / 60);
    }

    OrvaneGame::PlayerWorld world;
    TestSupport::TempDir data{"ads"};
    TestSupport::TestAssetRoot assets;
    FakeAdNetwork::Record sdk;
    std::vector<std::string> reports;
    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> player;
};

}  // namespace AdsTests
