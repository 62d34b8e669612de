#pragma once

#include <vector>

#include "core/GameResultViewBase.h"
#include "engine/Scheduler.h"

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
// every daily game, won or lost.
class GameWinView : public GameResultViewBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.GameWinView";

    // Wait after opening before the notification permission is asked for.
    static constexpr double NOTIFICATION_PROMPT_DELAY = 1.0;

    Engine::Text* title = nullptr;
    Engine::Text* leftTopText = nullptr;
    Engine::Text* rightTopText = nullptr;
    Engine::Text* leftBottomText = nullptr;
    Engine::Text* rightBottomText = nullptr;
    Engine::Button* share = nullptr;
    Engine::Text* nextWordBtnText = nullptr;
    Engine::Text* guessInfo = nullptr;
    Engine::GameObject* vfx = nullptr;
    Engine::Image* biasBar = nullptr;
    Engine::Image* titleBg = nullptr;
    Engine::Image* guessInfoBg = nullptr;

    // Declares the elements.
    GameWinView();

    // The result of the game that just ended (see the steps in the source).
    void OnOpen() override;
    void OnClose() override;
    // Theme colours and theme sprites; the title ribbon and the info bar
    // take their colour-blind sprites in colour-blind mode and their usual
    // ones otherwise (so those come back when the mode is left).
    void SkinUpdate() override;

    // The title for n solved boards.
    static const char* TitleFor(int correctWordNum);

    // The four word texts in board order.
    std::vector<Engine::Text*> WordTexts() const;

private:
    void ShowResult();
    void AskNotificationPermissionLater();

    Engine::TimerHandle mPromptTimer;
};

}  // namespace Orvane::UI
