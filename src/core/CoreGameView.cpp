/*
 * Runs the main game window: four boards of guess rows, the keyboard, the top bars, tips and
 * answer bubbles. The constructor binds template elements to fields, OnInit passes the rows and
 * keys to GameManager, and OnRefresh then brings the visible state in line with the current game
 * type, mode, event and player. The window keeps little game state of its own and reads it from
 * the shared managers at each refresh. Bubbles follow one pattern: set text and colour, drop the
 * alpha to 0, kill running tweens, then fade. Theme changes come in through SkinUpdate, which
 * repaints without touching the layout.
 */
#include "core/CoreGameView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ConstDefine.h"
#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/GameTypes.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "app/TimeTool.h"
#include "content/OrvaneAPIExtension.h"
#include "core/CoreGameViewMediator.h"
#include "core/ExitView.h"
#include "core/GameManager.h"
#include "core/SaveTroubleNotice.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/Theme.h"
#include "core/ThemePaint.h"
#include "engine/Button.h"
#include "engine/Display.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "events/EventActivityManager.h"
#include "engine/TweenManager.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "ui/CustomParam.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace Orvane::UI {

namespace {

using Brickfold::Scripts::ConstDefine;
using Brickfold::Scripts::NotiName;
using OrvaneGame::GameManager;
using OrvaneGame::GameMode;
using OrvaneGame::GameState;
using OrvaneGame::GameType;
using OrvaneGame::WordPos;

// Waits of the skip sequence after revealing each board's answer.
constexpr float SKIP_REVEAL_WAITS[] = {0.6f, 0.6f, 0.6f, 2.0f};
// Pause between clearing the rows and starting the next game in the skip sequence.
constexpr float SKIP_AFTER_RESET_WAIT = 0.5f;

// Fitting the board area: the boards stop short of the markers and the
// vertical line of the lines' meeting point.
constexpr float BOARD_FIT_MARGIN = 20;
constexpr float VERT_GAP_LINE_WIDTH = 6;
// Taken off the combined height of two stacked boards, so the vertical line ends a little short of
// them.
constexpr float VERT_GAP_LINE_SHORTFALL = 15;

// The boards' object names, in board order.
constexpr const char* BOARD_NAMES[] = {"leftTop", "rightTop", "leftBottom", "rightBottom"};

// Both overloads accept null, so the refresh code can switch elements without testing whether the
// template supplied them.
void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr && component->GetGameObject() != nullptr) component->GetGameObject()->SetActive(active);
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Null gives null, which lets callers pass the result on to ThemePaint directly; a component that
// is not null must already sit on an object.
Engine::Image* ImageOf(Engine::Component* component) {
    return component != nullptr ? component->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
}

// The colour with its alpha replaced.
Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Height of an element in the root space of the window manager's canvas.
float CanvasY(const Engine::RectTransform& rect) {
    // Elements under different parents have anchored positions that cannot be compared, so heights
    // go through world space into one common space first.
    const Engine::Vec2 world = rect.GetWorldPosition();
    return UIBase::WorldPosToUIPos({world.x, world.y, 0}).y;
}

Brickfold::Scripts::Proxies::UserProxy* Player() { return Brickfold::Scripts::GetUserProxy(); }

}  // namespace

// ---- creation ----------------------------------------------------------------

CoreGameView::CoreGameView() {
    uiType = UIType::GameUI;
    BindElement(vertGapLine, "textZone/vertGapLine");
    BindElement(horGapLine, "textZone/horGapLine");
    BindElement(topBound, "topBound");
    BindElement(bottomBound, "keyboardBg/bottomBound");
    BindElement(textZone, "textZone");
    // These three tables and BOARD_NAMES share one order: left top, right top, left bottom, right
    // bottom. The loop below uses a single index for all of them, so a change of order in one has
    // to be made in the others too.
    const std::pair<Engine::RectTransform**, std::vector<Line*>*> boards[] = {
        {&leftTop, &leftTopLines}, {&rightTop, &rightTopLines}, {&leftBottom, &leftBottomLines},
        {&rightBottom, &rightBottomLines}};
    Engine::Image** answers[] = {&leftTopAnswer, &rightTopAnswer, &leftBottomAnswer, &rightBottomAnswer};
    Engine::Text** answerTexts[] = {&leftTopText, &rightTopText, &leftBottomText, &rightBottomText};
    for (size_t i = 0; i < OrvaneGame::BOARD_ORDER.size(); ++i) {
        const std::string board = std::string("textZone/") + BOARD_NAMES[i];
        BindElement(*boards[i].first, board);
        // The rows are bound from the board's own path, with MAX_GUESS_COUNT as the number wanted;
        // the answer label is a sibling of the board, named with the suffix "Answer", and its text
        // lies inside that label.
        BindElements(*boards[i].second, board, ConstDefine::MAX_GUESS_COUNT);
        BindElement(*answers[i], board + "Answer");
        BindElement(*answerTexts[i], board + "Answer/" + BOARD_NAMES[i] + "Text");
    }
    BindElement(keyboardBg, "keyboardBg");
    BindElement(keyboardController, "keyboardBg/keyboardController");
    BindElement(tipsBg, "tipsBg");
    BindElement(tipsText, "tipsBg/tipsText");
    BindElement(theme, "theme");
    BindElement(skip, "skip");
    BindElement(normalNode, "normalNode");
    BindElement(setting, "normalNode/setting");
    BindElement(settting_Img, "normalNode/setting/settting_Img");
    BindElement(settingRedTip1, "normalNode/setting/settingRedTip1");
    BindElement(statistics, "normalNode/statistics");
    BindElement(statistics_Img, "normalNode/statistics/statistics_Img");
    BindElement(eventNode, "eventNode");
    BindElement(eventSetting, "eventNode/eventSetting");
    BindElement(settingRedTip2, "eventNode/eventSetting/settingRedTip2");
    BindElement(backLevelBtn, "eventNode/backLevelBtn");
    BindElement(eventInfo, "eventNode/eventInfo");
    BindElement(dailyBtn, "dailyBtn");
    BindElement(dailyBtn_Img, "dailyBtn/dailyBtn_Img");
    BindElement(dailyBtnText, "dailyBtn/dailyBtnText");
    BindElement(dailyRedPoint_Img, "dailyBtn/dailyRedPoint_Img");
    BindElement(practiceBtn, "practiceBtn");
    BindElement(practiceBtn_Img, "practiceBtn/practiceBtn_Img");
    BindElement(practiceBtnText, "practiceBtn/practiceBtnText");
    BindElement(eventEntry, "eventEntry");
    BindElement(eventRedTip, "eventEntry/eventRedTip");
}

void CoreGameView::OnInit() {
    // The keyboard is raised here, once at creation, because the change is an addition: running it
    // at each refresh would push the keyboard higher every time.
    AdaptToTallScreen();
    if (bgMask != nullptr) bgMask->SetColor(Theme::Color(ColorRole::ScreenBackgroundAtCreation));
    HandOverKeyboardAndRows();
}

bool CoreGameView::IsTallScreen() {
    const CustomParam* param = CustomParam::Instance();
    // Without a CustomParam instance the screen counts as not tall, and the template's own layout
    // stays in place.
    return param != nullptr && param->screenRatio > TALL_SCREEN_RATIO;
}

void CoreGameView::AdaptToTallScreen() {
    if (!IsTallScreen() || keyboardBg == nullptr) return;
    keyboardBg->GetGameObject()->Rect().anchoredPosition.y += TALL_SCREEN_KEYBOARD_RISE;
}

// Passes the bound rows and keys to GameManager as raw pointers, so the manager's lists refer to
// objects of this window and have to be filled again when another instance of it is built.
void CoreGameView::HandOverKeyboardAndRows() {
    GameManager& game = GameManager::Instance();
    game.keyboardController = keyboardController;
    game.BuildAllLineRef(leftTopLines, rightTopLines, leftBottomLines, rightBottomLines);
    // Both key collections are emptied before the null test, so a window without a keyboard leaves
    // no keys of an earlier one behind.
    game.allKeys.clear();
    game.allLetterKeys.clear();
    if (keyboardController == nullptr) return;
    game.allKeys = keyboardController->CollectKeys();
    // The letter map takes keys whose character string has exactly one char; any key with a longer
    // or empty string stays reachable through allKeys alone.
    for (KeyboardKey* key : game.allKeys)
        if (key->GetKeyCharacter().size() == 1) game.allLetterKeys[key->GetKeyCharacter()] = key;
}

// ---- per frame and back key --------------------------------------------------

void CoreGameView::Update(float deltaSeconds) {
    // Game time grows by the frame's length while the state is Running and stands still in other
    // states. The check for save trouble runs in every state.
    UIWindowBase::Update(deltaSeconds);
    GameManager& game = GameManager::Instance();
    if (game.GetGameState() == GameState::Running) game.SetGameTime(game.GetGameTime() + deltaSeconds);
    OrvaneGame::SaveTroubleNotice::Instance().Check();
}

void CoreGameView::OnBackPressed() {
    UIManager* manager = UIManager::Instance();
    // The exit dialog opens while fewer than two windows are counted as open; with two or more,
    // the back key does nothing in this method.
    if (manager != nullptr && manager->GetOpenedUINum() < 2) manager->OpenUIWindow<ExitView>();
}

// ---- refresh -----------------------------------------------------------------

void CoreGameView::OnRefresh(const UIObjects& /*args*/) {
    // The boards are resized first, since the answer labels are placed from the boards' final
    // positions and sizes.
    if (IsTallScreen()) FitBoardArea();
    // Cancelling the earlier timer keeps two refreshes within one frame from queuing the label
    // placement twice. The placement waits for the next frame and is tied to this window's object.
    mAnswerPlaceTimer.Cancel();
    mAnswerPlaceTimer = Engine::Scheduler::Main().NextFrame([this] { PlaceAnswerLabels(); }, GetGameObject());
    RefreshEventElements();
    RefreshRedTips();
    RefreshThemeToggle();
    RefreshModeBtn();
    RefreshSkipBtn();
    if (keyboardController != nullptr) keyboardController->RefreshEnterAndDeleteBtn();
    SendNotification(NotiName::PLAY_GAME_BG_MUSIC);
    SetActive(tipsText, false);
}

// Switches between the normal and event top bars, then decides whether the event entry takes the
// theme toggle's place, and last offers the event dialogs. The entry starts hidden and the toggle
// visible, so these defaults hold when the event conditions below fail.
void CoreGameView::RefreshEventElements() {
    const bool eventGame = GameManager::Instance().GetGameType() == GameType::Event;
    SetActive(eventEntry, false);
    SetActive(eventInfo, eventGame);
    SetActive(normalNode, !eventGame);
    SetActive(eventNode, eventGame);
    // The mode buttons belong to normal games: an event game's top bar is
    // the way back to the map, its settings and its caption.
    SetActive(dailyBtn, !eventGame);
    SetActive(practiceBtn, !eventGame);
    SetActive(theme, true);

    OrvaneGame::EventActivityManager& events = OrvaneGame::EventActivityManager::Instance();
    // Runs when there is no current event or events are still locked. HasCurEvent is asked again
    // below because this call may have changed the answer.
    if (!events.HasCurEvent() || !OrvaneGame::EventActivityManager::IsEventUnlocked()) events.CheckCurEventParam();
    const auto* player = Player();
    // More than 2 means the third win is the first to qualify. A normal game then shows the entry
    // and hides the theme toggle; an event game does the reverse.
    if (events.HasCurEvent() && player != nullptr && player->GetEventOpenWinCount() > 2) {
        SetActive(eventEntry, !eventGame);
        ShowEventEntryIcon(events.GetEventEntryIcon());
        SetActive(theme, eventGame);
        if (eventInfo != nullptr) eventInfo->SetText(events.GetEventInfo());
    }
    UIManager* manager = UIManager::Instance();
    const bool endDialogOpen = manager != nullptr && manager->GetUI(WindowKeys::EVENT_END_VIEW) != nullptr;
    // The order of the tests matters: the end dialog is offered first, and the start dialog
    // follows only if that call answered false and no end dialog was open beforehand. The open
    // state is read before the call, so a dialog opened by it does not affect the flag.
    if (!events.PopEventEndView() && !endDialogOpen) events.PopEventStartView();
}

// The running event's own entry picture for the theme, when there is one;
// otherwise the yellow "Event" button of the template.
void CoreGameView::ShowEventEntryIcon(Engine::SpritePtr icon) {
    // Returning on a null icon keeps the template's look, label included; the label is hidden only
    // once a picture is supplied.
    if (eventEntry == nullptr || icon == nullptr) return;
    Engine::GameObject* entry = eventEntry->GetGameObject();
    if (auto* image = entry->GetComponent<Engine::Image>()) {
        image->SetSprite(std::move(icon));
        // Simple type with the aspect kept draws the picture undistorted, and white stops the
        // template's tint from colouring it.
        image->type = Engine::Image::Type::Simple;
        image->preserveAspect = true;
        image->color = Engine::Color::White();
    }
    if (Engine::GameObject* label = entry->Find("label")) label->SetActive(false);
}

void CoreGameView::RefreshRedTips() {
    const auto* player = Player();
    // Without a player the setting marks stay off, whereas the event mark goes on, because the
    // missing time is read as 0.
    SetSettingRedTips(player != nullptr && player->GetHasNewAward());
    const int64_t lastOpen = player != nullptr ? player->GetLastOpenLevelViewTime() : 0;
    // A time of 0 or less stands for a level view not opened yet and shows the mark at once;
    // otherwise SpanADay decides from the last opening and the current time.
    SetEventRedTip(lastOpen <= 0 || TimeTool::SpanADay(lastOpen, TimeTool::GetCurTimeStamp()));
}

void CoreGameView::SetSettingRedTips(bool show) {
    SetActive(settingRedTip1, show);
    SetActive(settingRedTip2, show);
}

void CoreGameView::SetEventRedTip(bool show) { SetActive(eventRedTip, show); }

void CoreGameView::RefreshThemeToggle() {
    if (theme != nullptr) theme->SetIsOn(Theme::IsDark());
}

void CoreGameView::RefreshModeBtn() {
    // One flag drives both buttons, the second inverted, so exactly one is painted as selected.
    // Any mode other than Daily selects the practice button.
    const bool daily = GameManager::Instance().GetGameMode() == GameMode::Daily;
    PaintModeButton(dailyBtn_Img, dailyBtnText, daily);
    PaintModeButton(practiceBtn_Img, practiceBtnText, !daily);
    SetActive(dailyRedPoint_Img, !OrvaneGame::SaveManager::Instance().HasPlayedTodayDailyGame());
}

// Image and text take their roles from the same flag, which keeps the caption's colour matched to
// its background.
void CoreGameView::PaintModeButton(Engine::Image* image, Engine::Text* text, bool selected) {
    ThemePaint::Color(image, selected ? ColorRole::ModeButtonSelected : ColorRole::ModeButtonOther);
    ThemePaint::Color(text, selected ? ColorRole::ModeButtonSelectedText : ColorRole::ModeButtonOtherText);
}

void CoreGameView::RefreshSkipBtn() {
    const GameManager& game = GameManager::Instance();
    // Skipping is offered in practice mode outside event games. The type is tested as well because
    // the mode alone does not tell an event game apart.
    SetActive(skip, game.GetGameType() != GameType::Event && game.GetGameMode() == GameMode::Practice);
}

// ---- layout on tall screens --------------------------------------------------

void CoreGameView::FitBoardArea() {
    // Centres the text zone between the two markers and sizes the boards to fill the space. With
    // the top at 800, the bottom at -400 and the zone at 0, the distances are 800 and 400 and the
    // zone moves up by 200. A second run then finds equal distances and moves nothing, so repeated
    // refreshes do not drift.
    if (topBound == nullptr || bottomBound == nullptr || textZone == nullptr) return;
    const float top = CanvasY(*topBound);
    const float bottom = CanvasY(*bottomBound);
    const float middle = CanvasY(*textZone);
    LogManager::Log("topBoundY:", top, " bottomBoundY:", bottom, " textZoneY:", middle);
    const float topDistance = std::fabs(top - middle);
    const float bottomDistance = std::fabs(bottom - middle);
    LogManager::Log("topDistance:", topDistance, " bottomDistance:", bottomDistance,
                    " Dis: ", (topDistance - bottomDistance) * 0.5f);
    textZone->anchoredPosition = {0, textZone->anchoredPosition.y + (topDistance - bottomDistance) * 0.5f};

    // The zone's height is read again because the line above has just moved it. In the example the
    // distance is now 600, which leaves 580 for a board after the margin.
    const float boardHeight = std::fabs(top - CanvasY(*textZone)) - BOARD_FIT_MARGIN;
    LogManager::Log("middleDis:", boardHeight);
    // Boards keep their width and stay against the middle lines, the top
    // pair above and the bottom pair below, with half the margin to spare.
    const float offset = (boardHeight + BOARD_FIT_MARGIN) * 0.5f;
    // With a board height of 580 the offset is 300, so a board pivoted at its centre reaches from
    // 10 to 590 on its side of the middle line: 10 units free at either end. The sign mirrors this
    // for the bottom pair.
    for (auto [board, sign] : {std::pair{leftTop, 1.0f}, std::pair{rightTop, 1.0f}, std::pair{leftBottom, -1.0f},
                               std::pair{rightBottom, -1.0f}}) {
        if (board == nullptr) continue;
        board->sizeDelta.y = boardHeight;
        board->anchoredPosition.y = sign * offset;
    }
    if (vertGapLine != nullptr)
        vertGapLine->GetGameObject()->Rect().sizeDelta = {VERT_GAP_LINE_WIDTH,
                                                          2 * boardHeight - VERT_GAP_LINE_SHORTFALL};
}

// Puts the answer labels at the outer corners of the boards, working from centre positions and
// half sizes. A board at (-250, 300) sized 480 by 580 gives left -490 and upper 590.
void CoreGameView::PlaceAnswerLabels() {
    // The right bottom board is not tested, as nothing below reads it.
    if (leftTop == nullptr || rightTop == nullptr || leftBottom == nullptr) return;
    const Engine::Vec2 lt = leftTop->anchoredPosition, ltSize = leftTop->GetSize();
    const Engine::Vec2 rt = rightTop->anchoredPosition, rtSize = rightTop->GetSize();
    const Engine::Vec2 lb = leftBottom->anchoredPosition, lbSize = leftBottom->GetSize();
    const float left = lt.x - ltSize.x / 2;
    const float upper = lt.y + ltSize.y / 2;
    const float lower = lb.y - lbSize.y / 2;
    auto place = [](Engine::Image* label, Engine::Vec2 position) {
        if (label != nullptr) label->GetGameObject()->Rect().anchoredPosition = position;
    };
    // The two left labels share the left edge, the two upper labels the top edge and the two lower
    // labels the bottom edge, which keeps them aligned even if the boards differ slightly.
    place(leftTopAnswer, {left, upper});
    place(leftBottomAnswer, {left, lower});
    place(rightTopAnswer, {rt.x + rtSize.x / 2, upper});
    // This label keeps the horizontal position it already has and takes just the shared lower
    // edge.
    if (rightBottomAnswer != nullptr)
        place(rightBottomAnswer, {rightBottomAnswer->GetGameObject()->Rect().anchoredPosition.x, lower});
}

// ---- tips and answers --------------------------------------------------------

void CoreGameView::ShowTips(const std::string& text) {
    // Shows a tip in three steps: place and paint the bubble, fade it in, and after
    // TIPS_SHOW_SECONDS fade it out. Bubble and text are both required, otherwise the call has no
    // effect.
    if (tipsBg == nullptr || tipsText == nullptr) return;
    PlaceTipsAboveTypedRows();
    tipsText->SetText(text);
    // OnRefresh and the end of the fade-out both switch the text off, so it has to be switched on
    // for each tip.
    SetActive(tipsText, true);
    ThemePaint::SpriteOrColor(tipsBg, SpriteRole::Bubble, ColorRole::TipBubble, ColorRole::TipBubbleWithoutSprite);
    tipsText->SetColor(Theme::Color(ColorRole::TipText));
    // The alphas go to 0 after the painting, since setting a colour also sets its alpha and would
    // undo an earlier zero.
    tipsBg->SetAlpha(0);
    tipsText->SetAlpha(0);
    Engine::GameObject* bubble = tipsBg->GetGameObject();
    // A fade left over from the previous tip would otherwise work on the same alphas as the new
    // one.
    Engine::TweenManager::Main().KillTweensOf(bubble);
    OrvaneAPIExtension::FadeToChildren(bubble, 1, TIPS_FADE_IN, Engine::Ease::Linear);
    Delay(TIPS_SHOW_SECONDS, [this, bubble] {
        // Ends whatever fade is still running on the bubble, so that the fade-out alone drives the
        // alpha.
        Engine::TweenManager::Main().KillTweensOf(bubble);
        // Once faded out the text is hidden as well, so a finished tip is
        // no longer part of the screen.
        OrvaneAPIExtension::FadeToChildren(bubble, 0, TIPS_FADE_OUT, Engine::Ease::Linear,
                                           [this] { SetActive(tipsText, false); });
    });
}

// The bubble's lower edge just above the highest row being typed in, so
// that it hides none of the typed letters; without such a row it stays
// where it is.
void CoreGameView::PlaceTipsAboveTypedRows() {
    // Finds the highest top edge among the current rows of unsolved boards, then moves the bubble
    // up or down in world space; its horizontal position is kept.
    const OrvaneGame::GameManager& game = OrvaneGame::GameManager::Instance();
    bool found = false;
    float rowTop = 0;
    for (WordPos wordPos : OrvaneGame::BOARD_ORDER) {
        if (game.GetWordResult(wordPos) == OrvaneGame::GameManager::RESULT_SOLVED) continue;
        const Line* row = game.GetCurLine(wordPos);
        if (row == nullptr || row->GetGameObject() == nullptr) continue;
        // The extremes of all four corners are taken, so the result does not depend on the order
        // in which the corners arrive.
        Engine::Vec2 corners[4];
        row->GetGameObject()->Rect().GetWorldCorners(corners);
        const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        // The found flag decides the first comparison instead of the starting value 0, because
        // world heights can be negative and a row at -50 must still count.
        if (!found || top > rowTop) rowTop = top;
        found = true;
    }
    if (!found) return;
    Engine::RectTransform& bubble = tipsBg->GetGameObject()->Rect();
    Engine::Vec2 corners[4];
    bubble.GetWorldCorners(corners);
    const float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const Engine::Vec2 position = bubble.GetWorldPosition();
    const float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // The gap is in layout units; the world may be scaled.
    const float unit = bubble.GetSize().y > 0 ? (top - bottom) / bubble.GetSize().y : 1;
    // Moves the position by the distance between the bubble's lower edge and its target, which
    // works for any pivot. With the row top at 100, the position at 50, the lower edge at 30 and a
    // scaled gap of 10, the new position is 130 and the edge lands on 110.
    bubble.SetWorldPosition({position.x, position.y + rowTop + TIPS_GAP_ABOVE_ROW * unit - bottom});
}

// Fades in one board's answer bubble with that board's word. Calling it again for the same board
// starts the fade over from invisible.
void CoreGameView::ShowAnswer(WordPos wordPos) {
    // Board positions count from 1 and the lists from 0. A position of 0 wraps round to a huge
    // index here, but IsBoard is tested before the index is used, so the lists are read for real
    // boards alone.
    const size_t index = static_cast<size_t>(wordPos) - 1;
    const std::vector<Engine::Image*> labels = AnswerLabels();
    const std::vector<Engine::Text*> texts = AnswerTexts();
    if (!OrvaneGame::IsBoard(wordPos) || labels[index] == nullptr) return;
    Engine::Image* label = labels[index];
    ThemePaint::SpriteOrColor(label, SpriteRole::Bubble, ColorRole::AnswerBubble,
                              ColorRole::AnswerBubbleWithoutSprite);
    label->SetAlpha(0);
    if (Engine::Text* text = texts[index]) {
        text->SetText(GameManager::Instance().GetWord(wordPos));
        // The text starts at alpha 0 like its bubble, so the two appear together when the group
        // fade runs.
        text->SetColor(WithAlpha(Theme::Color(ColorRole::AnswerText), 0));
    }
    Engine::TweenManager::Main().KillTweensOf(label->GetGameObject());
    OrvaneAPIExtension::FadeToChildren(label->GetGameObject(), 1, ANSWER_FADE_IN, Engine::Ease::Linear);
}

// Fades all the labels, including any that were not shown; each loses its running tweens first, so
// an unfinished fade-in cannot work against the fade-out.
void CoreGameView::FadeOutAnswers() {
    for (Engine::Image* label : AnswerLabels()) {
        if (label == nullptr) continue;
        Engine::TweenManager::Main().KillTweensOf(label->GetGameObject());
        OrvaneAPIExtension::FadeToChildren(label->GetGameObject(), 0, ANSWER_FADE_OUT, Engine::Ease::Linear);
    }
}

void CoreGameView::ResetAllRows() {
    for (const std::vector<Line*>* lines : {&leftTopLines, &rightTopLines, &leftBottomLines, &rightBottomLines})
        for (Line* line : *lines) line->Reset();
}

// Plays the skip as one timed sequence: the answers appear at 0, 0.6, 1.2 and 1.8 seconds, the
// rows clear at 3.8 and the new game starts at 4.3. The last step releases a touch lock that this
// method does not take, so the caller must have locked touch beforehand.
void CoreGameView::PlaySkipWords() {
    Engine::Sequence sequence = Engine::Sequence::Create(GetGameObject());
    for (size_t i = 0; i < OrvaneGame::BOARD_ORDER.size(); ++i) {
        const WordPos board = OrvaneGame::BOARD_ORDER[i];
        // The board is captured by value because the callback runs long after the loop variable
        // has gone.
        sequence.AppendCallback([this, board] { ShowAnswer(board); });
        // Indexed in step with BOARD_ORDER, so the table needs one wait per board. The longer last
        // wait leaves time to read the full set.
        sequence.AppendInterval(SKIP_REVEAL_WAITS[i]);
    }
    // The labels fade out while the rows beneath are cleared at once, and the interval after this
    // gives the fade time before the next game begins.
    sequence.AppendCallback([this] {
        FadeOutAnswers();
        ResetAllRows();
    });
    sequence.AppendInterval(SKIP_AFTER_RESET_WAIT);
    sequence.AppendCallback([] {
        // A skipped game changes no statistics: it is simply dropped.
        OrvaneGame::SaveManager::Instance().ClearSave();
        // Unlocked before the new game: its key refresh resets the lock
        // count, and an unlock after that would take the count below zero.
        if (UIManager* manager = UIManager::Instance()) manager->UnlockTouch();
        EventManager::Send(Brickfold::Scripts::GameEvents::StartNewGame{});
    });
}

// ---- theme -------------------------------------------------------------------

void CoreGameView::SkinUpdate() {
    ApplyThemeColors();
    RefreshModeBtn();
    ReskinKeysAndRows();
    ApplyThemeIcons();
}

void CoreGameView::ApplyThemeColors() {
    ThemePaint::Color(bgMask, ColorRole::ScreenBackground);
    // The bars beside the game on a wide window match the screen's background.
    Engine::Display::SetBackgroundColor(Theme::Color(ColorRole::ScreenBackground));
    ThemePaint::Color(vertGapLine, ColorRole::GapLine);
    ThemePaint::Color(horGapLine, ColorRole::GapLine);
    ThemePaint::Color(keyboardBg, ColorRole::KeyboardPanel);
    ThemePaint::Color(ImageOf(backLevelBtn), ColorRole::BackToMapButton);
    ThemePaint::Color(eventInfo, ColorRole::EventCaption);
}

// The setting icon is applied twice, once for the normal bar and once for the event bar, so that
// switching bars does not reveal an icon of the old theme.
void CoreGameView::ApplyThemeIcons() {
    ThemePaint::Sprite(settting_Img, SpriteRole::SettingIcon);
    ThemePaint::Sprite(ImageOf(eventSetting), SpriteRole::SettingIcon);
    ThemePaint::Sprite(statistics_Img, SpriteRole::StatisticsIcon);
    ThemePaint::Sprite(ImageOf(skip), SpriteRole::SkipIcon);
}

void CoreGameView::ReskinKeysAndRows() {
    if (keyboardController != nullptr) {
        // The keys are collected afresh from the controller, so this works on the window's own
        // keys and not on the list held by GameManager.
        for (KeyboardKey* key : keyboardController->CollectKeys()) {
            // The key's shape follows the theme; its colour is the key's own.
            ThemePaint::Sprite(ImageOf(key), SpriteRole::KeyShape);
            key->UpdateSkin();
        }
    }
    for (const std::vector<Line*>* lines : {&leftTopLines, &rightTopLines, &leftBottomLines, &rightBottomLines}) {
        for (Line* line : *lines) {
            // The rows redraw their squares and spots themselves, covering all four boards and
            // unused rows too, so rows typed in later already match the theme.
            line->RefreshLetterSquares();
            line->RefreshLetterSpots();
        }
    }
}

// The order must match the board positions 1 to 4, because ShowAnswer subtracts 1 from a position
// to index this list.
std::vector<Engine::Image*> CoreGameView::AnswerLabels() const {
    return {leftTopAnswer, rightTopAnswer, leftBottomAnswer, rightBottomAnswer};
}

// Same order as AnswerLabels: ShowAnswer uses one index for both, and a swap here would put a word
// in another board's bubble.
std::vector<Engine::Text*> CoreGameView::AnswerTexts() const {
    return {leftTopText, rightTopText, leftBottomText, rightBottomText};
}

}  // namespace Orvane::UI
