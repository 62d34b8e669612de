/*
 * Draws the house ad and turns taps into two event streams that its owner subscribes to. The
 * constructor binds the elements by path, and OnInit then wires the buttons. mRewardEarned follows
 * the last countdown call and decides whether the back key counts as a close tap; the window never
 * closes itself.
 */
#include "ads/HouseAdView.h"

#include "content/OrvaneAPIExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace Orvane::UI {

HouseAdView::HouseAdView() {
    uiType = UIType::PopUp;
    BindElement(adBadge, "uiRoot/adBadge");
    BindElement(countdown, "uiRoot/countdown");
    BindElement(countdownText, "uiRoot/countdown/countdownText");
    BindElement(closeBtn, "uiRoot/closeBtn");
    BindElement(card, "uiRoot/card");
    BindElement(title, "uiRoot/card/title");
    BindElements(letters, "uiRoot/card/tiles", TILE_COUNT);
    BindElement(caption, "uiRoot/card/caption");
    BindElement(footer, "uiRoot/footer");
}

void HouseAdView::OnInit() {
    mTaps += OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(closeBtn).Subscribe(
        [this](const Engine::Unit&) { mCloseTapped.OnNext({}); });
    mTaps += card->OnClick().Subscribe([this](const Engine::Unit&) { mCardTapped.OnNext({}); });
}

void HouseAdView::OnBackPressed() {
    // An ad cannot be skipped before its reward; after it, back closes it.
    if (mRewardEarned) mCloseTapped.OnNext({});
}

void HouseAdView::ShowCreative(const std::string& titleText, const std::string& word, const std::string& captionText) {
    title->SetText(titleText);
    caption->SetText(captionText);
    // Every tile is written, so a shorter word leaves no old letters: "DAY" gives D, A, Y and two
    // blanks. Letters past the last tile are dropped.
    for (size_t i = 0; i < letters.size(); ++i) letters[i]->SetText(i < word.size() ? std::string(1, word[i]) : "");
}

void HouseAdView::ShowSecondsLeft(int seconds) {
    // Locks the back key again, so a reused window starts its next countdown unskippable.
    mRewardEarned = false;
    countdown->SetActive(true);
    countdownText->SetText(std::to_string(seconds));
    closeBtn->GetGameObject()->SetActive(false);
    footer->SetText("Reward in " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"));
}

void HouseAdView::ShowRewardEarned() {
    mRewardEarned = true;
    countdown->SetActive(false);
    closeBtn->GetGameObject()->SetActive(true);
    footer->SetText("Reward earned! Close the ad to go on.");
}

}  // namespace Orvane::UI
