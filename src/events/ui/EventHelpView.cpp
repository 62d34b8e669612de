/*
 * Shows the event guide as one dialog whose content changes in place. OnOpen starts at page 0, and
 * each tap on the button reaches OnContinue, which moves index forward through ShowPage or closes
 * the window. The hidden store of page pictures is the icons array, from which ShowPage copies a
 * sprite into the one visible icon.
 */
#include "events/ui/EventHelpView.h"

#include "engine/Button.h"
#include "engine/ScrollRect.h"

#include <string>

#include "core/ThemePaint.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "player/UserProxy.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

EventHelpView::EventHelpView() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(title, "uiRoot/title");
    BindElement(playInfoIcon, "uiRoot/playInfoIcon");
    BindElement(tipsText, "uiRoot/tipsText");
    BindElement(continueBtn, "uiRoot/continueBtn");
    BindElement(continueBtnText, "uiRoot/continueBtn/continueBtnText");
    for (int i = 0; i < PAGE_COUNT; ++i) {
        // Template names count from 1 while the arrays count from 0, so dots[0] is "dot1".
        BindElement(dots[i], "uiRoot/dot" + std::to_string(i + 1));
        BindElement(icons[i], "uiRoot/icon" + std::to_string(i + 1));
    }
}

void EventHelpView::OnInit() {
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
}

void EventHelpView::OnOpen() {
    UIWindowBase::OnOpen();
    // The guide counts as shown from the moment it opens, not from its last page; LevelView checks
    // this flag before opening it.
    if (auto* player = Brickfold::Scripts::GetUserProxy()) player->SetShowEventGuide(true);
    ShowPage(0);
}

// The page must lie in 0 to PAGE_COUNT - 1, as it indexes TIPS and icons unchecked. The callers
// here pass 0 or a successor that OnContinue has already bounded.
void EventHelpView::ShowPage(int page) {
    index = page;
    for (int i = 0; i < PAGE_COUNT; ++i)
        if (dots[i] != nullptr) dots[i]->color = i == page ? mSelectedColor : mUnselectedColor;
    if (tipsText != nullptr) tipsText->SetText(TIPS[page]);
    if (playInfoIcon != nullptr && icons[page] != nullptr) {
        playInfoIcon->SetSprite(icons[page]->GetSprite());
        // The clock is drawn in white strokes: blue on the card.
        playInfoIcon->color = page == 2 ? mSelectedColor : Engine::Color::White();
    }
    if (continueBtnText != nullptr) continueBtnText->SetText(page == PAGE_COUNT - 1 ? "OK" : "Continue");
}

void EventHelpView::OnContinue() {
    // With three pages, index 0 and 1 move on; index 2 falls through and closes.
    if (index < PAGE_COUNT - 1) {
        ShowPage(index + 1);
        return;
    }
    if (auto* ui = UIManager::Instance()) ui->CloseUIWindow(this);
}

void EventHelpView::SkinUpdate() {
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(title, ColorRole::DialogTitle);
    ThemePaint::Color(tipsText, ColorRole::DialogText);
}

}  // namespace Orvane::UI
