#pragma once

#include <vector>

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Orvane::UI {

class CardMask;

// One card page of the event map: the card's picture with a cell laid over
// it for every level not yet solved. A card before the current one shows
// its bare picture; a card after it shows its cells under the lock.
//
// Template paths under the page: "cardImage", "comingsoon", "lockPlate",
// "lockIcon", "lockText". Cells are pooled copies of the cell template, children of
// "cardImage".
class CardItem {
public:
    Engine::GameObject* root = nullptr;
    Engine::Image* cardImage = nullptr;
    Engine::GameObject* comingsoon = nullptr;
    Engine::GameObject* lockPlate = nullptr;
    Engine::GameObject* lockIcon = nullptr;
    Engine::GameObject* lockText = nullptr;
    int index = 0;
    int mDivideNum = 3;
    std::vector<CardMask*> mCardMaskList;

    // Finds the parts under the page; index is the page's position.
    CardItem(Engine::GameObject* page, int pageIndex);

    void InitCard(int divideNum, int pageIndex);
    void UpdateItem() { FillMaskGrid(); }
    void UpdateItemDirect() { FillMaskGrid(); }
    bool DefaultSelect(int level);
    void CancelSelectGrids();
    // After a win: refresh the progress text soon, and complete the card
    // when all its levels are solved.
    void PlayUnlockMask();
    void ShowUnCompleteCard();
    void RecycleCardMasks();

private:
    void FillMaskGrid();
    void SetLocked(bool locked);
};

}  // namespace Orvane::UI
