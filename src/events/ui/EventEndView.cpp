/*
 * Runs the dialog that reports an ended event. The constructor binds its parts, OnRefresh picks
 * the picture from the event name passed in, and OnClose asks EventActivityManager for the next
 * start dialog.
 */
#include "events/ui/EventEndView.h"

#include "engine/Button.h"
#include "engine/ScrollRect.h"

#include <string>

#include "core/ThemePaint.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "events/EventActivityManager.h"
#include "events/ui/EventStartView.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

EventEndView::EventEndView() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(okBtn, "uiRoot/okBtn");
    BindElement(title, "uiRoot/title");
    BindElement(desc1, "uiRoot/desc1");
    BindElement(desc2, "uiRoot/desc2");
    BindElement(endImage, "uiRoot/endImage");
}

void EventEndView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

// The first argument must hold a std::string exactly; with no arguments or another type, such as a
// const char*, the picture stays as it was. The type test also keeps the any_cast from throwing.
void EventEndView::OnRefresh(const UIObjects& args) {
    if (!args.empty() && args[0].type() == typeid(std::string))
        ShowEventPicture(endImage, std::any_cast<const std::string&>(args[0]));
}

void EventEndView::OnClose() { OrvaneGame::EventActivityManager::Instance().PopEventStartView(); }

void EventEndView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(title, ColorRole::DialogTitle);
    ThemePaint::Color(desc1, ColorRole::DialogTitle);
    ThemePaint::Color(desc2, ColorRole::DialogText);
}

}  // namespace Orvane::UI
