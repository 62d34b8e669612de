#pragma once

#include "engine/Component.h"
#include "engine/SubscriptionBag.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Orvane::UI {

// One cell of a picture card: the cover the player taps (in the colour of
// its level's difficulty), the lock, the selection frame and, for a started
// level, a bar of how close the player is. A solved level's cell is hidden
// so the picture shows. Cells are pooled copies of the cell template
// ("maskImage", "lockIcon", "lightBorder", "progressFrame/progressBar").
class CardMask : public Engine::Component {
public:
    Engine::Image* maskImage = nullptr;
    Engine::GameObject* lightBorder = nullptr;
    Engine::GameObject* lockIcon = nullptr;
    Engine::GameObject* progressFrame = nullptr;
    Engine::Image* progressBar = nullptr;

    // The cell's parts, looked up once; false when the object lacks them.
    bool Bind();
    int GetLevel() const { return mLevel; }
    void InitMask(int level);
    // Makes the cell's level the current one and frames it (the map then
    // clears the other frames).
    void SelectGrid();
    void UnSelectGrid();
    void Reset();
    void Resize(float wid, float hgt);
    void SetMaskBg();
    void SetProgress(float prog);
    // 0 to 1: the best word of each saved board scored 20 per letter in
    // place and 10 per letter elsewhere, summed over the boards, over 400.
    static float GetProgressByLevel(int level);

    void OnDestroy() override { mTaps.Dispose(); }

private:
    int mLevel = -1;
    bool mBound = false;
    Engine::SubscriptionBag mTaps;
};

}  // namespace Orvane::UI
