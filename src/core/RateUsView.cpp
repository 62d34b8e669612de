/*
 * Binds the rating dialog's elements by path and gives them the theme's colours. OnInit gathers
 * the images below the dialog's object, and SkinUpdate works on that list, so images are
 * re-skinned only after OnInit has filled it.
 */
#include "core/RateUsView.h"

#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

RateUsView::RateUsView() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(title, "uiRoot/title");
    BindElement(content, "uiRoot/content");
    BindElement(closeBtn, "uiRoot/closeBtn");
    BindElement(downVoteBtn, "uiRoot/downVoteBtn");
    BindElement(upVoteBtn, "uiRoot/upVoteBtn");
}

void RateUsView::OnInit() {
    // Cleared before the object is looked up, so a dialog without an object ends with an empty
    // list.
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void RateUsView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(title, ColorRole::DialogTitle);
    ThemePaint::Color(content, ColorRole::DialogText);
}

}  // namespace Orvane::UI
