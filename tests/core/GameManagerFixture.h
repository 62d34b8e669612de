#pragma once

// A four-board game built in code for each test: four boards of nine rows
// and a keyboard with a key per letter plus Enter and Backspace, laid out on
// the game layer of a fresh window manager so that taps, physical keys and
// the touch shield behave as on the game screen. Words come from small word
// files in a throw-away asset root; the player data lives in a temporary
// folder; the clock is pinned and the frames are stepped by hand.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/GameFacade.h"
#include "app/GameTypes.h"
#include "core/CoreComponents.h"
#include "core/GameLoseView.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "core/GameWorld.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/NotificationLog.h"
#include "core/Line.h"
#include "core/WordManager.h"
#include "engine/AssetStore.h"
#include "engine/Button.h"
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
#include "support/TempDir.h"
#include "support/TestAssetRoot.h"
#include "support/TimeZoneScope.h"
#include "ui/ReducedMotion.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/UISceneBuilder.h"

namespace GameTests {

using OrvaneGame::GameManager;
using OrvaneGame::GameMode;
using OrvaneGame::GameState;
using OrvaneGame::GameType;
using OrvaneGame::WordPos;
using Orvane::UI::KeyboardController;
using Orvane::UI::KeyboardKey;
using Orvane::UI::Line;

// 2024-03-15 10:00:00 UTC.
constexpr double START_TIME = 1710496800;
constexpr int ROWS = 9;

// The daily answers of START_TIME's date, in board order.
inline const std::vector<std::string> ANSWERS = {"MOUTH", "ABBEY", "PLUSH", "CRANE"};
// Practice games hide four of these eight.
inline const std::vector<std::string> PRACTICE = {"ABBEY", "CRANE", "MOUTH", "PLUSH",
                                                  "OPERA", "LEMON", "RADIO", "SALTY"};
// Guesses that match none of the answers.
inline const std::vector<std::string> MISSES = {"FIGHT", "BRAIN", "CLOUD", "GHOST", "DWARF",
                                                "QUICK", "JUMPY", "WALTZ", "VIXEN", "ZEBRA"};

using CoreTests::NotificationLog;

class GameFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        CoreTests::RegisterCoreComponents();
        Engine::Clock::SetNow(START_TIME);
        ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
        WriteWordFiles();
        WriteResultWindows();
        Engine::AssetStore::Main().SetRoot(assets.Path());

        ui = Orvane::UI::UISceneBuilder::Build();
        ASSERT_NE(ui, nullptr);
        ui->Init();
        // The game's own result windows; the game screen itself is the
        // code-built one below, so its template stays out.
        Orvane::UI::UIHelper::AddUIPath(Orvane::UI::GameWinView::UI_CLASS_NAME, WIN_VIEW);
        Orvane::UI::UIHelper::AddUIPath(Orvane::UI::GameLoseView::UI_CLASS_NAME, LOSE_VIEW);
        player = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(player);
        // As at start-up: motion follows the player's switch.
        Orvane::UI::ReducedMotion::SetSource(&Brickfold::Scripts::IsReduceMotionOn);
        notifications = std::make_shared<NotificationLog>("NotificationLog", std::vector<std::string>{
            "update.tips.text", "update.mode.btn", "update.skip.btn", "play.sound"});
        Brickfold::Scripts::GameFacade::Instance().RegisterMediator(notifications);
        OrvaneGame::WordManager::Instance().ReloadWordList();

        BuildBoards();
        BuildKeyboard();
        GameManager& game = Game();
        game.Init();
        game.SetGameType(GameType::Normal);
        HandOverToGame();
        Frame();
    }

    void TearDown() override { Engine::SaveStore::Close(); }

    static constexpr const char* WIN_VIEW = "Assets/Game/GameRes/Prefabs/UI/prefab_game_win_view.prefab";
    static constexpr const char* LOSE_VIEW = "Assets/Game/GameRes/Prefabs/UI/prefab_game_lose_view.prefab";

    void WriteResultWindows() {
        for (const char* path : {WIN_VIEW, LOSE_VIEW}) {
            std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/assets/" + (path + std::string("Assets/").size()));
            std::ostringstream text;
            text << in.rdbuf();
            assets.Write(path, text.str());
        }
    }

    bool IsOpen(const std::string& windowKey) const { return ui->GetUI(windowKey) != nullptr; }

    virtual void WriteWordFiles() {
        std::string dictionary;
        for (const auto* list : {&PRACTICE, &MISSES})
            for (const std::string& word : *list) dictionary += word + "\n";
        for (const char* word : {"BABES", "BOBBY", "EERIE", "KEBAB", "AMBER"}) dictionary += std::string(word) + "\n";
        std::string practice;
        for (const std::string& word : PRACTICE) practice += word + "\n";
        assets.Write("Assets/Resources/WordDicEN5.txt", dictionary);
        assets.Write("Assets/Resources/Level1WordLibEN5.txt", practice);
        assets.Write("Assets/Resources/Level2WordLibEN5.txt", practice);
        // The daily search of 2024-03-15 starts at 4756 and steps by 200:
        // indexes 3, 0, 4, 1 of a list of seven.
        assets.Write("Assets/Resources/Level3WordLibEN5.txt", "ABBEY\nCRANE\nOPERA\nMOUTH\nPLUSH\nLEMON\nRADIO\n");
    }

    // ---- The boards and the keyboard ----

    void BuildBoards() {
        Engine::GameObject* layer = ui->uiRootNode->Find("GameUILayer");
        for (size_t b = 0; b < OrvaneGame::BOARD_ORDER.size(); ++b) {
            const WordPos wordPos = OrvaneGame::BOARD_ORDER[b];
            Engine::GameObject* board = Engine::GameObject::Create("board" + std::to_string(b), layer);
            board->Rect().anchoredPosition = {b % 2 == 0 ? -270.0f : 270.0f, b < 2 ? 600.0f : 100.0f};
            for (int r = 0; r < ROWS; ++r) rows[wordPos].push_back(MakeRow(board, wordPos, r));
        }
    }

    static Line* MakeRow(Engine::GameObject* board, WordPos wordPos, int index) {
        Engine::GameObject* row = Engine::GameObject::Create("row" + std::to_string(index), board);
        row->Rect().anchoredPosition = {0, 200.0f - 50.0f * index};
        row->Rect().sizeDelta = {250, 45};
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject* square = Engine::GameObject::Create("square" + std::to_string(i), row);
            square->Rect().anchoredPosition = {-100.0f + 50.0f * i, 0};
            square->Rect().sizeDelta = {45, 45};
            square->AddComponent<Engine::Image>()->raycastTarget = false;
            Engine::GameObject::Create("border", square)->AddComponent<Engine::Image>()->raycastTarget = false;
            Engine::GameObject::Create("letter", square)->AddComponent<Engine::Text>();
        }
        Line* line = row->AddComponent<Line>();
        line->wordPos = wordPos;
        line->Bind();
        return line;
    }

    void BuildKeyboard() {
        Engine::GameObject* layer = ui->uiRootNode->Find("GameUILayer");
        Engine::GameObject* board = Engine::GameObject::Create("keyboardController", layer);
        board->Rect().anchoredPosition = {0, -600};
        keyboard = board->AddComponent<KeyboardController>();
        std::vector<std::string> names;
        for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
        names.emplace_back("Enter");
        names.emplace_back("Backspace");
        for (size_t i = 0; i < names.size(); ++i) {
            const float x = -450.0f + 100.0f * static_cast<float>(i % 10);
            const float y = -110.0f * static_cast<float>(i / 10);
            // Enter and Backspace start on the left and the right of the
            // last row, as a layout would place them.
            const float actionX = names[i] == "Enter" ? -300.0f : 300.0f;
            MakeKey(board, names[i], i < 26 ? x : actionX, i < 26 ? y : -330.0f);
        }
        keyboard->Bind();
    }

    KeyboardKey* MakeKey(Engine::GameObject* board, const std::string& name, float x, float y) {
        Engine::GameObject* key = Engine::GameObject::Create(name, board);
        key->Rect().anchoredPosition = {x, y};
        key->Rect().sizeDelta = {90, 100};
        key->AddComponent<Engine::Image>();
        key->AddComponent<Engine::Button>();
        Engine::GameObject::Create("letter", key)->AddComponent<Engine::Text>()->SetText(name);
        Engine::GameObject* corners = Engine::GameObject::Create("corners", key);
        for (const char* corner : {"leftTop", "rightTop", "leftBottom", "rightBottom"})
            Engine::GameObject::Create(corner, corners)->AddComponent<Engine::Image>();
        KeyboardKey* component = key->AddComponent<KeyboardKey>();
        component->Bind();
        keys[name] = component;
        return component;
    }

    // What the game screen does when it starts.
    void HandOverToGame() {
        GameManager& game = Game();
        game.keyboardController = keyboard;
        game.allKeys = keyboard->CollectKeys();
        game.allLetterKeys.clear();
        for (KeyboardKey* key : game.allKeys)
            if (key->GetKeyCharacter().size() == 1) game.allLetterKeys[key->GetKeyCharacter()] = key;
        game.BuildAllLineRef(rows[WordPos::LeftTop], rows[WordPos::RightTop], rows[WordPos::LeftBottom],
                             rows[WordPos::RightBottom]);
    }

    // The program stopped at this instant and started again over the same
    // folder (at `now`, default: the clock as it stands): its timers are
    // gone, the saves and the player record are read back from disk, and the
    // game starts as the start-up starts it.
    void KillAndRestart(double now = -1) {
        if (now >= 0) Engine::Clock::SetNow(now);
        Game().ResetForTests();
        OrvaneGame::SaveManager::Instance().ResetForTests();
        OrvaneGame::SaveManager::Instance().LoadGame();
        Game().ResetForTests();
        player = std::make_shared<Brickfold::Scripts::Proxies::UserProxy>();
        Brickfold::Scripts::GameFacade::Instance().RegisterProxy(player);
        Game().Init();
        Game().SetGameType(GameType::Normal);
        HandOverToGame();
        Game().StartGame();
        Frame();
    }

    // ---- Playing ----

    static GameManager& Game() { return GameManager::Instance(); }

    // One frame as the game loop runs it, the pinned clock moving with it.
    void Frame(double dt = FRAME) { Engine::Frame::Step(dt); }

    void Step(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Long enough for any window animation to end.
    void SettleAnimations() { Step(1.0); }

    // Long enough for an accepted row to turn and a solving row to bounce
    // (the result window's one second is not over yet).
    void SettleReveal() {
        Step(Line::RevealSeconds(5) + 4 * Line::WAVE_STAGGER + Line::WAVE_SECONDS + 2 * FRAME);
    }

    // A finger on the on-screen key.
    void Tap(const std::string& key) {
        Engine::Input::Main().TapCenterOf(*keys.at(key)->GetGameObject());
        Frame();
    }

    void Type(const std::string& word) {
        for (char c : word) Tap(std::string(1, c));
    }

    void Submit(const std::string& word) {
        Type(word);
        Tap("Enter");
    }

    void StartPractice() {
        Game().SetGameMode(GameMode::Practice);
        Game().StartNewGame();
        Frame();
        ASSERT_EQ(Game().GetGameState(), GameState::Running);
    }

    void StartDaily() {
        Game().SetGameMode(GameMode::Daily);
        Game().StartNewGame();
        Frame();
        ASSERT_EQ(Game().GetGameState(), GameState::Running);
    }

    WordPos BoardOf(const std::string& word) const {
        for (const auto& [wordPos, answer] : Game().GetRandWordDict())
            if (answer == word) return wordPos;
        return WordPos::None;
    }

    Line* Row(WordPos wordPos, int index) { return rows.at(wordPos).at(index); }

    // Solves the boards in board order, one guess each, after `misses`
    // wrong guesses.
    void SolveAllAfter(int misses) {
        for (int i = 0; i < misses; ++i) Submit(MISSES[i % MISSES.size()]);
        for (WordPos wordPos : OrvaneGame::BOARD_ORDER) Submit(Game().GetWord(wordPos));
    }

    // Nine wrong guesses: every unsolved board runs out of rows.
    void LoseWithMisses() {
        for (int i = 0; i < ROWS; ++i) Submit(MISSES[i % MISSES.size()]);
    }

    TestSupport::TimeZoneScope zone{"UTC"};
    TestSupport::TempDir data{"game"};
    TestSupport::TestAssetRoot assets;
    Orvane::UI::UIManager* ui = nullptr;
    std::shared_ptr<Brickfold::Scripts::Proxies::UserProxy> player;
    std::shared_ptr<NotificationLog> notifications;
    KeyboardController* keyboard = nullptr;
    std::map<std::string, KeyboardKey*> keys;
    std::map<WordPos, std::vector<Line*>> rows;
    // Made last, so it ends first: the objects it destroys may still reach
    // what the fixture holds.
    OrvaneGame::GameWorld world;
};

}  // namespace GameTests
