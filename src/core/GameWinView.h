#pragma once

#include <vector>

#include "core/GameResultViewBase.h"
#include "engine/Math.h"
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

    // The stars of an all-solved result twinkle (grow and shrink) and sway
    // once the window is in, each a little after the one before, and settle
    // where they were after SPARKLE_PULSES pulses, so the window then draws
    // no more frames. They hold still with reduced motion.
    static constexpr float SPARKLE_PULSE_SECONDS = 0.5f;
    static constexpr int SPARKLE_PULSES = 6;
    static constexpr float SPARKLE_PULSE_SCALE = 1.35f;
    static constexpr float SPARKLE_SWAY_DEGREES = 12.0f;
    static constexpr float SPARKLE_DRIFT = 10.0f;
    static constexpr float SPARKLE_STAGGER = 0.18f;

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

    // Also notes where the stars sit.
    void OnInit() override;
    // The result of the game that just ended (see the steps in the source).
    void OnOpen() override;
    void OnClose() override;
    // The stars start to twinkle.
    void OnCompleteEnterAnim() override;
    // Theme colours and theme sprites; the title ribbon and the info bar
    // take their colour-blind sprites in colour-blind mode and their usual
    // ones otherwise (so those come back when the mode is left).
    void SkinUpdate() override;

    // The title for n solved boards.
    static const char* TitleFor(int correctWordNum);

    // The four word texts in board order.
    std::vector<Engine::Text*> WordTexts() const;

    // The seconds from the start of the twinkle until every star has settled.
    static float SparkleSeconds(size_t stars);

private:
    struct SparkleHome {
        Engine::GameObject* star = nullptr;
        Engine::Vec2 position{0, 0};
        float rotation = 0;
    };

    void ShowResult();
    void AskNotificationPermissionLater();
    void StartSparkles();
    // Every star still, where the template put it.
    void SettleSparkles();

    Engine::TimerHandle mPromptTimer;
    std::vector<SparkleHome> mSparkles;
};

}  // namespace Orvane::UI
