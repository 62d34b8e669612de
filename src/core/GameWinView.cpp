#include "core/GameWinView.h"

#include "core/GameWinViewMediator.h"
#include "core/ViewElements.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIClassRegistry.h"

namespace Orvane::UI {

namespace {
const bool kRegistered =
    UIClassRegistry::RegisterWindow<GameWinView>() && UIClassRegistry::RegisterMediator<GameWinView, GameWinViewMediator>();
}  // namespace

void GameWinView::OnInit() { FindElements(); }

void GameWinView::FindElements() {
    ViewElements elements(GetGameObject(), UI_CLASS_NAME);
    title = elements.Find<Engine::Text>("title");
    leftTopText = elements.Find<Engine::Text>("leftTopText");
    rightTopText = elements.Find<Engine::Text>("rightTopText");
    leftBottomText = elements.Find<Engine::Text>("leftBottomText");
    rightBottomText = elements.Find<Engine::Text>("rightBottomText");
    leftTopImage = elements.Find<Engine::Image>("leftTopImage");
    rightTopImage = elements.Find<Engine::Image>("rightTopImage");
    leftBottomImage = elements.Find<Engine::Image>("leftBottomImage");
    rightBottomImage = elements.Find<Engine::Image>("rightBottomImage");
    leftTopNumText = elements.Find<Engine::Text>("leftTopNumText");
    rightTopNumText = elements.Find<Engine::Text>("rightTopNumText");
    leftBottomNumText = elements.Find<Engine::Text>("leftBottomNumText");
    rightBottomNumText = elements.Find<Engine::Text>("rightBottomNumText");
    share = elements.Find<Engine::Button>("share");
    nextWordBtn = elements.Find<Engine::Button>("nextWordBtn");
    nextWordBtnText = elements.Find<Engine::Text>("nextWordBtnText");
    guessInfo = elements.Find<Engine::Text>("guessInfo");
    vfx = elements.FindObject("vfx");
    bg = elements.Find<Engine::Image>("bg");
    biasBar = elements.Find<Engine::Image>("biasBar");
    titleBg = elements.Find<Engine::Image>("titleBg");
    guessInfoBg = elements.Find<Engine::Image>("guessInfoBg");
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
    elements.LogMissing();
    mMissingElements = elements.GetMissing();
}

void GameWinView::OnOpen() { UIWindowBase::OnOpen(); }

void GameWinView::OnClose() {
    if (vfx != nullptr) vfx->SetActive(false);
}

void GameWinView::SkinUpdate() {}

const char* GameWinView::TitleFor(int correctWordNum) {
    switch (correctWordNum) {
        case 4: return "Excellent";
        case 3: return "So Close!";
        case 2: return "Good!";
        default: return "Not Bad!";
    }
}

std::vector<Engine::Text*> GameWinView::WordTexts() const {
    return {leftTopText, rightTopText, leftBottomText, rightBottomText};
}

std::vector<Engine::Image*> GameWinView::Plates() const {
    return {leftTopImage, rightTopImage, leftBottomImage, rightBottomImage};
}

std::vector<Engine::Text*> GameWinView::NumTexts() const {
    return {leftTopNumText, rightTopNumText, leftBottomNumText, rightBottomNumText};
}

}  // namespace Orvane::UI
