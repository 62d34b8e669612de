#include "core/GameLoseView.h"

#include "app/GameTypes.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/GameLoseViewMediator.h"
#include "core/GameManager.h"
#include "core/GameResultPlates.h"
#include "core/ThemePaint.h"
#include "core/GameWinView.h"
#include "core/ViewElements.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

namespace {

constexpr const char* MARK_NAMES[] = {"leftTopMark", "rightTopMark", "leftBottomMark", "rightBottomMark"};
}  // namespace

void GameLoseView::OnInit() { BindElements(); }

void GameLoseView::BindElements() {
    if (mElementsBound) return;
    mElementsBound = true;
    ResolveElements();
    ViewElements elements(GetGameObject(), UI_CLASS_NAME);
    nextWordBtn = elements.Find<Engine::Button>("nextWordBtn");
    reviveBtn = elements.Find<Engine::Button>("reviveBtn");
    leftTopNumText = elements.Find<Engine::Text>("leftTopNumText");
    rightTopNumText = elements.Find<Engine::Text>("rightTopNumText");
    leftBottomNumText = elements.Find<Engine::Text>("leftBottomNumText");
    rightBottomNumText = elements.Find<Engine::Text>("rightBottomNumText");
    leftTopImage = elements.Find<Engine::Image>("leftTopImage");
    rightTopImage = elements.Find<Engine::Image>("rightTopImage");
    leftBottomImage = elements.Find<Engine::Image>("leftBottomImage");
    rightBottomImage = elements.Find<Engine::Image>("rightBottomImage");
    bg = elements.Find<Engine::Image>("bg");
    unsolvedMarks.clear();
    for (const char* name : MARK_NAMES) unsolvedMarks.push_back(elements.FindObject(name));
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
    elements.LogMissing();
    mMissingElements = elements.GetMissing();
}

void GameLoseView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                     std::string(Brickfold::BrickfoldConst::Res::SND_GAME_LOSE));
    GameResultPlates::Fill(Plates(), NumTexts());
    ShowUnsolvedMarks();
}

void GameLoseView::ShowUnsolvedMarks() {
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    for (size_t i = 0; i < unsolvedMarks.size() && i < OrvaneGame::BOARD_ORDER.size(); ++i) {
        if (unsolvedMarks[i] == nullptr) continue;
        const bool solved = game.GetWordResult(OrvaneGame::BOARD_ORDER[i]) == OrvaneGame::GameManager::RESULT_SOLVED;
        unsolvedMarks[i]->SetActive(!solved);
    }
}

void GameLoseView::SkinUpdate() {
    ThemePaint::Color(bg, ColorRole::ResultCard);
    UIHelper::ChangeImages(allImages);
}

std::vector<Engine::Image*> GameLoseView::Plates() const {
    return {leftTopImage, rightTopImage, leftBottomImage, rightBottomImage};
}

std::vector<Engine::Text*> GameLoseView::NumTexts() const {
    return {leftTopNumText, rightTopNumText, leftBottomNumText, rightBottomNumText};
}

}  // namespace Orvane::UI
