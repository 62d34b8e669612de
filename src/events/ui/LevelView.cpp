/*
 * Runs the event map: a strip of up to three postcard pages with a play button, a progress count
 * and a countdown. OnRefresh builds the pages once, then either shows the current card or, after a
 * win, plays the unlock on the card just won. Page changes come back through OnIndexChanged, which
 * redraws the count and button for that page. The play button scrolls to the current card, asks
 * for an ad, offers to continue or starts the level. CompleteCard plays the finished-card show and
 * moves to the next card. Level and card progress live in the event and card managers, not here.
 */
#include "events/ui/LevelView.h"

#include <string>

#include "ads/GameAdsManager.h"
#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/NotiName.h"
#include "app/TimeTool.h"
#include "content/BrickfoldConst.h"
#include "core/GameManager.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TweenShortcuts.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "events/ui/EventLevelRestart.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "tables/I18N.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::NotiName;
using OrvaneGame::CardMapManager;
using OrvaneGame::EventActivityManager;

// Accepts null, so callers need not check parts that the template may lack.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

LevelView::LevelView() {
    uiType = UIType::GameUI;
    BindElement(bg, "bg");
    BindElement(titleText, "titleText");
    BindElement(timerText, "timerTextLine/timerText");
    BindElement(timerClock, "timerTextLine/clock");
    BindElement(pageViewRect, "pageView");
    BindElement(progress, "progress");
    BindElement(progressBg, "progressBg");
    BindElement(playBtn, "playBtn");
    BindElement(playText, "playBtn/playText");
    BindElement(rvFlag, "playBtn/rvFlag");
    BindElement(close, "close");
    // The same object is bound twice, once for its taps and once as the image that SkinUpdate
    // tints.
    BindElement(closeImage, "close");
    BindElement(help, "help");
    BindElement(prevBtn, "prevBtn");
    BindElement(nextBtn, "nextBtn");
    BindElement(winEffect, "winEffect");
}

void LevelView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

// Gives null for an index outside the built pages, for example the index that follows the last
// card.
CardItem* LevelView::Card(int index) const {
    return index >= 0 && index < static_cast<int>(cardItems.size()) ? cardItems[index].get() : nullptr;
}

// Does its work once; the flag is set at the end, so a missing page view leaves it false and a
// later refresh tries again.
void LevelView::InitPages() {
    if (mIsInitLoopList || pageViewRect == nullptr) return;
    Engine::GameObject* content = pageViewRect->GetContent();
    cardItems.clear();
    for (int p = 0; content != nullptr && p < 3; ++p)
        cardItems.push_back(std::make_unique<CardItem>(content->Find("card" + std::to_string(p)), p));
    // The callback is installed before the page view is initialised and moved, so page changes
    // from those steps reach OnIndexChanged.
    pageView.OnPageChanged = [this](int index) { OnIndexChanged(index); };
    const CardMapManager& cards = CardMapManager::Instance();
    // Limits the setup to cards that have both data and a page: two maps and three pages give 2,
    // and the third page is left without a card.
    mPageCount = std::min(cards.GetMapCount(), static_cast<int>(cardItems.size()));
    pageView.InitPageView(pageViewRect, static_cast<int>(cardItems.size()));
    for (int p = 0; p < mPageCount; ++p) {
        if (cards.HasCard(p)) cardItems[p]->InitCard(cards.GetCardSide(p), p);
        UpdatePlayBtnVisible();
    }
    mIsInitLoopList = true;
    const int cur = cards.GetCurCardIndex();
    pageView.PageTo(cur, 0.02f);
    RebuildCard(cur);
}

void LevelView::RebuildCard(int index) {
    if (CardItem* card = Card(index)) card->UpdateItemDirect();
}

void LevelView::OnOpen() {
    UIWindowBase::OnOpen();
    auto* player = Brickfold::Scripts::GetUserProxy();
    // The guide sets this flag when it opens, so it comes up by itself until it has been opened
    // once.
    if (player != nullptr && !player->GetShowEventGuide())
        if (auto* ui = UIManager::Instance()) ui->OpenUIWindow(WindowKeys::EVENT_HELP_VIEW);
    OrvaneGame::GameManager::Instance().Reset();
    if (player != nullptr) player->SetLastOpenLevelViewTime(Orvane::TimeTool::GetCurTimeStamp());
    SendNotification(NotiName::UPDATE_EVENT_REDTIP);
}

// Needs a current event and otherwise leaves the window as it was. The first argument tells a
// return from a win apart from a plain refresh.
void LevelView::OnRefresh(const UIObjects& args) {
    EventActivityManager& events = EventActivityManager::Instance();
    const OrvaneGame::EventParam* event = events.GetCurEventParam();
    if (event == nullptr) return;
    InitPages();
    if (titleText != nullptr) titleText->SetText(I18N::T(event->eventDisplayName));
    const CardMapManager& cards = CardMapManager::Instance();
    // The type is checked before the cast, because any_cast to a reference throws when the stored
    // type differs.
    const bool fromWin = !args.empty() && args[0].type() == typeid(std::string) &&
                         std::any_cast<const std::string&>(args[0]) == FROM_WIN;
    if (fromWin) {
        if (playText != nullptr) {
            playText->fontSize = 64;
            playText->GetGameObject()->Rect().anchoredPosition = {0, 4};
        }
        // The ad look is cleared while the unlock plays; DefaultSelectItem sets it again from the
        // next level's record.
        SetShown(rvFlag, false);
        PaintPlayButton(false);
        // The win belongs to the card the level was entered from, so that index is used rather
        // than the current card's.
        const int wonCard = OrvaneGame::GameManager::Instance().GetCardIndexWhenEnterLevel();
        pageView.PageTo(wonCard, 0.02f);
        RebuildCard(wonCard);
        // A negative page index means the strip has not reported a page yet, so the won card is
        // used.
        const int shown = pageView.currentPageIndex >= 0 ? pageView.currentPageIndex : wonCard;
        if (CardItem* card = Card(shown)) card->PlayUnlockMask();
    } else {
        if (mIsInitLoopList) {
            pageView.PageTo(cards.GetCurCardIndex(), 0.02f);
            RebuildCard(cards.GetCurCardIndex());
        }
        UpdateProgressText();
    }
    UpdateEventTimer();
    UpdatePlayBtnVisible();
    // The selection waits 0.15 seconds, longer than the 0.02 second page move. Cancelling first
    // means that two quick refreshes select once.
    mDefaultSelect.Cancel();
    mDefaultSelect = Delay(0.15, [this] { DefaultSelectItem(); });
}

void LevelView::SkinUpdate() {
    ThemePaint::Color(closeImage, ColorRole::EventMapClose);
    if (closeImage != nullptr) closeImage->SetNativeSize();
    ThemePaint::Color(bg, ColorRole::EventMapBackground);
    ThemePaint::Color(timerText, ColorRole::EventMapTimer);
    ThemePaint::Color(timerClock, ColorRole::EventMapTimer);
    ThemePaint::Color(titleText, ColorRole::EventMapText);
    ThemePaint::Color(progress, ColorRole::EventMapText);
    ThemePaint::Color(progressBg, ColorRole::StatisticsPanel);
    UIHelper::ChangeImages(allImages);
    // Cards without a picture are painted after the general skin pass, which also covers images in
    // the cards. Before InitPages the list is empty and this does nothing.
    for (const auto& card : cardItems)
        if (card->cardImage != nullptr && card->cardImage->GetSprite() == nullptr)
            ThemePaint::Color(card->cardImage, ColorRole::EventCardPlaceholder);
}

void LevelView::Update(float deltaSeconds) {
    UIWindowBase::Update(deltaSeconds);
    pageView.Update(deltaSeconds);
    // A window's loop sleeps while nothing is due; a strip still on its way
    // to a page asks for the next frame.
    if (pageView.IsMoving()) Engine::Scheduler::Main().NextFrame([] {}, GetGameObject());
}

void LevelView::UpdateEventTimer() {
    // The old countdown stops before the checks, so an ended or missing event leaves no timer
    // running.
    mTimerDisposal.Cancel();
    const OrvaneGame::EventParam* event = EventActivityManager::Instance().GetCurEventParam();
    if (event == nullptr || Orvane::TimeTool::IsOutEventEnd(event->endTimestamp)) return;
    const int64_t end = event->endTimestamp;
    auto tick = [this, end] {
        if (timerText != nullptr) timerText->SetText(Orvane::TimeTool::GetTimerFromEventEnd(end));
    };
    tick();
    mTimerDisposal = Interval(1, tick);
}

void LevelView::UpdatePlayBtnVisible() {
    if (playBtn != nullptr) playBtn->GetGameObject()->SetActive(!EventActivityManager::Instance().IsAllCompleted());
}

// Offers the level to the cards in order and stops at the first that accepts it. The play button
// follows that level even if no card does.
void LevelView::DefaultSelectItem() {
    const int level = EventActivityManager::Instance().GetNextUnlockLevel();
    for (const auto& card : cardItems)
        if (card->DefaultSelect(level)) break;
    UpdateRv(level);
}

void LevelView::PaintPlayButton(bool needRv) {
    if (playBtn == nullptr) return;
    ThemePaint::Color(playBtn->GetGameObject()->GetComponent<Engine::Image>(),
                      needRv ? ColorRole::EventPlayButtonRv : ColorRole::EventPlayButton);
}

// A level without a record needs no ad. Button colour and ad flag are set together so that they
// agree.
void LevelView::UpdateRv(int level) {
    const OrvaneGame::EventActivityDataStruct* record = EventActivityManager::Instance().GetEventDataStruct(level);
    const bool needRv = record != nullptr && record->needRv;
    PaintPlayButton(needRv);
    SetShown(rvFlag, needRv);
}

// A negative argument asks for the current value. The card is settled first, because the completed
// count depends on it: 4 cells done on a card of 9 give "4/9".
void LevelView::UpdateProgressText(int curNum, int cardIndex) {
    const CardMapManager& cards = CardMapManager::Instance();
    if (cardIndex < 0) cardIndex = cards.GetCurCardIndex();
    if (curNum < 0) curNum = EventActivityManager::Instance().GetCompletedNumByCardIndex(cardIndex);
    if (progress != nullptr) progress->SetText(std::to_string(curNum) + "/" + std::to_string(cards.GetCardGridNum(cardIndex)));
}

// Sets the button and progress for the current level first, then overrides them by where the page
// stands. With current card 1, page 0 shows a full count, page 1 the real one, and page 2 hides
// the count and asks to play the previous card.
void LevelView::OnIndexChanged(int index) {
    if (index < 0 || index >= static_cast<int>(cardItems.size())) return;
    const CardMapManager& cards = CardMapManager::Instance();
    const int cur = cards.GetCurCardIndex();
    if (playText != nullptr) playText->SetText(I18N::T("UI_DAILY_PLAY"));
    UpdateRv(EventActivityManager::Instance().GetCurEventLevelId());
    ShowProgress(true);
    if (index < cur) {
        UpdateProgressText(cards.GetCardGridNum(index), index);
    } else if (index == cur) {
        UpdateProgressText();
    } else {
        UpdateProgressText(0, index);
        ShowProgress(false);
        if (playText != nullptr) playText->SetText(I18N::T("UI_EVENT_PLAY_PREVIOUS"));
        // The ad look set above belongs to the current level, so it is removed on a later card,
        // where the button merely scrolls back.
        PaintPlayButton(false);
        SetShown(rvFlag, false);
    }
    if (cards.HasCard(index)) cardItems[index]->InitCard(cards.GetCardSide(index), index);
    UpdatePlayBtnVisible();
    if (index == cur) RebuildCard(index);
}

void LevelView::ShowProgress(bool shown) {
    SetShown(progress != nullptr ? progress->GetGameObject() : nullptr, shown);
    SetShown(progressBg != nullptr ? progressBg->GetGameObject() : nullptr, shown);
}

void LevelView::CancelAllSelect() {
    for (const auto& card : cardItems) card->CancelSelectGrids();
    UpdateRv(EventActivityManager::Instance().GetCurEventLevelId());
}

void LevelView::PageBy(int step) {
    // A page index still below zero counts as page 0, so a step of 1 leads to page 1.
    const int target = std::max(0, pageView.currentPageIndex) + step;
    pageView.PageTo(target, 0.3f);
}

// Each check returns before the next, so their order matters: wrong page, ad needed, level already
// under way, then a fresh start.
void LevelView::PlayBtnCallback() {
    EventActivityManager& events = EventActivityManager::Instance();
    const int cur = CardMapManager::Instance().GetCurCardIndex();
    // Away from the current card a tap just scrolls to it; starting the level takes another tap.
    if (pageView.currentPageIndex != cur) {
        pageView.PageTo(cur, 0.3f);
        return;
    }
    if (const auto* record = events.GetEventDataStruct(events.GetCurEventLevelId()); record != nullptr && record->needRv) {
        using Brickfold::Scripts::Ads::GameAdsManager;
        // Nothing starts here: the reward that EventLevelRestart ties to this position resets the
        // record, closes the map and starts the level.
        GameAdsManager::Instance().ShowRvAds(GameAdsManager::EVENT_RESTART_RV_POS);
        return;
    }
    OrvaneGame::EventActivityDataStruct* record = events.GenerateEventLevelData();
    // A completed level cannot be played on, so the next unlockable one becomes current and its
    // record is fetched before the validity check below.
    if (record != nullptr && record->IsCompleted()) {
        events.SetCurEventLevelId(events.GetNextUnlockLevel());
        record = events.GenerateEventLevelData();
    }
    if (record != nullptr && record->IsValid()) {
        // The map stays open on this path; ContinueEvent and RestartEvent each start the level and
        // close it themselves.
        SendNotification(NotiName::CONTINUE_EVENT);
        return;
    }
    Brickfold::Scripts::Services::GameLogManager::Instance().SendStartEventLog(false);
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartEventGame{});
    if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(this);
}

void LevelView::ContinueEvent() {
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartEventGame{});
    if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(this);
}

// Unlike ContinueEvent, clears the level's progress first, so the start event finds a reset
// record.
void LevelView::RestartEvent() {
    EventActivityManager& events = EventActivityManager::Instance();
    if (auto* record = events.GetEventDataStruct(events.GetCurEventLevelId())) record->Reset(false);
    Brickfold::Scripts::Services::GameLogManager::Instance().SendStartEventLog(false);
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartEventGame{});
    if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(this);
}

void LevelView::CloseLevelView() {
    // The strip is returned to the current card before closing, so it does not stay on a page the
    // player had browsed to.
    pageView.PageTo(CardMapManager::Instance().GetCurCardIndex(), 0.02f);
    if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(this);
    Orvane::EventManager::Send(Brickfold::Scripts::GameEvents::StartGame{});
    EventActivityManager::Instance().SetCurEventLevelId(-1);
}

// Touch is locked for the whole show, so both ways out, the missing card below and the last
// delayed step, must unlock it.
void LevelView::CompleteCard() {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr) ui->LockTouch();
    SetShown(winEffect, false);
    const int wonCard = OrvaneGame::GameManager::Instance().GetCardIndexWhenEnterLevel();
    CardItem* card = Card(wonCard);
    if (card == nullptr || card->root == nullptr) {
        if (ui != nullptr) ui->UnlockTouch();
        return;
    }
    Engine::GameObject* page = card->root;
    // The card's object is captured as a plain pointer, so it has to stay alive until the zoom and
    // the settling tween are over.
    Delay(0.2, [this, page] {
        SendNotification(NotiName::PLAY_SOUND, std::string(Brickfold::BrickfoldConst::Res::SND_GAME_WIN));
        SetShown(winEffect, true);
        Engine::TweenShortcuts::Scale(page, Engine::Vec3{1.1f, 1.1f, 0.6f}, CARD_ZOOM_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([page] { Engine::TweenShortcuts::Scale(page, 1.0f, CARD_SETTLE_SECONDS); });
        // The rays stay still: the software renderer cannot draw a rotated sprite of this size cleanly.
    });
    // Counted from the call, not from the zoom: the 0.2 second lead is added to the zoom, settle
    // and show times, so this runs after both tweens.
    Delay(0.2 + CARD_ZOOM_SECONDS + CARD_SETTLE_SECONDS + CARD_SHOW_SECONDS, [this] {
        EventActivityManager& events = EventActivityManager::Instance();
        CardMapManager& cards = CardMapManager::Instance();
        // The finished card's name must be read before UpdateCardMapIndex below, which may move
        // the current index to the next card.
        events.UnlockCard(events.GetCardName(cards.GetCurCardIndex()));
        if (auto* player = Brickfold::Scripts::GetUserProxy()) player->SetHasNewAward(true);
        if (UIManager* manager = UIManager::Instance()) manager->UnlockTouch();
        const int cur = cards.UpdateCardMapIndex();
        SetShown(winEffect, false);
        // Pages run from 0 to 2. After the third card the index can pass them, and then the strip
        // stays where it is.
        if (cur <= 2) pageView.PageTo(cur, 0.8f);
        UpdatePlayBtnVisible();
    });
}

}  // namespace Orvane::UI
