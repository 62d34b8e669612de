/*
 * Shows the quit question as a pop-up and paints it in the current theme. The constructor binds
 * the elements by path, OnInit gathers the images, and SkinUpdate works on both, so it relies on
 * those two having run.
 */
#include "core/ExitView.h"

#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/GameLogManager.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

ExitView::ExitView() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(title, "uiRoot/title");
    BindElement(content, "uiRoot/content");
    BindElement(cancelBtn, "uiRoot/cancelBtn");
    BindElement(okBtn, "uiRoot/okBtn");
}

void ExitView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void ExitView::OnOpen() {
    UIWindowBase::OnOpen();
    Brickfold::Scripts::Services::GameLogManager::Instance().SendPopupLog("ShowExitGamePopup");
}

void ExitView::SkinUpdate() {
    // The pass over the gathered images comes first, so that the card colour set on bg afterwards
    // is the one that stays.
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(title, ColorRole::DialogTitle);
    ThemePaint::Color(content, ColorRole::DialogText);
}

}  // namespace Orvane::UI
