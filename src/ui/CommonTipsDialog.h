#pragma once

#include <string>

#include "engine/Subscription.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// The generic message dialog: a title, a text and an OK button. OK and the
// back key close it with its animation. Opened through
// UIManager::OpenCommonDialog, which refreshes it with the two texts.
class CommonTipsDialog : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.CommonTipsDialog";

    Engine::Text* titleText = nullptr;
    Engine::Text* contentText = nullptr;
    Engine::Button* okBtn = nullptr;

    // Declares "uiRoot/title", "uiRoot/content" and "uiRoot/okBtn".
    CommonTipsDialog();

    // OK closes the dialog.
    void OnInit() override;
    // args: the title and the content, as text.
    void OnRefresh(const UIObjects& args) override;

private:
    Engine::Subscription mOkClick;
};

}  // namespace Orvane::UI
