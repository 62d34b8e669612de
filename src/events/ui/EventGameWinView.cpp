/*
 * Fills the win screen of an event level and crops the card picture to the cell just won. OnOpen
 * sets the whole card picture first, because CalJigsawShown then replaces it with a one-cell part
 * of itself. The prompt for notification permission waits on a timer that lives in the view, so
 * opening again or closing cancels it.
 */
#include "events/ui/EventGameWinView.h"

#include "engine/Button.h"
#include "engine/ScrollRect.h"

#include <string>

#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TweenShortcuts.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

EventGameWinView::EventGameWinView() : GameResultViewBase("uiRoot/continueBtn") {
    BindElement(shareBtn, "uiRoot/shareBtn");
    BindElement(eventName, "uiRoot/eventName");
    BindElement(lightEffect, "uiRoot/lightEffect");
    BindElement(jigsawRect, "uiRoot/jigsawMask/jigsawRect");
    BindElement(jigsawGroup, "uiRoot/jigsawMask/jigsawRect/jigsawGroup");
    BindElement(cardImage, "uiRoot/jigsawMask/jigsawRect/cardImage");
    for (size_t i = 0; i < 4; ++i)
        BindElement(answers[i], std::string("uiRoot/") + BOARD_NAMES[i] + "Image/" + BOARD_NAMES[i] + "Text");
}

void EventGameWinView::OnOpen() {
    GameResultViewBase::OnOpen();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND, std::string(Brickfold::BrickfoldConst::Res::SND_GAME_WIN));
    Brickfold::Scripts::Services::GameLogManager::Instance().SendEventWinLog();
    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    const int card = OrvaneGame::CardMapManager::Instance().GetCurCardIndex();
    if (cardImage != nullptr) {
        // Without a picture the image gets the placeholder colour instead; white in the other
        // branch removes that tint when a picture is found later.
        if (Engine::SpritePtr picture = UIHelper::GetEventCardImage(events.GetCardName(card))) {
            cardImage->SetSprite(picture);
            cardImage->color = Engine::Color::White();
        } else {
            ThemePaint::Color(cardImage, ColorRole::EventCardPlaceholder);
        }
    }
    if (eventName != nullptr) eventName->SetText(events.GetEventInfo());
    if (lightEffect != nullptr) {
        // Starting from 0, each loop is one full turn of 50 seconds that ends at the angle where
        // the next begins, so no jump shows.
        lightEffect->Rect().rotation = 0;
        Engine::TweenShortcuts::Rotate(lightEffect, -360, 50).SetEase(Engine::Ease::Linear).SetLoops(-1);
    }
    CalJigsawShown();
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    for (size_t i = 0; i < 4; ++i)
        if (answers[i] != nullptr) answers[i]->SetText(game.GetWord(OrvaneGame::BOARD_ORDER[i]));
    ShowBoardResults();
    if (auto* ui = UIManager::Instance()) ui->ForceUnlockTouch();
    mPromptTimer.Cancel();
    // The prompt comes a second after opening, and only while the player's flag is unset; the flag
    // is read when the timer fires, not when it is armed.
    mPromptTimer = Delay(1, [] {
        const auto* player = Brickfold::Scripts::GetUserProxy();
        // As on the normal win screen, the flag is left for the bridge to
        // set once it has a service to ask.
        if (player != nullptr && !player->GetPopNoti())
            Brickfold::Scripts::Services::NativeManager::Instance().RequestNotificationPermissionOnAndroid13();
    });
}

// Expects the image to hold the whole card: run again on its own result, it would cut a cell out
// of a cell. Without a sprite or texture only the rect is set up and the image stays as it was.
void EventGameWinView::CalJigsawShown() {
    // The renderer draws no clipped children, so instead of a large card
    // behind a window, the card's image shows only the won cell: a sprite
    // of that cell's part of the picture, drawn the window's 418 units wide.
    if (jigsawRect == nullptr) return;
    // This scale brings something CARD_SIZE units wide to exactly SHOWN_CELL units.
    const float s = SHOWN_CELL / OrvaneGame::CardMapManager::CARD_SIZE;
    auto& rect = jigsawRect->Rect();
    rect.pivot = {0, 1};
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = {0, 0};
    rect.localScale = {s, s, 1};
    if (cardImage == nullptr || cardImage->GetSprite() == nullptr || cardImage->GetSprite()->texture == nullptr) return;
    const OrvaneGame::CardMapManager& cards = OrvaneGame::CardMapManager::Instance();
    const int n = std::max(1, cards.GetCardSide(cards.GetCurCardIndex()));
    // Both clamps keep the crop inside the picture: the side is at least 1, which also avoids
    // dividing by zero, and the cell stays within 0 to n * n - 1.
    const int cell = std::clamp(cards.GetCardGridIndexByLevel(), 0, n * n - 1);
    const Engine::SpritePtr& card = cardImage->GetSprite();
    const float side = card->rect.width / static_cast<float>(n);
    // The sprite is copied so that changing its name and rect leaves the card's own sprite whole
    // for other users.
    auto part = std::make_shared<Engine::Sprite>(*card);
    part->name = card->name + "_cell" + std::to_string(cell);
    // Cells count row by row. With n = 4, cell 6 and a picture 800 wide, side is 200, column 6 % 4
    // = 2 and row 6 / 4 = 1, so the part starts 400 across and 200 along y.
    part->rect = {card->rect.x + side * static_cast<float>(cell % n), card->rect.y + side * static_cast<float>(cell / n),
                  side, side};
    cardImage->SetSprite(part);
}

void EventGameWinView::OnClose() {
    mPromptTimer.Cancel();
    if (lightEffect != nullptr) lightEffect->Rect().rotation = 0;
}

}  // namespace Orvane::UI
