/*
 * Shifts a panel once, on its first enable, by amounts worked out from the CustomParam singleton.
 * Title panels move by their anchored position and bottom panels by their world position; other
 * panel types stay put.
 */
#include "ui/PanelAdapterBase.h"

#include "engine/GameObject.h"
#include "ui/CustomParam.h"
#include "ui/UISceneBuilder.h"

namespace Orvane::UI {

int PanelAdapterBase::NavigationBarWorldHeight(float barHeightPixels, float screenHeightPixels,
                                               float orthographicSize) {
    if (screenHeightPixels <= 0) return 0;
    // A bar of 120 on a height of 1920 with size 10 gives 1.25, so 1.
    return static_cast<int>(barHeightPixels / screenHeightPixels * 2 * orthographicSize);
}

void PanelAdapterBase::OnEnable() {
    // The shifts are relative, so a second run would move the panel again.
    if (mStarted) return;
    mStarted = true;
    Adapt();
}

void PanelAdapterBase::Adapt() {
    const CustomParam* param = CustomParam::Instance();
    if (param == nullptr) return;
    titleMoveDownHeight = 70;
    bottomMoveUpHeight = NavigationBarWorldHeight(param->navigationBarHeight, param->GetScreenSize().y,
                                                  UISceneBuilder::ORTHOGRAPHIC_SIZE);
    if (!param->isNotchScreen || GetGameObject() == nullptr) return;
    Engine::RectTransform& rect = GetGameObject()->Rect();
    if (panelType == Title) {
        rect.anchoredPosition.y -= titleMoveDownHeight;
    } else if (panelType == Bottom) {
        const Engine::Vec2 world = rect.GetWorldPosition();
        rect.SetWorldPosition({world.x, world.y + static_cast<float>(bottomMoveUpHeight)});
    }
}

}  // namespace Orvane::UI
