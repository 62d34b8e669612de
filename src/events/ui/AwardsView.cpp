/*
 * Lists the completed event cards in two columns of pooled rows. The constructor binds the fixed
 * template parts, OnInit gathers the images to reskin, and OnOpen fills the list from
 * EventActivityManager. Rows stay in cardItemList, so a later opening refills them and takes from
 * the pool only what is lacking. PaintRow holds the row colours for both OnOpen and SkinUpdate.
 */
#include "events/ui/AwardsView.h"

#include "engine/Button.h"
#include "engine/ScrollRect.h"

#include <string>

#include "app/PoolManager.h"
#include "core/ThemePaint.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/EventActivityManager.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "tables/I18N.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

// A null row leaves the parts null, and a child the prefab lacks leaves its own pointer null,
// which OnOpen checks before it fills that part.
AwardsItemCard::AwardsItemCard(Engine::GameObject* row) : root(row) {
    if (row == nullptr) return;
    if (auto* picture = row->Find("postcard")) postcard = picture->GetComponent<Engine::Image>();
    if (auto* name = row->Find("eventName")) eventName = name->GetComponent<Engine::Text>();
    if (auto* when = row->Find("date")) date = when->GetComponent<Engine::Text>();
}

AwardsView::AwardsView() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(titleBg, "uiRoot/titleBg");
    BindElement(title, "uiRoot/title");
    BindElement(close, "uiRoot/close");
    BindElement(medalImage, "uiRoot/medalImage");
    BindElement(emptyText, "uiRoot/emptyText");
    BindElement(eventContent, "uiRoot/scroll/eventContent");
}

void AwardsView::OnInit() {
    // Rows that OnOpen adds afterwards are not gathered here; SkinUpdate reaches them through
    // cardItemList.
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void AwardsView::OnOpen() {
    UIWindowBase::OnOpen();
    Brickfold::Scripts::Services::GameLogManager::Instance().SendPopupLog("ShowAwards");
    if (auto* player = Brickfold::Scripts::GetUserProxy()) player->SetHasNewAward(false);
    const auto& cards = OrvaneGame::EventActivityManager::Instance().GetAllUnlockCardData();
    auto* pools = Pool::PoolManager::Instance();
    size_t i = 0;
    for (const auto& [name, card] : cards) {
        // Row i shows card i. Filling stops at the first card that can get no row, so the index
        // into cardItemList below stays in range.
        if (i >= cardItemList.size()) {
            Engine::GameObject* row = pools != nullptr ? pools->Take(ROW_PREFAB, 1) : nullptr;
            if (row == nullptr || eventContent == nullptr) break;
            row->SetParent(eventContent);
            row->SetName("item" + std::to_string(i));
            cardItemList.emplace_back(row);
        }
        const AwardsItemCard& item = cardItemList[i];
        item.root->SetActive(true);
        auto& rect = item.root->Rect();
        rect.localScale = {1, 1, 1};
        // Even cards go left and odd ones right, 215 units either side of the anchor. Card 3 gets
        // x = 215 and y = -20 - 500 * 1 = -520.
        rect.anchoredPosition = {(i % 2 == 0 ? -0.5f : 0.5f) * COLUMN_PITCH, -20 - ROW_PITCH * static_cast<float>(i / 2)};
        PaintRow(item);
        if (item.postcard != nullptr) {
            if (Engine::SpritePtr picture = UIHelper::GetEventCardTinyImage(name)) {
                item.postcard->SetSprite(picture);
                // A reused row may still carry the placeholder colour, so white clears it once
                // there is a picture.
                item.postcard->color = Engine::Color::White();
            } else {
                ThemePaint::Color(item.postcard, ColorRole::EventCardPlaceholder);
            }
        }
        if (item.eventName != nullptr) item.eventName->SetText(I18N::T(card.eventName));
        if (item.date != nullptr) item.date->SetText(card.date);
        ++i;
    }
    // The card count is rounded up to whole lines: three cards need two, so the height is 40 + 500
    // * 2 = 1040.
    if (eventContent != nullptr)
        eventContent->Rect().sizeDelta.y = 40 + ROW_PITCH * static_cast<float>((cards.size() + 1) / 2);
    if (medalImage != nullptr) medalImage->SetActive(cards.empty());
    if (emptyText != nullptr) emptyText->SetActive(cards.empty());
}

void AwardsView::PaintRow(const AwardsItemCard& row) const {
    if (Engine::GameObject* frame = row.root->Find("frame"))
        ThemePaint::Color(frame->GetComponent<Engine::Image>(), ColorRole::AwardsRow);
    ThemePaint::Color(row.eventName, ColorRole::AwardsName);
    ThemePaint::Color(row.date, ColorRole::AwardsDate);
}

void AwardsView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    for (const AwardsItemCard& row : cardItemList) PaintRow(row);
}

}  // namespace Orvane::UI
