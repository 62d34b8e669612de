#include "events/ui/CardItem.h"

#include "engine/Button.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "app/PoolManager.h"
#include "core/ThemePaint.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "events/ui/CardMask.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

namespace {

constexpr float CARD_SIZE = OrvaneGame::CardMapManager::CARD_SIZE;
// How far a cell's cover reaches under the next cell's, in layout units.
constexpr float COVER_OVERLAP = 0.5f;

void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

CardItem::CardItem(Engine::GameObject* page, int pageIndex) : root(page), index(pageIndex) {
    if (page == nullptr) return;
    if (Engine::GameObject* image = page->Find("cardImage")) cardImage = image->GetComponent<Engine::Image>();
    comingsoon = page->Find("comingsoon");
    lockPlate = page->Find("lockPlate");
    lockIcon = page->Find("lockIcon");
    lockText = page->Find("lockText");
}

void CardItem::InitCard(int divideNum, int pageIndex) {
    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    const int cur = OrvaneGame::CardMapManager::Instance().GetCurCardIndex();
    if (cardImage != nullptr) {
        if (Engine::SpritePtr picture = UIHelper::GetEventCardImage(events.GetCardName(index))) {
            cardImage->SetSprite(picture);
            cardImage->color = Engine::Color::White();
        } else {
            cardImage->SetSprite(nullptr);
            ThemePaint::Color(cardImage, ColorRole::EventCardPlaceholder);
        }
    }
    SetLocked(false);
    mDivideNum = divideNum;
    if (pageIndex < cur) {
        RecycleCardMasks();
        return;
    }
    FillMaskGrid();
    if (pageIndex > cur) ShowUnCompleteCard();
}

// A locked card shows one big lock with its message on a plate; its cells
// then keep their covers but not their own small locks, which would peek
// out around the plate.
void CardItem::SetLocked(bool locked) {
    Show(comingsoon, locked);
    Show(lockPlate, locked);
    Show(lockIcon, locked);
    Show(lockText, locked);
    for (CardMask* mask : mCardMaskList) Show(mask->lockIcon, !locked);
}

void CardItem::ShowUnCompleteCard() { SetLocked(true); }

void CardItem::RecycleCardMasks() {
    auto* pools = Pool::PoolManager::Instance();
    for (CardMask* mask : mCardMaskList) {
        Engine::GameObject* object = mask->GetGameObject();
        if (pools == nullptr || !pools->Return(Pool::PoolManager::CARD_MASK_PREFAB, object)) object->SetActive(false);
    }
    mCardMaskList.clear();
}

void CardItem::FillMaskGrid() {
    RecycleCardMasks();
    auto* pools = Pool::PoolManager::Instance();
    if (pools == nullptr || cardImage == nullptr) return;
    const int n = mDivideNum;
    const float w = CARD_SIZE / n;
    // The edges of a cell span from k * w to (k + 1) * w, from the card's
    // top left corner; a cover reaches under its inner neighbours, so that
    // however the edges round to pixels no sliver of the picture shows
    // between two covers, and the outer ones end at the card's edge.
    const auto from = [&](int k) { return w * static_cast<float>(k) - (k > 0 ? COVER_OVERLAP : 0); };
    const auto to = [&](int k) { return w * static_cast<float>(k + 1) + (k < n - 1 ? COVER_OVERLAP : 0); };
    const int start = OrvaneGame::CardMapManager::Instance().GetCardStartLevel(index);
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            Engine::GameObject* object = pools->Take(Pool::PoolManager::CARD_MASK_PREFAB, 1);
            if (object == nullptr) return;
            object->SetParent(cardImage->GetGameObject());
            object->SetName("cell" + std::to_string(r * n + k));
            auto& rect = object->Rect();
            rect.anchorMin = rect.anchorMax = {0, 1};
            rect.pivot = {0.5f, 0.5f};
            rect.localScale = {1, 1, 1};
            auto* mask = object->GetOrAddComponent<CardMask>();
            mask->Bind();
            mask->Reset();
            mask->Resize(to(k) - from(k), to(r) - from(r));
            mask->InitMask(start + r * n + k);
            rect.anchoredPosition = {(from(k) + to(k)) / 2, -(from(r) + to(r)) / 2};
            mCardMaskList.push_back(mask);
        }
    }
}

bool CardItem::DefaultSelect(int level) {
    for (CardMask* mask : mCardMaskList) {
        if (mask->GetLevel() == level && mask->GetGameObject()->GetActiveSelf()) {
            mask->SelectGrid();
            return true;
        }
    }
    return false;
}

void CardItem::CancelSelectGrids() {
    for (CardMask* mask : mCardMaskList) mask->UnSelectGrid();
}

void CardItem::PlayUnlockMask() {
    if (mCardMaskList.empty() && mDivideNum <= 0) return;
    Engine::Scheduler::Main().After(0.1, [] {
        Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::UPDATE_CARD_PROGRESS);
    });
    const OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    const OrvaneGame::CardMapManager& cards = OrvaneGame::CardMapManager::Instance();
    const int start = cards.GetCardStartLevel(index);
    for (int level = start; level < start + cards.GetCardGridNum(index); ++level)
        if (!events.IsCompleted(level)) return;
    Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::COMPLETE_CARD);
}

}  // namespace Orvane::UI
