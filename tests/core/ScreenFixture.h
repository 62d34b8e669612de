#pragma once

// The game screen and the result windows from their real templates, on a
// fresh window manager for each test: the shipped templates and window path
// configuration are copied into a throw-away asset root beside small word
// files and a game atlas holding the sprites the windows pick, the player
// data lives in a temporary folder, the clock is pinned and the frames are
// stepped by hand. Taps go through Engine::Input as a finger's would.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameFacade.h"
#include "app/GameTypes.h"
#include "core/CoreComponents.h"
#include "core/CoreGameView.h"
#include "core/GameLoseView.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "core/GameWorld.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/NotificationLog.h"
#include "core/WordManager.h"
#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "support/LogCapture.h"
#include "support/SourceAsset.h"
#include "support/TempDir.h"
#include "support/TestAssetRoot.h"
#include "support/TimeZoneScope.h"
#include "ui/ReducedMotion.h"
#include "ui/UIManager.h"
#include "ui/UISceneBuilder.h"

namespace ScreenTests {

using Orvane::UI::CoreGameView;
using Orvane::UI::GameLoseView;
using Orvane::UI::GameWinView;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;
using OrvaneGame::GameState;
using OrvaneGame::GameType;
using OrvaneGame::WordPos;

// 2024-03-15 10:00:00 UTC.
constexpr double START_TIME = 1710496800;
constexpr int ROWS = 9;

inline const std::vector<std::string> ANSWERS = {"ABBEY", "CRANE", "MOUTH", "PLUSH",
                                                 "OPERA", "LEMON", "RADIO", "SALTY"};
// Guesses that match none of the answers.
inline const std::vector<std::string> MISSES = {"FIGHT", "BRAIN", "CLOUD", "GHOST", "DWARF",
                                                "QUICK", "JUMPY", "WALTZ", "VIXEN"};

inline const char* const ATLAS = "Assets/Game/GameRes/Atlas/atlas_game.spriteatlas";

using TestSupport::ReadSourceAsset;

using CoreTests::NotificationLog;

class ScreenFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override { SetUpScreen({1080, 1920}); }

    void SetUpScreen(Engine::Vec2 screenPixels) {
        CoreTests::RegisterCoreComponents();
        Engine::Clock::SetNow(START_TIME);
        ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
        WriteAssets();
        Engine::AssetStore::Main().SetRoot(assets.Path());

        ui = Orvane::UI::UISceneBuilder::Build(screenPixels);
        ASSERT_NE(ui, nullptr);
        ui->Init();
        player = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(player);
        // As at start-up: motion follows the player's switch.
        Orvane::UI::ReducedMotion::SetSource(&Brickfold::Scripts::IsReduceMotionOn);
        notifications = std::make_shared<NotificationLog>("ScreenNotificationLog", std::vector<std::string>{
            "play.sound", "play.game.bg.music", "update.mode.btn", "refresh.game.ui.when.restart"});
        Brickfold::Scripts::GameFacade::Instance().RegisterMediator(notifications);
        OrvaneGame::WordManager::Instance().ReloadWordList();
        OrvaneGame::SaveManager::Instance().Init();
        Game().Init();
        Game().SetGameType(GameType::Normal);
    }

    void TearDown() override { Engine::SaveStore::Close(); }

    void WriteAssets() {
        for (const char* path : {"Assets/Game/GameRes/Configs/UIAssetPathConfig.asset",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_core_game_view.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_game_win_view.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_game_lose_view.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_common_dialog.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_game_statistics_view.prefab",
                                 "Assets/Game/GameRes/Prefabs/UI/prefab_reset_statistics_view.prefab"})
            assets.Write(path, ReadSourceAsset(path));
        std::string dictionary;
        for (const auto* list : {&ANSWERS, &MISSES})
            for (const std::string& word : *list) dictionary += word + "\n";
        std::string answers;
        for (const std::string& word : ANSWERS) answers += word + "\n";
        assets.Write("Assets/Resources/WordDicEN5.txt", dictionary);
        assets.Write("Assets/Resources/Level1WordLibEN5.txt", answers);
        assets.Write("Assets/Resources/Level2WordLibEN5.txt", answers);
        // The daily search of 2024-03-15 picks four different words from
        // a list of seven.
        assets.Write("Assets/Resources/Level3WordLibEN5.txt", "ABBEY\nCRANE\nOPERA\nMOUTH\nPLUSH\nLEMON\nRADIO\n");
        WriteGameAtlas();
    }

    // The game atlas with the sprites these windows pick, and `more` for
    // the windows a test adds (from y = 40 on, clear of these).
    void WriteGameAtlas(const std::vector<TestSupport::AtlasRect>& more = {}) {
        std::vector<TestSupport::AtlasRect> sprites = {
            {"tex_win_word_bg", 0, 0, 20, 20},       {"tex_lose_word_bg", 20, 0, 20, 20},
            {"tex_answer_bg_white", 40, 0, 20, 20},  {"tex_answer_bg_black", 60, 0, 20, 20},
            {"tex_setting_d", 80, 0, 20, 20},        {"tex_setting_l", 100, 0, 20, 20},
            {"tex_statistics_d", 120, 0, 20, 20},    {"tex_statistics_l", 140, 0, 20, 20},
            {"tex_skip_d", 160, 0, 20, 20},          {"tex_skip_l", 180, 0, 20, 20},
            {"tex_stat_bar_green", 200, 0, 20, 20},  {"tex_stat_bar_orange", 220, 0, 20, 20},
            {"tex_stat_bar_grey", 0, 20, 20, 20}};
        sprites.insert(sprites.end(), more.begin(), more.end());
        assets.WriteAtlas(ATLAS, 256, 64, sprites);
    }

    // ---- frames and taps ----

    static GameManager& Game() { return GameManager::Instance(); }

    // One frame as the game loop runs it, the pinned clock moving with it.
    void Frame(double dt = FRAME) { Engine::Frame::Step(dt); }

    void Step(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // A finger on the element; true when something took the tap.
    bool Tap(Engine::Component* element) {
        EXPECT_NE(element, nullptr);
        if (element == nullptr) return false;
        const bool taken = Engine::Input::Main().TapCenterOf(*element->GetGameObject()) != nullptr;
        Frame();
        return taken;
    }

    void Submit(const std::string& word) {
        Orvane::UI::KeyboardController* keyboard = Screen()->keyboardController;
        for (char c : word) Tap(keyboard->FindKey(std::string(1, c)));
        Tap(keyboard->FindKey("Enter"));
    }

    void StartPractice() {
        Game().SetGameMode(GameMode::Practice);
        Game().StartNewGame();
        Frame();
        ASSERT_EQ(Game().GetGameState(), GameState::Running);
        ASSERT_NE(Screen(), nullptr);
    }

    void StartDaily() {
        Game().SetGameMode(GameMode::Daily);
        Game().StartNewGame();
        Frame();
        ASSERT_EQ(Game().GetGameState(), GameState::Running);
        ASSERT_NE(Screen(), nullptr);
    }

    // The answers in board order, all solved one guess each after `misses`.
    void SolveAllAfter(int misses) {
        for (int i = 0; i < misses; ++i) Submit(MISSES[static_cast<size_t>(i)]);
        for (WordPos wordPos : OrvaneGame::BOARD_ORDER) Submit(Game().GetWord(wordPos));
    }

    // Nine wrong guesses on every board, three of them solved first.
    void LoseWithThreeSolved() {
        for (size_t i = 0; i < 3; ++i) Submit(Game().GetWord(OrvaneGame::BOARD_ORDER[i]));
        for (size_t i = 0; i < 6; ++i) Submit(MISSES[i]);
    }

    CoreGameView* Screen() const { return ui->GetUI<CoreGameView>(); }
    GameWinView* WinView() const { return ui->GetUI<GameWinView>(); }
    GameLoseView* LoseView() const { return ui->GetUI<GameLoseView>(); }

    static bool Shown(const Engine::Component* element) {
        return element != nullptr && element->GetGameObject()->IsActiveInHierarchy();
    }
    static std::string SpriteOf(const Engine::Image* image) {
        return image != nullptr && image->sprite != nullptr ? image->sprite->name : std::string();
    }

    TestSupport::TimeZoneScope zone{"UTC"};
    TestSupport::TempDir data{"screens"};
    TestSupport::TestAssetRoot assets;
    TestSupport::LogCapture log;
    Orvane::UI::UIManager* ui = nullptr;
    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> player;
    std::shared_ptr<NotificationLog> notifications;
    // Made last, so it ends first: the objects it destroys may still reach
    // what the fixture holds.
    OrvaneGame::GameWorld world;
};

}  // namespace ScreenTests
