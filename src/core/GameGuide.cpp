/*
 * Builds the how-to-play card and keeps its example tiles in the colours of the current theme.
 * OnInit sorts the images and texts into lists by object name, and SkinUpdate later paints each
 * list with its own role, so a theme change needs no new search. An object that is renamed in the
 * template drops out of its list and loses its role without any error.
 */
#include "core/GameGuide.h"

#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

namespace {

// Replaces out with the components of type T below root whose object bears exactly this name; with
// no match the list ends up empty.
template <typename T>
void CollectNamed(Engine::GameObject& root, const std::string& name, std::vector<T*>& out) {
    out.clear();
    std::vector<T*> all;
    root.GetComponentsInChildren(all, true);
    for (T* item : all)
        if (item->GetGameObject()->GetName() == name) out.push_back(item);
}

}  // namespace

GameGuide::GameGuide() {
    uiType = UIType::PopUp;
    BindElement(bg, "uiRoot/bg");
    BindElement(scrollRect, "uiRoot/scrollRect");
    BindElement(titleBg, "uiRoot/titleBg");
    BindElement(bottomBg, "uiRoot/bottomBg");
    BindElement(okBtn, "uiRoot/bottomBg/okBtn");
}

void GameGuide::OnInit() {
    allImages.clear();
    Engine::GameObject* self = GetGameObject();
    if (self == nullptr) return;
    self->GetComponentsInChildren(allImages, true);
    Engine::GameObject* content = scrollRect != nullptr ? scrollRect->GetContent() : nullptr;
    // Without scroll content the search falls back to the whole window, so the lists can still be
    // filled.
    Engine::GameObject& examples = content != nullptr ? *content : *self;
    CollectNamed(examples, "greenTile", greenImages);
    CollectNamed(examples, "yellowTile", yellowImages);
    CollectNamed(examples, "blackTile", blackImages);
    CollectNamed(examples, "caption", mLabels);
    mAbsentLetters.clear();
    for (Engine::Image* tile : blackImages) {
        // The letter is looked up through the tile's parent. A tile without a parent, a "letter"
        // object or a text on it is skipped, so mAbsentLetters can be shorter than blackImages and
        // must not be paired with it by index.
        Engine::GameObject* parent = tile->GetGameObject()->GetParent();
        Engine::GameObject* letter = parent != nullptr ? parent->Find("letter") : nullptr;
        if (auto* text = letter != nullptr ? letter->GetComponent<Engine::Text>() : nullptr) mAbsentLetters.push_back(text);
    }
}

void GameGuide::OnOpen() {
    UIWindowBase::OnOpen();
    Brickfold::Scripts::Services::GameLogManager::Instance().SendGuideLog(GUIDE_STEP_HOW_TO_PLAY);
    if (scrollRect != nullptr) scrollRect->SetNormalizedPosition({0, 0});
}

void GameGuide::SkinUpdate() {
    // The general pass runs first because allImages is gathered from the whole window; run last,
    // it could replace the example tile sprites set below.
    UIHelper::ChangeImages(allImages);
    ThemePaint::Color(bg, ColorRole::DialogCard);
    ThemePaint::Color(titleBg, ColorRole::GuideTitle);
    ThemePaint::Color(bottomBg, ColorRole::GuideBottom);
    for (Engine::Text* label : mLabels) ThemePaint::Color(label, ColorRole::DialogText);
    for (Engine::Image* tile : greenImages) ThemePaint::Sprite(tile, SpriteRole::GuideInPlaceTile);
    for (Engine::Image* tile : yellowImages) ThemePaint::Sprite(tile, SpriteRole::GuideElsewhereTile);
    for (Engine::Image* tile : blackImages) ThemePaint::Sprite(tile, SpriteRole::GuideAbsentTile);
    for (Engine::Text* letter : mAbsentLetters) ThemePaint::Color(letter, ColorRole::TypedLetter);
}

}  // namespace Orvane::UI
