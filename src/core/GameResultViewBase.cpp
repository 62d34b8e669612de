#include "core/GameResultViewBase.h"

#include <string>

#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

GameResultViewBase::GameResultViewBase(const char* nextButtonPath) {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(nextWordBtn, nextButtonPath);
    Engine::Image** plates[] = {&leftTopImage, &rightTopImage, &leftBottomImage, &rightBottomImage};
    Engine::Text** numbers[] = {&leftTopNumText, &rightTopNumText, &leftBottomNumText, &rightBottomNumText};
    for (size_t i = 0; i < std::size(BOARD_NAMES); ++i) {
        const std::string plate = std::string("uiRoot/") + BOARD_NAMES[i] + "Image";
        BindElement(*plates[i], plate);
        BindElement(*numbers[i], plate + "/" + BOARD_NAMES[i] + "NumText");
    }
}

void GameResultViewBase::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void GameResultViewBase::SkinUpdate() {
    ThemePaint::Color(bg, ColorRole::ResultCard);
    UIHelper::ChangeImages(allImages);
}

std::vector<Engine::Image*> GameResultViewBase::Plates() const {
    return {leftTopImage, rightTopImage, leftBottomImage, rightBottomImage};
}

std::vector<Engine::Text*> GameResultViewBase::NumTexts() const {
    return {leftTopNumText, rightTopNumText, leftBottomNumText, rightBottomNumText};
}

void GameResultViewBase::ShowBoardResults() {
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    const std::vector<Engine::Image*> plates = Plates();
    const std::vector<Engine::Text*> numbers = NumTexts();
    for (size_t i = 0; i < OrvaneGame::BOARD_ORDER.size(); ++i) {
        const OrvaneGame::WordPos board = OrvaneGame::BOARD_ORDER[i];
        const bool solved = game.GetWordResult(board) == OrvaneGame::GameManager::RESULT_SOLVED;
        if (numbers[i] != nullptr) {
            numbers[i]->SetText(std::to_string(game.GetGuessCount(board)));
            numbers[i]->GetGameObject()->SetActive(solved);
        }
        ThemePaint::SpriteOrColor(plates[i], solved ? SpriteRole::SolvedPlate : SpriteRole::UnsolvedPlate,
                                  ColorRole::SpriteAsDrawn,
                                  solved ? ColorRole::SolvedPlateWithoutSprite : ColorRole::UnsolvedPlateWithoutSprite);
    }
}

}  // namespace Orvane::UI
