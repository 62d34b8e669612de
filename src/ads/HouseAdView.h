#pragma once

#include <string>
#include <vector>

#include "engine/Subject.h"
#include "engine/SubscriptionBag.h"
#include "engine/Unit.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvane::UI {

// The full-screen window of a house ad: a card about the game (a title, a
// row of letter tiles and a line under it), the seconds left until the
// reward, and a close button that appears once the reward is earned.
// HouseAdNetwork fills and drives it; the window only draws and reports
// taps. The back key closes it only once the close button shows.
//
// Template paths: "uiRoot/adBadge", "uiRoot/countdown/countdownText",
// "uiRoot/closeBtn", "uiRoot/card" (a tap on it is a click on the ad),
// "uiRoot/card/title", "uiRoot/card/tiles/tile0/letter" .. "tile4",
// "uiRoot/card/caption", "uiRoot/footer".
class HouseAdView : public UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.HouseAdView";
    static constexpr size_t TILE_COUNT = 5;

    Engine::Text* adBadge = nullptr;
    Engine::GameObject* countdown = nullptr;
    Engine::Text* countdownText = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Button* card = nullptr;
    Engine::Text* title = nullptr;
    std::vector<Engine::Text*> letters;
    Engine::Text* caption = nullptr;
    Engine::Text* footer = nullptr;

    // Declares the elements.
    HouseAdView();

    void OnInit() override;
    void OnBackPressed() override;

    // The card's texts; word fills the tiles, a letter each.
    void ShowCreative(const std::string& titleText, const std::string& word, const std::string& captionText);
    // The countdown shows the seconds left; the close button hides.
    void ShowSecondsLeft(int seconds);
    // The countdown gives way to the close button.
    void ShowRewardEarned();
    bool IsRewardEarned() const { return mRewardEarned; }

    // A tap on the close button (or the back key once it shows).
    Engine::Subject<Engine::Unit>& OnCloseTapped() { return mCloseTapped; }
    // A tap on the card.
    Engine::Subject<Engine::Unit>& OnCardTapped() { return mCardTapped; }

private:
    bool mRewardEarned = false;
    Engine::Subject<Engine::Unit> mCloseTapped;
    Engine::Subject<Engine::Unit> mCardTapped;
    Engine::SubscriptionBag mTaps;
};

}  // namespace Orvane::UI
