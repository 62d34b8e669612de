#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Scheduler.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// The result window of a normal game: the four words, which boards were
// solved and in how many guesses, a title by the number of solved boards,
// share and a button to go on. It opens after every practice win and after
// every daily game, won or lost. Elements are found by name below the window
// object.
class GameWinView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.GameWinView";

    // Wait after opening before the notification permission is asked for.
    static constexpr double NOTIFICATION_PROMPT_DELAY = 1.0;

    Engine::Text* title = nullptr;
    Engine::Text* leftTopText = nullptr;
    Engine::Text* rightTopText = nullptr;
    Engine::Text* leftBottomText = nullptr;
    Engine::Text* rightBottomText = nullptr;
    Engine::Image* leftTopImage = nullptr;
    Engine::Image* rightTopImage = nullptr;
    Engine::Image* leftBottomImage = nullptr;
    Engine::Image* rightBottomImage = nullptr;
    Engine::Text* leftTopNumText = nullptr;
    Engine::Text* rightTopNumText = nullptr;
    Engine::Text* leftBottomNumText = nullptr;
    Engine::Text* rightBottomNumText = nullptr;
    Engine::Button* share = nullptr;
    Engine::Button* nextWordBtn = nullptr;
    Engine::Text* nextWordBtnText = nullptr;
    Engine::Text* guessInfo = nullptr;
    Engine::GameObject* vfx = nullptr;
    Engine::Image* bg = nullptr;
    Engine::Image* biasBar = nullptr;
    Engine::Image* titleBg = nullptr;
    Engine::Image* guessInfoBg = nullptr;
    std::vector<Engine::Image*> allImages;

    GameWinView() { uiType = UIType::PopUp; }

    // Finds the elements and collects every image of the window.
    void OnInit() override;
    // The result of the game that just ended (see the steps in the source).
    void OnOpen() override;
    void OnClose() override;
    // Theme colours and theme sprites; the title ribbon and the info bar
    // take their colour-blind sprites in colour-blind mode and their usual
    // ones otherwise (so those come back when the mode is left).
    void SkinUpdate() override;
    // The result stays until its next button is tapped.
    void OnBackPressed() override {}

    // Finds the elements by name, once (the mediator, registered before
    // the window's own initialisation, may ask first).
    void BindElements();
    // Names of the elements the template lacked when the window was created.
    const std::vector<std::string>& GetMissingElements() const { return mMissingElements; }

    // The title for n solved boards.
    static const char* TitleFor(int correctWordNum);

    // The four word texts, plates and number texts, in board order.
    std::vector<Engine::Text*> WordTexts() const;
    std::vector<Engine::Image*> Plates() const;
    std::vector<Engine::Text*> NumTexts() const;

private:
    std::vector<std::string> mMissingElements;
    bool mElementsBound = false;
    void ShowResult();
    void AskNotificationPermissionLater();
    void ApplyRibbonAndInfoBarSprites();

    Engine::TimerHandle mPromptTimer;
};

}  // namespace Orvane::UI
