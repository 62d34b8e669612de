#pragma once

#include "engine/Component.h"

namespace Orvane::UI {

// Moves a title panel down and a bottom panel up on a screen with a notch,
// when the panel first shows.
class PanelAdapterBase : public Engine::CloneableComponent<PanelAdapterBase> {
public:
    enum PanelType : int { Title = 0, Middle = 1, Bottom = 2 };

    int panelType = Title;
    float titleMoveDownHeight = 0;
    // The navigation bar's height in world units, truncated.
    int bottomMoveUpHeight = 0;

    void OnEnable() override;

    // bar height / screen height x 2 x the camera's orthographic size, truncated.
    static int NavigationBarWorldHeight(float barHeightPixels, float screenHeightPixels, float orthographicSize);

private:
    void Adapt();
    bool mStarted = false;
};

}  // namespace Orvane::UI
