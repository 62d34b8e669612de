/*
 * Fills the result window from the game GameManager still holds and runs its star animation.
 * OnInit records each star's resting place, OnOpen settles the save and the win log before it
 * shows the result, and OnCompleteEnterAnim starts the twinkle once the window is in. The recorded
 * places are what every later start and close return the stars to, so they have to be taken before
 * any tween moves a star. Closing also cancels the delayed notification prompt.
 */
#include "core/GameWinView.h"

#include "app/GameTypes.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/GameManager.h"
#include "core/GameWinViewMediator.h"
#include "core/RateUsView.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "services/RateController.h"
#include "ui/UIClassRegistry.h"
#include "ui/ReducedMotion.h"
#include "ui/UIManager.h"

namespace Orvane::UI {

namespace {

using OrvaneGame::GameManager;
using OrvaneGame::GameMode;

constexpr const char* BETTER_LUCK = "Better Luck Next Time!";
constexpr const char* PLAYING_GREAT = "You are playing great!";
constexpr const char* PRACTICE_MODE = "Practice Mode";
constexpr const char* NEXT_WORD = "Next Word";

// Texts the template did not supply stay null and are skipped, so callers need no check.
void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

GameWinView::GameWinView() {
    OfferAside();
    BindElement(title, "uiRoot/title");
    // The pointers run left top, right top, left bottom, right bottom and are paired with
    // BOARD_NAMES by index. A name there must keep that order, or a word text binds to another
    // board's image; a fifth name would read past this array.
    Engine::Text** words[] = {&leftTopText, &rightTopText, &leftBottomText, &rightBottomText};
    for (size_t i = 0; i < std::size(BOARD_NAMES); ++i)
        BindElement(*words[i], std::string("uiRoot/") + BOARD_NAMES[i] + "Image/" + BOARD_NAMES[i] + "Text");
    BindElement(share, "uiRoot/share");
    BindElement(nextWordBtnText, "uiRoot/nextWordBtn/nextWordBtnText");
    BindElement(guessInfoBg, "uiRoot/guessInfoBg");
    BindElement(guessInfo, "uiRoot/guessInfoBg/guessInfo");
    BindElement(vfx, "uiRoot/vfx");
    BindElement(biasBar, "uiRoot/biasBar");
    BindElement(titleBg, "uiRoot/titleBg");
}

void GameWinView::OnInit() {
    GameResultViewBase::OnInit();
    // Emptied first, so that a repeated OnInit does not list a star twice.
    mSparkles.clear();
    if (vfx == nullptr) return;
    for (size_t i = 0; i < vfx->GetChildCount(); ++i) {
        Engine::GameObject* star = vfx->GetChild(i);
        mSparkles.push_back({star, star->Rect().anchoredPosition, star->Rect().rotation});
    }
}

void GameWinView::OnOpen() {
    GameResultViewBase::OnOpen();
    if (share != nullptr) share->GetGameObject()->SetActive(true);
    // A daily save stays: it records that today's puzzle is finished.
    auto& log = Brickfold::Scripts::Services::GameLogManager::Instance();
    if (GameManager::Instance().GetGameMode() == GameMode::Daily) {
        log.SendWinDCLog();
    } else {
        // The finished practice game is over, so its save goes.
        OrvaneGame::SaveManager::Instance().ClearSave();
        log.SendWinLog();
    }
    ShowResult();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                     std::string(Brickfold::BrickfoldConst::Res::SND_GAME_WIN));
    AskNotificationPermissionLater();
}

void GameWinView::ShowResult() {
    const GameManager& game = GameManager::Instance();
    const int solved = game.GetCorrectWordNum();
    // StartSparkles tests whether vfx is active, so this line also decides whether the stars move
    // later: with three boards solved they are hidden and no tween starts.
    if (vfx != nullptr) vfx->SetActive(solved == 4);
    SetText(guessInfo, solved == 4 ? PLAYING_GREAT : BETTER_LUCK);
    SetText(title, TitleFor(solved));

    const std::vector<Engine::Text*> words = WordTexts();
    // Text i shows the word of BOARD_ORDER[i], so WordTexts and BOARD_ORDER must list the boards
    // in the same order.
    for (size_t i = 0; i < words.size(); ++i) SetText(words[i], game.GetWord(OrvaneGame::BOARD_ORDER[i]));
    ShowBoardResults();

    // The rating window is considered only after all four boards were solved; the rate controller
    // is not even asked otherwise.
    if (solved == 4 && Brickfold::Scripts::Services::RateController::Instance().CheckRateOpen())
        if (auto* manager = UIManager::Instance()) manager->OpenUIWindow<RateUsView>();
    SetText(nextWordBtnText, game.GetGameMode() == GameMode::Daily ? PRACTICE_MODE : NEXT_WORD);
}

void GameWinView::AskNotificationPermissionLater() {
    // Replaces a prompt still waiting from an earlier opening, so that at most one is pending.
    mPromptTimer.Cancel();
    mPromptTimer = Delay(NOTIFICATION_PROMPT_DELAY, [] {
        const auto* proxy = Brickfold::Scripts::GetUserProxy();
        // Judged when the timer fires, not when the window opens. Practice and daily wins count
        // together: one win in all is too few, while one of each makes 2 and goes on to the
        // request unless GetPopNoti is already set.
        if (proxy == nullptr || proxy->GetWinRound() + proxy->GetWinDailyGameRound() <= 1 || proxy->GetPopNoti())
            return;
        // The flag stays unset while the bridge has no notification service
        // to ask, so that a device that has one still asks later.
        Brickfold::Scripts::Services::NativeManager::Instance().RequestNotificationPermissionOnAndroid13();
    });
}

void GameWinView::OnClose() {
    GameResultViewBase::OnClose();
    // A window closed within the delay must not bring up the permission prompt afterwards.
    mPromptTimer.Cancel();
    SettleSparkles();
    if (vfx != nullptr) vfx->SetActive(false);
}

void GameWinView::OnCompleteEnterAnim() { StartSparkles(); }

float GameWinView::SparkleSeconds(size_t stars) {
    // Keeps the unsigned stars - 1 from wrapping round to a huge number. With five stars the last
    // one starts after 4 * 0.18 = 0.72 s and plays 6 * 0.5 = 3 s, which gives 3.72 s.
    if (stars == 0) return 0;
    return static_cast<float>(stars - 1) * SPARKLE_STAGGER + SPARKLE_PULSES * SPARKLE_PULSE_SECONDS;
}

void GameWinView::StartSparkles() {
    // Clears tweens left from an earlier start, so that two sets never pull at the same star.
    SettleSparkles();
    if (vfx == nullptr || !vfx->IsActiveInHierarchy() || ReducedMotion::IsOn()) return;
    // Yoyo loops of an even count end where they began.
    static_assert(SPARKLE_PULSES % 2 == 0, "the stars settle where they started");
    // All three tweens of a star last these 3 s: six pulses of 0.5 s, four sways of 0.75 s and two
    // drifts of 1.5 s. Each loop count is even, so scale, rotation and position come back
    // together; a changed count has to stay even.
    const float playSeconds = SPARKLE_PULSES * SPARKLE_PULSE_SECONDS;
    for (size_t i = 0; i < mSparkles.size(); ++i) {
        const SparkleHome& home = mSparkles[i];
        const float delay = static_cast<float>(i) * SPARKLE_STAGGER;
        // Neighbours sway opposite ways.
        const float sway = i % 2 == 0 ? SPARKLE_SWAY_DEGREES : -SPARKLE_SWAY_DEGREES;
        Engine::TweenShortcuts::Scale(home.star, SPARKLE_PULSE_SCALE, SPARKLE_PULSE_SECONDS)
            .SetDelay(delay)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(SPARKLE_PULSES, Engine::LoopType::Yoyo);
        Engine::TweenShortcuts::Rotate(home.star, home.rotation + sway, playSeconds / 4)
            .SetDelay(delay)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(4, Engine::LoopType::Yoyo);
        Engine::TweenShortcuts::MoveAnchored(home.star, home.position + Engine::Vec2{0, SPARKLE_DRIFT}, playSeconds / 2)
            .SetDelay(delay)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(2, Engine::LoopType::Yoyo);
    }
}

void GameWinView::SettleSparkles() {
    for (const SparkleHome& home : mSparkles) {
        // The tweens go first, since a running one would overwrite the values set below. Scale
        // returns to 1 rather than to a recorded value.
        Engine::TweenManager::Main().KillTweensOf(home.star);
        Engine::RectTransform& rect = home.star->Rect();
        rect.localScale = Engine::Vec3(1, 1, 1);
        rect.rotation = home.rotation;
        rect.anchoredPosition = home.position;
    }
}

void GameWinView::SkinUpdate() {
    GameResultViewBase::SkinUpdate();
    ThemePaint::Color(biasBar, ColorRole::ResultBiasBar);
    ThemePaint::Color(guessInfo, ColorRole::ResultGuessInfo);
    ThemePaint::Sprite(titleBg, SpriteRole::ResultTitleRibbon);
    ThemePaint::Sprite(guessInfoBg, SpriteRole::ResultInfoBar);
}

const char* GameWinView::TitleFor(int correctWordNum) {
    switch (correctWordNum) {
        case 4: return "Excellent";
        case 3: return "So Close!";
        case 2: return "Good!";
        // One solved board, or none.
        default: return "Not Bad!";
    }
}

std::vector<Engine::Text*> GameWinView::WordTexts() const {
    return {leftTopText, rightTopText, leftBottomText, rightBottomText};
}

}  // namespace Orvane::UI
