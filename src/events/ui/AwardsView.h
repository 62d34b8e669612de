#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// One row of the awards list: the card's small picture, its event's title
// and the date it was completed. Rows are pooled copies of
// "prefab_item_event_card" ("postcard", "eventName", "date").
struct AwardsItemCard {
    Engine::GameObject* root = nullptr;
    Engine::Image* postcard = nullptr;
    Engine::Text* eventName = nullptr;
    Engine::Text* date = nullptr;

    explicit AwardsItemCard(Engine::GameObject* row);
};

// Every completed event card, two a row; the medal alone while there is
// none. Opening it clears the new-award marker.
//
// Template paths: "uiRoot/bg", "uiRoot/titleBg", "uiRoot/title",
// "uiRoot/close", "uiRoot/medalImage", "uiRoot/emptyText",
// "uiRoot/scroll/eventContent" (rows "item0"..).
class AwardsView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.AwardsView";
    static constexpr const char* ROW_PREFAB = "Assets/Game/GameRes/Prefabs/UI/prefab_item_event_card.prefab";
    static constexpr float ROW_PITCH = 500;
    static constexpr float COLUMN_PITCH = 430;

    Engine::Image* bg = nullptr;
    Engine::Image* titleBg = nullptr;
    Engine::Text* title = nullptr;
    Engine::Button* close = nullptr;
    Engine::GameObject* medalImage = nullptr;
    Engine::GameObject* emptyText = nullptr;
    Engine::GameObject* eventContent = nullptr;
    std::vector<AwardsItemCard> cardItemList;
    std::vector<Engine::Image*> allImages;

    AwardsView();
    void OnInit() override;
    void OnOpen() override;
    void SkinUpdate() override;

private:
    void PaintRow(const AwardsItemCard& row) const;
};

}  // namespace Orvane::UI
