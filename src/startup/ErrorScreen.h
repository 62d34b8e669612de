#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Subscription.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Brickfold::Scripts {

// What the window shows in place of the loading page when the start-up
// cannot go on (StartupFailure): a card with a title, the failure's line
// and a Close button, drawn from plain shapes and the font only, in the
// light theme's colours, so that nothing it needs can be the content that
// failed. Close or the back key (Escape) quits the application; so does
// closing the window.
class ErrorScreen : public Engine::Component {
public:
    static constexpr const char* STAGE_NAME = "ErrorScreen";
    static constexpr const char* TITLE = "Tessary cannot start";
    static constexpr const char* CLOSE_LABEL = "Close";
    // Paths and other runs without a space longer than this are broken
    // after a "/" (or cut) on screen: a line never breaks inside a word.
    static constexpr size_t MAX_WORD_CHARS = 34;

    Engine::Text* message = nullptr;
    Engine::Button* closeButton = nullptr;

    // Replaces the loading stage (and any error stage before it) with the
    // screen showing message.
    static ErrorScreen* Show(const std::string& message);
    // The screen shown, or null.
    static ErrorScreen* Find();

    // The text with line feeds inside words longer than maxChars.
    static std::string BreakLongWords(const std::string& text, size_t maxChars);

    bool WantsUpdate() const override { return true; }
    void Update(float deltaSeconds) override;

private:
    Engine::Subscription mCloseClick;
};

}  // namespace Brickfold::Scripts
