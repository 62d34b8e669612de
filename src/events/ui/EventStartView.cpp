/*
 * Presents the current event with its title, picture and a countdown that refreshes every second.
 * OnOpen reads the event, fills the dialog and starts the timer, or closes the window when there
 * is no event. ShowEventPicture is a free function so that other dialogs can share the same
 * picture lookup.
 */
#include "events/ui/EventStartView.h"

#include "engine/ScrollRect.h"

#include "app/TimeTool.h"
#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/EventActivityManager.h"
#include "tables/I18N.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

// An event named "spring" looks for "tex_spring_end", first in the events atlas and then among the
// card images.
void ShowEventPicture(Engine::Image* image, const std::string& eventName) {
    if (image == nullptr) return;
    const std::string name = "tex_" + eventName + "_end";
    Engine::SpritePtr sprite = AssetLoader::LoadSprite(name, Brickfold::BrickfoldConst::Res::ATLAS_EVENTS);
    // The drawn banners are pictures of their own beside the cards: one
    // event's is needed at a time, and sixty of them would make the events
    // atlas, which every start loads, many times larger.
    if (sprite == nullptr) sprite = UIHelper::GetEventCardImage(name);
    if (sprite != nullptr) image->SetSprite(sprite);
    // The object is hidden when both lookups fail, so a sprite left from an earlier event does not
    // show; a later success makes it visible again.
    image->GetGameObject()->SetActive(sprite != nullptr);
}

EventStartView::EventStartView() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(close, "uiRoot/close");
    BindElement(startBtn, "uiRoot/startBtn");
    BindElement(title, "uiRoot/title");
    BindElement(timerText, "uiRoot/timerTextLine/timerText");
    BindElement(timerClock, "uiRoot/timerTextLine/clock");
    BindElement(desc1, "uiRoot/desc1");
    BindElement(endImage, "uiRoot/endImage");
}

void EventStartView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void EventStartView::OnOpen() {
    UIWindowBase::OnOpen();
    // Cancelled before the event check, so a reopened dialog has no old countdown running even if
    // it closes at once.
    mTimer.Cancel();
    const OrvaneGame::EventParam* event = OrvaneGame::EventActivityManager::Instance().GetCurEventParam();
    if (event == nullptr) {
        if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(this, false);
        return;
    }
    if (title != nullptr) title->SetText(I18N::T(event->eventDisplayName));
    ShowEventPicture(endImage, event->eventName);
    // The tick keeps a copy of the end time rather than the event pointer, so it does not depend
    // on that record staying in place.
    const int64_t end = event->endTimestamp;
    auto tick = [this, end] {
        if (timerText != nullptr) timerText->SetText(Orvane::TimeTool::GetTimerFromEventEnd(end));
    };
    // Run once by hand, so the label is right at opening instead of showing the template's text
    // until the first interval.
    tick();
    mTimer = Interval(1, tick);
}

void EventStartView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(title, ColorRole::DialogTitle);
    ThemePaint::Color(desc1, ColorRole::DialogText);
    ThemePaint::Color(timerText, ColorRole::EventMapTimer);
    ThemePaint::Color(timerClock, ColorRole::EventMapTimer);
}

}  // namespace Orvane::UI
