#pragma once

// A fresh player data folder per test, a pinned clock and a fresh world;
// Restart() ends the world and reopens the save store over the same folder
// in a new one, so the next reads come from the files on disk, as on a new
// start of the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameFacade.h"
#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "player/PlayerWorld.h"
#include "player/UserProxy.h"
#include "support/TempDir.h"

namespace PlayerTests {

// 2024-03-15 15:00:00 UTC.
constexpr int64_t START_TIME = 1710514800;

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::SetNow(static_cast<double>(START_TIME));
        ASSERT_TRUE(Engine::SaveStore::Open(mFolder.GetPath()));
    }

    void TearDown() override { Engine::SaveStore::Close(); }

    // Forgets every file read so far: what follows sees only the disk.
    void Restart() {
        const double now = Engine::Clock::NowSeconds();
        mWorld.reset();
        mWorld.emplace();
        Engine::Clock::SetNow(now);
        Engine::SaveStore::Close();
        ASSERT_TRUE(Engine::SaveStore::Open(mFolder.GetPath()));
    }

    // A new proxy registered with the facade, as the start-up does it.
    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> RegisterUserProxy(const std::string& newUserId = "id-1") {
        auto proxy = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        if (!newUserId.empty()) proxy->SetUserIdSource([newUserId] { return newUserId; });
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(proxy);
        return proxy;
    }

    // What the store holds under a key after a restart, i.e. on disk.
    std::optional<nlohmann::json> StoredAfterRestart(std::string_view file, std::string_view key) {
        Engine::SaveStore::Close();
        EXPECT_TRUE(Engine::SaveStore::Open(mFolder.GetPath()));
        return Engine::SaveStore::Get(file, key);
    }

    void SetNow(int64_t unixSeconds) { Engine::Clock::SetNow(static_cast<double>(unixSeconds)); }

    TestSupport::TempDir mFolder{"player"};
    std::optional<OrvaneGame::PlayerWorld> mWorld{std::in_place};
};

}  // namespace PlayerTests
