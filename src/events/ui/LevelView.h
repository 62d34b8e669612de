#pragma once

#include <memory>
#include <vector>

#include "engine/Scheduler.h"
#include "events/ui/CardItem.h"
#include "events/ui/PageView.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// The event map: the event's title and countdown, its three picture cards
// in a pager with one cell per level, the solved count of the card shown
// and the play button (yellow, with the ad marker, for a lost level). The
// player picks a cell (or the next unsolved level is picked) and plays;
// uncovering a card's last cell plays the card's completion.
//
// Template paths: "bg", "close", "help", "titleText", "timerTextLine/timerText",
// "timerTextLine/clock", "pageView" (a ScrollRect whose content holds "card0".."card2"),
// "progress", "prevBtn", "nextBtn", "playBtn", "playBtn/playText",
// "playBtn/rvFlag", "winEffect".
class LevelView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.LevelView";
    static constexpr const char* FROM_WIN = "fromWin";
    static constexpr float CARD_ZOOM_SECONDS = 1;
    static constexpr float CARD_SETTLE_SECONDS = 0.3f;
    static constexpr float CARD_SHOW_SECONDS = 5;

    Engine::Image* bg = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* timerText = nullptr;
    Engine::Image* timerClock = nullptr;
    Engine::ScrollRect* pageViewRect = nullptr;
    Engine::Text* progress = nullptr;
    Engine::Image* progressBg = nullptr;
    Engine::Button* playBtn = nullptr;
    Engine::Text* playText = nullptr;
    Engine::GameObject* rvFlag = nullptr;
    Engine::Button* close = nullptr;
    Engine::Button* help = nullptr;
    Engine::Button* prevBtn = nullptr;
    Engine::Button* nextBtn = nullptr;
    Engine::GameObject* winEffect = nullptr;
    Engine::Image* closeImage = nullptr;
    std::vector<Engine::Image*> allImages;
    std::vector<std::unique_ptr<CardItem>> cardItems;
    PageView pageView;

    int mPageCount = 10;
    bool mIsInitLoopList = false;
    Engine::TimerHandle mTimerDisposal;

    LevelView();

    void OnInit() override;
    void OnOpen() override;
    void OnRefresh(const UIObjects& args) override;
    void SkinUpdate() override;
    void OnBackPressed() override { CloseLevelView(); }
    void Update(float deltaSeconds) override;

    void UpdateEventTimer();
    void UpdatePlayBtnVisible();
    void DefaultSelectItem();
    void UpdateRv(int level);
    void UpdateProgressText(int curNum = -1, int cardIndex = -1);
    void OnIndexChanged(int index);
    void CancelAllSelect();
    void PlayBtnCallback();
    void ContinueEvent();
    void RestartEvent();
    void CloseLevelView();
    void CompleteCard();
    void PageBy(int step);

private:
    void InitPages();
    void RebuildCard(int index);
    void PaintPlayButton(bool needRv);
    void ShowProgress(bool shown);
    CardItem* Card(int index) const;
    Engine::TimerHandle mDefaultSelect;
};

}  // namespace Orvane::UI
