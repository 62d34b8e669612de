#pragma once

#include <functional>
#include <string>

#include "ui/UIWindowBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// A short message that floats up and fades out, taken from the object
// pools for each message UIManager::PushMessage shows. It is never opened
// as a window and ignores the back key.
class CommonFloatTipsUI : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.CommonFloatTipsUI";

    static constexpr float SHOW_DELAY = 0.2f;
    static constexpr float RISE_WORLD_UNITS = 2.0f;
    static constexpr float RISE_DURATION = 1.5f;
    static constexpr float FADE_DURATION = 0.8f;
    // How far into its float the tip lets the next message start.
    static constexpr float NEXT_AFTER = 0.2f;

    Engine::Image* bgImage = nullptr;
    Engine::Text* tipsText = nullptr;

    CommonFloatTipsUI() { uiType = UIType::PopUp; }

    // Opaque white background and text, back at the origin, showing msg.
    void Init(const std::string& msg);
    // After a short wait, floats up while fading out; calls next a little
    // into the float and goes back to its pool at the end.
    void Show(std::function<void()> next);
    using UIWindowBase::Show;

    void OnBackPressed() override {}

private:
    void FindElements();
    void ReturnToPool();
};

}  // namespace Orvane::UI
