/*
 * Collects the typed guess and hands it to the boards' current rows. Physical keys are turned into
 * taps on the matching on-screen key, so both kinds of input pass the same touch checks.
 * typedString is the one copy of the guess: letters and Backspace change it and redraw the rows
 * from it, and Enter has the unsolved boards check their rows, then clears it and saves the game
 * if the guess was accepted. Key colours are repainted after each Enter during typing, unless
 * HoldKeyColours has put the repaint off.
 */
#include "core/KeyboardController.h"

#include <cmath>

#include "app/ConstDefine.h"
#include "app/GameFacade.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "core/GameManager.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/Theme.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/TemplateRegistry.h"
#include "events/EventActivityManager.h"
#include "player/UserProxy.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::ConstDefine;
using OrvaneGame::BOARD_ORDER;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;
using OrvaneGame::GameType;

const Brickfold::Scripts::Proxies::UserProxy* Settings() { return Brickfold::Scripts::GetUserProxy(); }

size_t GuessLetterCount() {
    const auto* settings = Settings();
    const int count = settings != nullptr ? settings->GetGuessLetterCount() : ConstDefine::WORD_LEN;
    // A negative count would become a huge size_t and lift the limit on typing; as 0 it makes
    // GetKey refuse every letter instead.
    return count > 0 ? static_cast<size_t>(count) : 0;
}

void SendNotification(const char* name, std::any body = {}) {
    Brickfold::Scripts::GameFacade::Instance().SendNotification(name, std::move(body));
}

// The first object named `name` below root, depth-first, root excluded.
Engine::GameObject* FindDescendantNamed(Engine::GameObject& root, const std::string& name) {
    for (size_t i = 0; i < root.GetChildCount(); ++i) {
        Engine::GameObject* child = root.GetChild(i);
        if (child->GetName() == name) return child;
        if (Engine::GameObject* found = FindDescendantNamed(*child, name)) return found;
    }
    return nullptr;
}

// The on-screen key a physical key stands for; empty for other keys.
std::string KeyCharacterOf(Engine::Key key) {
    if (key >= Engine::Key::A && key <= Engine::Key::Z) return Engine::KeyName(key);
    if (key == Engine::Key::Enter) return KeyboardKey::ENTER;
    if (key == Engine::Key::Backspace) return KeyboardKey::BACKSPACE;
    return {};
}

}  // namespace

bool KeyboardController::RegisterComponent() {
    // The first function adds a controller to the object and reads its fields; the second reads
    // the same fields into a temporary one, so that unknown keys are rejected without touching an
    // object.
    Engine::TemplateRegistry::RegisterComponent(
        COMPONENT_NAME,
        [](Engine::GameObject& object, const Engine::JsonFields& fields) {
            object.AddComponent<KeyboardController>()->ReadTemplateFields(fields);
        },
        [](const Engine::JsonFields& fields) { KeyboardController().ReadTemplateFields(fields); });
    return true;
}

void KeyboardController::ReadTemplateFields(const Engine::JsonFields& fields) {
    fields.RejectUnknownKeys({"type", "enterBtn", "deleteBtn"});
    mEnterPath = fields.GetString("enterBtn");
    mDeletePath = fields.GetString("deleteBtn");
}

void KeyboardController::Bind() {
    // Set before the search, so EnsureBound does not search again, or warn again, when a key was
    // not found. Calling Bind directly does repeat the search.
    mBound = true;
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    auto findKey = [self](const std::string& path, const char* name) {
        // A path from the template wins; without one the key is looked for by its object name at
        // any depth.
        return path.empty() ? FindDescendantNamed(*self, name) : self->Find(path);
    };
    Engine::GameObject* enter = findKey(mEnterPath, KeyboardKey::ENTER);
    Engine::GameObject* backspace = findKey(mDeletePath, KeyboardKey::BACKSPACE);
    enterBtn = enter != nullptr ? &enter->Rect() : nullptr;
    deleteBtn = backspace != nullptr ? &backspace->Rect() : nullptr;
    if (enter == nullptr || backspace == nullptr)
        LogManager::LogWarning("KeyboardController ", self->GetPath(), ": Enter or Backspace key not found");
}

void KeyboardController::EnsureBound() {
    if (!mBound) Bind();
}

void KeyboardController::OnEnable() {
    EnsureBound();
    // The handler captures this controller, so OnDisable has to drop the subscription; a disabled
    // keyboard then hears no physical keys.
    mKeySubscription =
        Engine::Input::Main().OnKeyDown().Subscribe([this](const Engine::Key& key) { OnPhysicalKey(key); });
}

void KeyboardController::OnDisable() { mKeySubscription.Dispose(); }

void KeyboardController::OnPhysicalKey(Engine::Key key) {
    const std::string character = KeyCharacterOf(key);
    if (character.empty()) return;
    KeyboardKey* target = FindKey(character);
    if (target == nullptr || target->GetGameObject() == nullptr) return;
    // A finger on the key, but one that presses nothing else: a window or
    // the touch shield over the key swallows the letter.
    Engine::Input::Main().TapIfUncovered(*target->GetGameObject());
}

void KeyboardController::GetKey(const std::string& key) {
    // Letters beyond the word length are dropped: with a length of 5, a sixth leaves the string as
    // it was.
    if (!GameManager::Instance().GetTyping() || typedString.size() >= GuessLetterCount()) return;
    typedString += key;
    ShowTypedStringOnCurrentRows();
}

void KeyboardController::Backspace() {
    if (typedString.empty()) return;
    typedString.pop_back();
    ShowTypedStringOnCurrentRows();
}

void KeyboardController::ShowTypedStringOnCurrentRows() {
    GameManager& game = GameManager::Instance();
    // Each row receives the whole string, so the same call serves for adding and for deleting a
    // letter. Boards without a current row are skipped.
    for (OrvaneGame::WordPos board : BOARD_ORDER)
        if (Line* row = game.GetCurLine(board)) row->SetCurWord(typedString);
}

void KeyboardController::Enter() {
    GameManager& game = GameManager::Instance();
    if (!game.GetTyping()) return;
    const bool shortWord = typedString.size() < GuessLetterCount();
    bool lastCheck = false;
    bool refused = false;
    for (OrvaneGame::WordPos board : BOARD_ORDER) {
        Line* row = game.GetCurLine(board);
        if (row == nullptr) continue;
        const bool unsolved = game.GetWordResult(board) != GameManager::RESULT_SOLVED;
        // Solved boards neither shake nor check. With two boards solved and too few letters typed,
        // the other two rows shake and one refusal sound follows the loop.
        if (shortWord) {
            SendNotification(Brickfold::Scripts::NotiName::UPDATE_TIPS_TEXT, std::string(NOT_ENOUGH_LETTERS_TIP));
            if (unsolved) row->Shake();
            refused = refused || unsolved;
        } else if (unsolved) {
            // The unsolved boards all hold the same typed word, and the answer of the last one
            // checked decides whether the guess counts as accepted.
            lastCheck = row->CheckWord();
            refused = !lastCheck;
        }
    }
    // One sound for the refusal, however many rows shake.
    if (refused) SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND, std::string(SND_WORD_REFUSED));
    // A refused word stays in typedString, so the player can correct it with Backspace instead of
    // typing it again.
    if (lastCheck) {
        typedString.clear();
        AfterAcceptedGuess();
    }
    RefreshAllKeysColor();
}

void KeyboardController::AfterAcceptedGuess() {
    GameManager& game = GameManager::Instance();
    if (game.GetGameType() == GameType::Event) {
        // Event games save their progress through the event manager and leave before the daily and
        // practice saves below; a losing guess is not saved here.
        if (!game.IsGameLose()) OrvaneGame::EventActivityManager::Instance().SaveEventProgData(false);
        return;
    }
    // A win saved its finished game itself, before counting it.
    const bool saved = game.GetGameState() == OrvaneGame::GameState::Win;
    // Daily games are saved before IsGameLose is called, so a losing last guess is in the save as
    // well. Practice asks first and skips the save on a loss.
    if (game.GetGameMode() == GameMode::Daily) {
        // The first guess also stamps the day; both go to disk in one write.
        if (!saved && game.IsEnterFirstWord()) {
            game.SaveDailyGameWithTimeStamp();
            SendNotification(Brickfold::Scripts::NotiName::UPDATE_MODE_BTN);
        } else if (!saved) {
            game.SaveGame();
        }
        game.IsGameLose();
        return;
    }
    // A lost practice game keeps the save from before the losing guess.
    if (!game.IsGameLose() && !saved) game.SaveGame();
}

void KeyboardController::RefreshAllKeysColor() {
    // While a hold is running the paint is left to its callback, but touch is unlocked either way.
    if (!mKeyColourHold.IsActive()) PaintAllKeys();
    if (UIManager* ui = UIManager::Instance()) ui->ForceUnlockTouch();
}

void KeyboardController::HoldKeyColours(float seconds) {
    // A new hold replaces the old one, so only the latest delay counts. Zero or negative seconds
    // just end the hold, without painting.
    mKeyColourHold.Kill();
    if (seconds <= 0 || GetGameObject() == nullptr) return;
    mKeyColourHold = Engine::Sequence::Create(GetGameObject()).AppendInterval(seconds).AppendCallback([this] {
        PaintAllKeys();
    });
}

void KeyboardController::PaintAllKeys() {
    const bool multiColor = Settings() != nullptr && Settings()->GetMultiColor();
    // Reused from one recolouring to the next: the end of a reveal paints
    // the keys within a frame that allocates nothing.
    mPaintedKeys.clear();
    if (GetGameObject() != nullptr) GetGameObject()->GetComponentsInChildren(mPaintedKeys, true);
    for (KeyboardKey* key : mPaintedKeys) {
        key->ResetFont();
        // Greying out goes before the colours per board: a key that is wrong everywhere gets the
        // absent colour in all its board parts even with multi-colour on. Keys that match neither
        // case only have their font reset.
        if (key->IsAllWrong()) {
            for (OrvaneGame::WordPos board : BOARD_ORDER) key->SetColor(Theme::Color(ColorRole::AbsentState), board);
            key->SetTextColor(Theme::Color(ColorRole::KeyGreyedLetter));
        } else if (multiColor) {
            key->SetCornersColor();
        }
    }
}

void KeyboardController::RefreshEnterAndDeleteBtn() {
    EnsureBound();
    const bool switchKeys = Settings() != nullptr && Settings()->GetSwitchKeys();
    if (enterBtn != nullptr) {
        // Only the distance from the centre is kept and the side is set anew, so repeated calls do
        // not flip the keys back. An Enter key at -300 goes to 300 with switched keys and returns
        // to -300 without; Backspace takes the opposite side.
        const float x = std::fabs(enterBtn->anchoredPosition.x);
        enterBtn->anchoredPosition.x = switchKeys ? x : -x;
    }
    if (deleteBtn != nullptr) {
        const float x = std::fabs(deleteBtn->anchoredPosition.x);
        deleteBtn->anchoredPosition.x = switchKeys ? -x : x;
    }
}

void KeyboardController::ResetKeyboard() {
    // A repaint still waiting from the last game must not fall on the keys of the new one.
    mKeyColourHold.Kill();
    typedString.clear();
    for (KeyboardKey* key : CollectKeys()) key->ResetForNewGame();
}

// Only the string is emptied; the rows are not redrawn here, unlike after Backspace.
void KeyboardController::ClearTypedString() { typedString.clear(); }

// Gathered afresh on each call, so keys added or removed since the last one are taken into
// account.
std::vector<KeyboardKey*> KeyboardController::CollectKeys() const {
    std::vector<KeyboardKey*> keys;
    if (GetGameObject() != nullptr) GetGameObject()->GetComponentsInChildren(keys, true);
    return keys;
}

KeyboardKey* KeyboardController::FindKey(const std::string& character) const {
    // A key's character is its object's name.
    for (KeyboardKey* key : CollectKeys())
        if (key->GetGameObject() != nullptr && key->GetGameObject()->GetName() == character) return key;
    // Callers have to expect null: OnPhysicalKey then ignores the key press.
    return nullptr;
}

}  // namespace Orvane::UI
