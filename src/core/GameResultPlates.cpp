/*
 * Paints one result per board in a single pass over BOARD_ORDER, reading GameManager and writing
 * straight into the caller's widgets, with no state of its own.
 */
#include "core/GameResultPlates.h"

#include <string>

#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace Orvane::UI {

void GameResultPlates::Fill(const std::vector<Engine::Image*>& plates, const std::vector<Engine::Text*>& numTexts) {
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    for (size_t i = 0; i < OrvaneGame::BOARD_ORDER.size(); ++i) {
        const OrvaneGame::WordPos board = OrvaneGame::BOARD_ORDER[i];
        const bool solved = game.GetWordResult(board) == OrvaneGame::GameManager::RESULT_SOLVED;
        // Index i ties the caller's lists to BOARD_ORDER. A list shorter than the board count just
        // leaves the later boards unfilled, and a null number text is skipped while its plate is
        // still painted.
        if (i < numTexts.size() && numTexts[i] != nullptr) {
            numTexts[i]->SetText(std::to_string(game.GetGuessCount(board)));
            numTexts[i]->GetGameObject()->SetActive(solved);
        }
        if (i < plates.size())
            ThemePaint::SpriteOrColor(plates[i], solved ? SpriteRole::SolvedPlate : SpriteRole::UnsolvedPlate,
                                      ColorRole::SpriteAsDrawn,
                                      solved ? ColorRole::SolvedPlateWithoutSprite
                                             : ColorRole::UnsolvedPlateWithoutSprite);
    }
}

}  // namespace Orvane::UI
