#pragma once

// The game screen of the benchmarks, built in code: four boards of nine
// rows, a keyboard of 26 letters with Enter and Backspace, handed to the
// game as the real screen hands them over; and the words to play on it.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "core/GameWorld.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/WordManager.h"
#include "engine/AssetStore.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace BenchGame {

using OrvaneGame::GameManager;
using OrvaneGame::WordPos;
using Orvane::UI::KeyboardController;
using Orvane::UI::KeyboardKey;
using Orvane::UI::Line;

constexpr int kRows = 9;

inline Line* MakeRow(Engine::GameObject* board, WordPos wordPos, int index) {
    Engine::GameObject* row = Engine::GameObject::Create("row" + std::to_string(index), board);
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* square = Engine::GameObject::Create("square" + std::to_string(i), row);
        square->AddComponent<Engine::Image>();
        Engine::GameObject::Create("border", square)->AddComponent<Engine::Image>();
        Engine::GameObject::Create("letter", square)->AddComponent<Engine::Text>();
    }
    Line* line = row->AddComponent<Line>();
    line->wordPos = wordPos;
    line->Bind();
    return line;
}

inline KeyboardController* MakeKeyboard() {
    Engine::GameObject* root = Engine::GameObject::Create("keyboardController");
    auto* keyboard = root->AddComponent<KeyboardController>();
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
    names.emplace_back(KeyboardKey::ENTER);
    names.emplace_back(KeyboardKey::BACKSPACE);
    for (const std::string& name : names) {
        Engine::GameObject* key = Engine::GameObject::Create(name, root);
        key->AddComponent<Engine::Image>();
        key->AddComponent<Engine::Button>();
        Engine::GameObject::Create("letter", key)->AddComponent<Engine::Text>();
        Engine::GameObject* corners = Engine::GameObject::Create("corners", key);
        for (const char* corner : {"leftTop", "rightTop", "leftBottom", "rightBottom"})
            Engine::GameObject::Create(corner, corners)->AddComponent<Engine::Image>();
        key->AddComponent<KeyboardKey>()->Bind();
    }
    keyboard->Bind();
    return keyboard;
}

// What the game screen hands over when it starts.
inline KeyboardController* BuildGameScreen() {
    GameManager& game = GameManager::Instance();
    std::map<WordPos, std::vector<Line*>> rows;
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        Engine::GameObject* board = Engine::GameObject::Create("board");
        for (int r = 0; r < kRows; ++r) rows[wordPos].push_back(MakeRow(board, wordPos, r));
    }
    KeyboardController* keyboard = MakeKeyboard();
    game.keyboardController = keyboard;
    game.allKeys = keyboard->CollectKeys();
    for (KeyboardKey* key : game.allKeys)
        if (key->GetKeyCharacter().size() == 1) game.allLetterKeys[key->GetKeyCharacter()] = key;
    game.BuildAllLineRef(rows[WordPos::LeftTop], rows[WordPos::RightTop], rows[WordPos::LeftBottom],
                         rows[WordPos::RightBottom]);
    return keyboard;
}

// A dictionary word that none of the boards hides, so it lands on all four.
inline std::string MissingGuess() {
    const std::string answers = GameManager::Instance().GetAnwsers();
    for (const char* word : {"FIGHT", "CLOUD", "BRAIN", "GHOST", "PLUMB"})
        if (answers.find(word) == std::string::npos && OrvaneGame::WordManager::Instance().IsAWord(word))
            return word;
    return {};
}

// A whole game world on the build's staged assets (the shipped words).
class ShippedWorld {
public:
    ShippedWorld() { Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT); }

private:
    OrvaneGame::GameWorld mWorld;
};

inline bool StartGame(std::string& guess) {
    GameManager& game = GameManager::Instance();
    game.StartNewGame();
    guess = MissingGuess();
    return game.GetGameState() == OrvaneGame::GameState::Running && !guess.empty();
}

// A practice game on a freshly built game screen, with a guess that misses
// every board in `guess`; its keyboard, or null (the benchmark skipped with
// the reason) when the shipped word files cannot start one.
inline KeyboardController* StartPracticeScreen(benchmark::State& state, std::string& guess) {
    GameManager& game = GameManager::Instance();
    game.ResetForTests();
    game.SetGameType(OrvaneGame::GameType::Normal);
    game.SetGameMode(OrvaneGame::GameMode::Practice);
    OrvaneGame::WordManager::Instance().Init();
    KeyboardController* keyboard = BuildGameScreen();
    if (StartGame(guess)) return keyboard;
    state.SkipWithError("no game could start: the shipped word files are missing or lack the guess words");
    return nullptr;
}

}  // namespace BenchGame
