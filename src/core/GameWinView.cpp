#include "core/GameWinView.h"

#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "core/GameManager.h"
#include "core/GameResultPlates.h"
#include "core/ThemePaint.h"
#include "core/GameWinViewMediator.h"
#include "core/ViewElements.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIHelper.h"

namespace Orvane::UI {

namespace {

using OrvaneGame::GameManager;
using OrvaneGame::GameMode;

constexpr const char* BETTER_LUCK = "Better Luck Next Time!";
constexpr const char* PLAYING_GREAT = "You are playing great!";
constexpr const char* PRACTICE_MODE = "Practice Mode";
constexpr const char* NEXT_WORD = "Next Word";

void SetText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void GameWinView::OnInit() { BindElements(); }

void GameWinView::BindElements() {
    if (mElementsBound) return;
    mElementsBound = true;
    ResolveElements();
    ViewElements elements(GetGameObject(), UI_CLASS_NAME);
    title = elements.Find<Engine::Text>("title");
    leftTopText = elements.Find<Engine::Text>("leftTopText");
    rightTopText = elements.Find<Engine::Text>("rightTopText");
    leftBottomText = elements.Find<Engine::Text>("leftBottomText");
    rightBottomText = elements.Find<Engine::Text>("rightBottomText");
    leftTopImage = elements.Find<Engine::Image>("leftTopImage");
    rightTopImage = elements.Find<Engine::Image>("rightTopImage");
    leftBottomImage = elements.Find<Engine::Image>("leftBottomImage");
    rightBottomImage = elements.Find<Engine::Image>("rightBottomImage");
    leftTopNumText = elements.Find<Engine::Text>("leftTopNumText");
    rightTopNumText = elements.Find<Engine::Text>("rightTopNumText");
    leftBottomNumText = elements.Find<Engine::Text>("leftBottomNumText");
    rightBottomNumText = elements.Find<Engine::Text>("rightBottomNumText");
    share = elements.Find<Engine::Button>("share");
    nextWordBtn = elements.Find<Engine::Button>("nextWordBtn");
    nextWordBtnText = elements.Find<Engine::Text>("nextWordBtnText");
    guessInfo = elements.Find<Engine::Text>("guessInfo");
    vfx = elements.FindObject("vfx");
    bg = elements.Find<Engine::Image>("bg");
    biasBar = elements.Find<Engine::Image>("biasBar");
    titleBg = elements.Find<Engine::Image>("titleBg");
    guessInfoBg = elements.Find<Engine::Image>("guessInfoBg");
    allImages.clear();
    if (Engine::GameObject* self = GetGameObject()) self->GetComponentsInChildren(allImages, true);
    elements.LogMissing();
    mMissingElements = elements.GetMissing();
}

void GameWinView::OnOpen() {
    UIWindowBase::OnOpen();
    if (share != nullptr) share->GetGameObject()->SetActive(true);
    // A daily save stays: it records that today's puzzle is finished.
    if (GameManager::Instance().GetGameMode() != GameMode::Daily) OrvaneGame::SaveManager::Instance().ClearSave();
    ShowResult();
    SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                     std::string(Brickfold::BrickfoldConst::Res::SND_GAME_WIN));
    AskNotificationPermissionLater();
}

void GameWinView::ShowResult() {
    const GameManager& game = GameManager::Instance();
    const int solved = game.GetCorrectWordNum();
    if (vfx != nullptr) vfx->SetActive(solved == 4);
    SetText(guessInfo, solved == 4 ? PLAYING_GREAT : BETTER_LUCK);
    SetText(title, TitleFor(solved));

    const std::vector<Engine::Text*> words = WordTexts();
    for (size_t i = 0; i < words.size(); ++i) SetText(words[i], game.GetWord(OrvaneGame::BOARD_ORDER[i]));
    GameResultPlates::Fill(Plates(), NumTexts());

    if (solved == 4) LogManager::Log("RateController is not built yet: no rating prompt");
    SetText(nextWordBtnText, game.GetGameMode() == GameMode::Daily ? PRACTICE_MODE : NEXT_WORD);
}

void GameWinView::AskNotificationPermissionLater() {
    mPromptTimer.Cancel();
    mPromptTimer = Delay(NOTIFICATION_PROMPT_DELAY, [] {
        const auto* proxy = Brickfold::Scripts::GetUserProxy();
        if (proxy == nullptr || proxy->GetWinRound() + proxy->GetWinDailyGameRound() <= 1 || proxy->GetPopNoti())
            return;
        // Left to the platform bridge: the flag stays unset until it can ask.
        LogManager::Log("NativeManager is not built yet: no notification permission request");
    });
}

void GameWinView::OnClose() {
    mPromptTimer.Cancel();
    if (vfx != nullptr) vfx->SetActive(false);
}

void GameWinView::SkinUpdate() {
    ThemePaint::Color(bg, ColorRole::ResultCard);
    ThemePaint::Color(biasBar, ColorRole::ResultBiasBar);
    ThemePaint::Color(guessInfo, ColorRole::ResultGuessInfo);
    UIHelper::ChangeImages(allImages);
    ApplyRibbonAndInfoBarSprites();
}

void GameWinView::ApplyRibbonAndInfoBarSprites() {
    ThemePaint::Sprite(titleBg, SpriteRole::ResultTitleRibbon);
    ThemePaint::Sprite(guessInfoBg, SpriteRole::ResultInfoBar);
}

const char* GameWinView::TitleFor(int correctWordNum) {
    switch (correctWordNum) {
        case 4: return "Excellent";
        case 3: return "So Close!";
        case 2: return "Good!";
        default: return "Not Bad!";
    }
}

std::vector<Engine::Text*> GameWinView::WordTexts() const {
    return {leftTopText, rightTopText, leftBottomText, rightBottomText};
}

std::vector<Engine::Image*> GameWinView::Plates() const {
    return {leftTopImage, rightTopImage, leftBottomImage, rightBottomImage};
}

std::vector<Engine::Text*> GameWinView::NumTexts() const {
    return {leftTopNumText, rightTopNumText, leftBottomNumText, rightBottomNumText};
}

}  // namespace Orvane::UI
