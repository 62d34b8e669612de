/*
 * Binds the two buttons of the reset question and paints the window in the theme's colours. OnInit
 * collects the images that SkinUpdate later re-skins, so it has to run first for them to change.
 */
#include "core/ResetStatisticsView.h"

#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

ResetStatisticsView::ResetStatisticsView() {
    uiType = UIType::PopUp;
    BindElement(cancel, "uiRoot/cancel");
    BindElement(reset, "uiRoot/reset");
}

void ResetStatisticsView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void ResetStatisticsView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    // The card and the question have no bound fields, so they are found by path on each repaint;
    // one that is absent is skipped without affecting the other.
    if (Engine::GameObject* self = GetGameObject()) {
        if (Engine::GameObject* card = self->Find("uiRoot/bg")) ThemePaint::Color(card->GetComponent<Engine::Image>(), ColorRole::StatisticsCard);
        if (Engine::GameObject* question = self->Find("uiRoot/question"))
            ThemePaint::Color(question->GetComponent<Engine::Text>(), ColorRole::StatisticsText);
    }
}

}  // namespace Orvane::UI
