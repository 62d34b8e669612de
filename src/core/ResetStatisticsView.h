#pragma once

#include <vector>

#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvane::UI {

// Asks before the statistics of the current mode are reset: Cancel or
// Reset. Template paths: "uiRoot/cancel", "uiRoot/reset".
class ResetStatisticsView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.ResetStatisticsView";

    Engine::Button* cancel = nullptr;
    Engine::Button* reset = nullptr;
    std::vector<Engine::Image*> allImages;

    ResetStatisticsView();

    void OnInit() override;
    void SkinUpdate() override;
};

}  // namespace Orvane::UI
