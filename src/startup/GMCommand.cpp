/*
 * Runs debug commands by name. Run matches the name exactly, including case, and passes the number
 * on to AddItem or Win, which act directly on the game and window singletons.
 */
#include "startup/GMCommand.h"

#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "core/GameManager.h"
#include "core/GameWinView.h"
#include "events/EventActivityManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane {

void GMCommand::AddItem(int) { LogManager::LogWarning(OrvaneGame::GameManager::Instance().GetAnwsers()); }

// The boards are marked before a window opens. Event games save their progress and return early,
// so the normal win window does not open as well. Without a window manager the boards are still
// marked.
void GMCommand::Win(int) {
    using OrvaneGame::WordPos;
    OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    for (WordPos wordPos : {WordPos::LeftBottom, WordPos::LeftTop, WordPos::RightBottom, WordPos::RightTop})
        game.SetWordResult(wordPos, OrvaneGame::GameManager::RESULT_SOLVED);
    if (game.GetGameType() == OrvaneGame::GameType::Event) {
        OrvaneGame::EventActivityManager::Instance().SaveEventProgData(true);
        if (auto* ui = UI::UIManager::Instance()) ui->OpenUIWindow(UI::WindowKeys::EVENT_GAME_WIN_VIEW, true);
        return;
    }
    if (auto* ui = UI::UIManager::Instance()) ui->OpenUIWindow<UI::GameWinView>({}, true);
}

// Repeats the names in Run; a new command belongs in both.
bool GMCommand::IsKnown(const std::string& name) { return name == "AddItem" || name == "Win"; }

bool GMCommand::Run(const std::string& name, int num) {
    if (name == "AddItem") {
        AddItem(num);
        return true;
    }
    if (name == "Win") {
        Win(num);
        return true;
    }
    return false;
}

}  // namespace Orvane
