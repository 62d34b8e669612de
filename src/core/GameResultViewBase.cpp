/*
 * Binds the widgets of an end-of-game window, paints the board results from GameManager, and moves
 * the card out of the way and back. A derived constructor may call OfferAside(), which switches on
 * the whole aside path. OnInit() records the card's home position, from which the later positions
 * are computed. SetAside() animates between the two states, while PlaceCardAtOnce() resets without
 * animation on init, open and close; both first kill the running tweens, kept together in
 * mAsideTweens.
 */
#include "core/GameResultViewBase.h"

#include <string>

#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TweenShortcuts.h"
#include "ui/ReducedMotion.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/UIStackManager.h"

namespace Orvane::UI {

namespace {

void SetTreeAlpha(Engine::GameObject& root, float alpha) {
    std::vector<Engine::Graphic*> graphics;
    root.GetComponentsInChildren(graphics, true);
    for (Engine::Graphic* graphic : graphics) graphic->SetAlpha(alpha);
}

}  // namespace

GameResultViewBase::GameResultViewBase(const char* nextButtonPath) {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(nextWordBtn, nextButtonPath);
    // Holds the addresses of the members, so that the loop binds the fields themselves. Both
    // arrays must stay in BOARD_NAMES order: i = 1 gives "uiRoot/rightTopImage" and
    // "uiRoot/rightTopImage/rightTopNumText".
    Engine::Image** plates[] = {&leftTopImage, &rightTopImage, &leftBottomImage, &rightBottomImage};
    Engine::Text** numbers[] = {&leftTopNumText, &rightTopNumText, &leftBottomNumText, &rightBottomNumText};
    for (size_t i = 0; i < std::size(BOARD_NAMES); ++i) {
        const std::string plate = std::string("uiRoot/") + BOARD_NAMES[i] + "Image";
        BindElement(*plates[i], plate);
        BindElement(*numbers[i], plate + "/" + BOARD_NAMES[i] + "NumText");
    }
}

void GameResultViewBase::OfferAside() {
    // Without this flag SetAside(), PlaceCardAtOnce() and the back key do nothing, so a window
    // that offers no aside keeps its card and dimming untouched by them.
    mAsideOffered = true;
    BindElement(asideBtn, "uiRoot/asideBtn");
    BindElement(showResultBtn, "showResultBtn");
    BindElement(maskButton, "bgMask");
}

void GameResultViewBase::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
    // Has to be read before PlaceCardAtOnce(), which writes mCardHome back to the card; the other
    // way round the card would jump to {0, 0}.
    if (uiRoot != nullptr) mCardHome = uiRoot->Rect().anchoredPosition;
    PlaceCardAtOnce();
}

void GameResultViewBase::OnOpen() {
    UIWindowBase::OnOpen();
    PlaceCardAtOnce();
}

void GameResultViewBase::OnClose() { PlaceCardAtOnce(); }

void GameResultViewBase::OnBackPressed() {
    if (mAsideOffered) SetAside(!mAside);
}

bool GameResultViewBase::IsTopWindow() const {
    UIManager* manager = UIManager::Instance();
    // With no manager, or no popup on the stack, the window counts as the top one.
    if (manager == nullptr) return true;
    const std::vector<UIWindowBase*>& popups = manager->GetUIStackManager().popupStack;
    return popups.empty() || popups.back() == this;
}

void GameResultViewBase::KillAsideTweens() {
    for (Engine::Tween& tween : mAsideTweens) tween.Kill();
    mAsideTweens.clear();
}

void GameResultViewBase::PlaceCardAtOnce() {
    if (!mAsideOffered) return;
    KillAsideTweens();
    // Only an aside card has a dimming alpha saved. Before the first SetAside(true) mMaskAlpha is
    // 0, and writing it here would clear the dimming.
    if (mAside && bgMask != nullptr) bgMask->SetAlpha(mMaskAlpha);
    mAside = false;
    if (uiRoot != nullptr) {
        uiRoot->SetActive(true);
        uiRoot->Rect().anchoredPosition = mCardHome;
    }
    if (showResultBtn != nullptr) showResultBtn->GetGameObject()->SetActive(false);
}

void GameResultViewBase::SetAside(bool aside) {
    // Asking for the current state again is ignored; a second SetAside(true) would otherwise save
    // the already faded dimming in mMaskAlpha.
    if (!mAsideOffered || aside == mAside || uiRoot == nullptr || windowStatus != WindowStatus::Open || !IsTopWindow())
        return;
    // A fade-out still running would otherwise hide the card on completion, even after it was
    // called back.
    KillAsideTweens();
    mAside = aside;
    Engine::RectTransform& card = uiRoot->Rect();
    // Below the screen's bottom edge, wherever the card sits.
    const Engine::GameObject* window = uiRoot->GetParent();
    const float screenHeight = window != nullptr ? window->Rect().GetSize().y : 0;
    // With a home y of 0, a window 1920 high and a card 1000 high, the target y is -(1920 + 1000)
    // / 2 = -1460; a centred card then has its top edge at -960, the window's bottom edge.
    const Engine::Vec2 away{mCardHome.x, mCardHome.y - (screenHeight + card.GetSize().y) / 2};
    const bool slide = !ReducedMotion::IsOn();
    Engine::GameObject* show = showResultBtn != nullptr ? showResultBtn->GetGameObject() : nullptr;
    if (aside) {
        if (bgMask != nullptr) {
            mMaskAlpha = bgMask->color.a;
            mAsideTweens.push_back(Engine::TweenShortcuts::Fade(bgMask, 0, ASIDE_SECONDS));
        }
        if (slide) mAsideTweens.push_back(Engine::TweenShortcuts::MoveAnchored(uiRoot, away, ASIDE_SECONDS)
                                              .SetEase(Engine::Ease::InCubic));
        // Faded out it is hidden too, so that it takes no taps.
        mAsideTweens.push_back(Engine::TweenShortcuts::FadeTree(uiRoot, 0, ASIDE_SECONDS).OnComplete([this] {
            uiRoot->SetActive(false);
        }));
        if (show != nullptr) {
            show->SetActive(true);
            // The button starts fully transparent, so that the fade to 1 begins from nothing
            // whatever alpha it had last time.
            SetTreeAlpha(*show, 0);
            mAsideTweens.push_back(Engine::TweenShortcuts::FadeTree(show, 1, ASIDE_SECONDS));
        }
        return;
    }
    // A finished fade-out left the card inactive, so it is switched on again before the tweens
    // bring it back.
    uiRoot->SetActive(true);
    if (bgMask != nullptr) mAsideTweens.push_back(Engine::TweenShortcuts::Fade(bgMask, mMaskAlpha, ASIDE_SECONDS));
    // Setting the position outright also covers reduced motion being switched on while the card
    // was off the screen.
    if (slide) mAsideTweens.push_back(Engine::TweenShortcuts::MoveAnchored(uiRoot, mCardHome, ASIDE_SECONDS)
                                          .SetEase(Engine::Ease::OutCubic));
    else
        card.anchoredPosition = mCardHome;
    mAsideTweens.push_back(Engine::TweenShortcuts::FadeTree(uiRoot, 1, ASIDE_SECONDS));
    if (show != nullptr) show->SetActive(false);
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

// Indexes the lists without a size check, so BOARD_ORDER must hold at most the four boards that
// Plates() and NumTexts() return, and in the same order.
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
