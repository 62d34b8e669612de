/*
 * Runs one four-board game from start to result window. Start events, mode changes and ad rewards
 * lead either to a new draw or to a saved game being put into the Puzzle value, which is then
 * drawn on rows and keys. Each guess goes to the puzzle first and is drawn afterwards, and a
 * detected win or loss locks touch and opens its window from a timer. Mode, type and state are
 * shared by all these paths, so an entry point sets mode and type before it loads or draws a game.
 * Reset comes before boards are filled, and the game screen is opened before they are drawn.
 */
#include "core/GameManager.h"

#include "ads/GameAdsManager.h"
#include "app/ConstDefine.h"
#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/GameFacade.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "app/TimeTool.h"
#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "core/CoreGameView.h"
#include "core/GameLoseView.h"
#include "core/GameStatisticsView.h"
#include "core/GameWinView.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/WordManager.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "ui/UIManager.h"
#include "ui/WindowKeys.h"

namespace OrvaneGame {

namespace {

using Brickfold::Scripts::ConstDefine;
using Brickfold::Scripts::GameEvents;
using Brickfold::Scripts::NotiName;
using Brickfold::Scripts::Services::GameLogManager;
using Orvane::LogManager;
using Orvane::UI::Line;
using Orvane::UI::UIManager;

// May be null while no player record is registered, so the callers here test the result before
// using it.
Brickfold::Scripts::Proxies::UserProxy* Player() { return Brickfold::Scripts::GetUserProxy(); }

void SendNotification(const char* name) { Brickfold::Scripts::GameFacade::Instance().SendNotification(name); }

// Paired with UnlockTouch: a win or loss locks here, and the callback of its result timer unlocks.
// A new path that cancels such a timer has to unlock by itself.
void LockTouch() {
    if (UIManager* ui = UIManager::Instance()) ui->LockTouch();
}

void UnlockTouch() {
    if (UIManager* ui = UIManager::Instance()) ui->UnlockTouch();
}

template <typename Window>
void OpenWindow() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (Window* window = ui->OpenUIWindow<Window>()) window->Refresh();
}

// For the windows the game knows by key only.
void OpenWindow(const char* key) {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (Orvane::UI::UIWindowBase* window = ui->OpenUIWindow(key)) window->Refresh();
}

void CloseWindow(const char* key) {
    if (UIManager* ui = UIManager::Instance()) ui->CloseUIWindow(ui->GetUI(key));
}

// How the game in a mode's save ended: it did not (or there is none), it was
// won, or a board has no row left.
enum class SavedEnd { None, Win, Lose };

// The save is restored into a local Puzzle, so the question can be asked while mPuzzle still holds
// another game. None also covers a save that is invalid or cannot be restored, so it does not
// prove that there is a game to resume.
SavedEnd SavedGameEnd(GameMode mode) {
    SaveManager& saves = SaveManager::Instance();
    Puzzle saved;
    if (!saves.IsDataValid(mode) || !saved.Restore(saves.GetWordPosDataList(mode))) return SavedEnd::None;
    if (saved.IsGameWin()) return SavedEnd::Win;
    return saved.IsGameLose() ? SavedEnd::Lose : SavedEnd::None;
}

// The id of the game in a mode's save; "" for a save written before ids
// were kept.
const std::string& SavedGameId(GameMode mode) { return SaveManager::Instance().GetGameId(mode); }

// Without a player record the answer is false, which means "not known to be counted". A save with
// an empty id needs its own test, as in ResumeOrStartPractice.
bool IsSavedGameCounted(GameMode mode) {
    const auto* player = Player();
    return player != nullptr && player->IsGameCounted(SavedGameId(mode));
}

// "<new-game count>:<answers>": the count is on disk before a new game's
// first save, so no two saved games share it.
std::string NewGameId(const std::string& answers) {
    return (Player() != nullptr ? std::to_string(Player()->GetNewGameCount()) : std::string()) + ":" + answers;
}

}  // namespace

GameManager::GameManager() = default;

// Hands this object to three managers as the source they ask about the running game, so their
// answers follow mode, boards and id as these change here.
void GameManager::OnSingletonCreate() {
    SaveManager::Instance().SetRunningGameSource(this);
    GameLogManager::Instance().SetGameSource(this);
    EventActivityManager::Instance().SetRunningGameSource(this);
}

void GameManager::Init() {
    // Dropping the old subscriptions first keeps a repeated Init from handling each event twice,
    // which would start two games for one request.
    mSubscriptions.Dispose();
    mSubscriptions += Orvane::EventManager::Register<GameEvents::StartNewGame>().Subscribe(
        [this](const GameEvents::StartNewGame&) { StartNewGame(); });
    mSubscriptions += Orvane::EventManager::Register<GameEvents::StartGame>().Subscribe(
        [this](const GameEvents::StartGame&) { StartGame(); });
    mSubscriptions += Orvane::EventManager::Register<GameEvents::StartEventGame>().Subscribe(
        [this](const GameEvents::StartEventGame&) { StartEventGame(); });
    // A watched ad at the revive position grants this game's revive; the ad
    // code sits below the game and knows it only through this action.
    using Brickfold::Scripts::Ads::GameAdsManager;
    GameAdsManager::Instance().SetPositionReward(GameAdsManager::GAME_REVIVE_POS, [this] { GameRevive(); });
}

// ---- Flow ----

void GameManager::StartGame() {
    SaveManager& saves = SaveManager::Instance();
    // Before the day's end may clear the save it is in.
    const bool dailyJustCounted = CountFinishedDailySave();
    saves.CheckNeedRefreshDailyGameData();
    mGameType = GameType::Normal;
    const bool dailyOpen = saves.IsDailyDataValid() && !saves.IsErrorDailyGameTime();
    // The daily game had ended without being counted, for example when the program stopped during
    // the second before its window. It is put back on the screen, and the result window goes over
    // it. ShowRestoredResult has to come after ReloadSaveGame, which leaves the state Running and
    // typing on.
    if (dailyOpen && dailyJustCounted) {
        mGameMode = GameMode::Daily;
        ReloadSaveGame();
        ShowRestoredResult(SavedGameEnd(GameMode::Daily) == SavedEnd::Win);
    } else if (dailyOpen && !saves.HasFinishedTodayDailyGame() && SavedGameEnd(GameMode::Daily) == SavedEnd::None) {
        mGameMode = GameMode::Daily;
        ReloadSaveGame();
    } else {
        // Reached when the daily save is missing or out of date, when today's daily is finished,
        // or when its save had ended and was counted before.
        mGameMode = GameMode::Practice;
        ResumeOrStartPractice();
    }
    SendNotification(NotiName::UPDATE_MODE_BTN);
    SendNotification(NotiName::UPDATE_SKIP_BTN);
}

// Works on the save alone and leaves the running game untouched. StartGame calls it before setting
// mGameType and mGameMode, which is why Normal and Daily are passed as constants instead of being
// read from the members.
bool GameManager::CountFinishedDailySave() {
    const SavedEnd end = SavedGameEnd(GameMode::Daily);
    auto* player = Player();
    // A save from before ids were kept was counted when it ended.
    if (end == SavedEnd::None || player == nullptr || SavedGameId(GameMode::Daily).empty()) return false;
    Puzzle saved;
    // Restored a second time because SavedGameEnd keeps its puzzle to itself; the guess count of a
    // win is taken from this copy.
    saved.Restore(SaveManager::Instance().GetDailyWordPosDataList());
    const std::string id = SavedGameId(GameMode::Daily);
    const bool counted = end == SavedEnd::Win
                             ? player->RecordGameWin(GameType::Normal, GameMode::Daily, saved.GetMaxGuessCount(), id)
                             : player->RecordGameLoss(GameType::Normal, GameMode::Daily, id);
    if (counted) LogManager::Log("The saved daily game ", id, " had ended uncounted: its result is counted now");
    if (counted && end == SavedEnd::Win) GameLogManager::Instance().SendShowWinGameLog();
    return counted;
}

// Leads to one of three ends: a new game, the saved board to play on, or the saved board under its
// result window. Both callers set mGameMode beforehand, because StartNewGame and ReloadSaveGame
// work on the current mode.
void GameManager::ResumeOrStartPractice() {
    SaveManager& saves = SaveManager::Instance();
    if (!saves.IsPracticeDataValid()) {
        StartNewGame();
        return;
    }
    const SavedEnd end = SavedGameEnd(GameMode::Practice);
    // A counted game is over, whatever its save still shows; so is an ended
    // one saved before ids were kept (it was counted when it ended).
    const bool endedBeforeIds = end != SavedEnd::None && SavedGameId(GameMode::Practice).empty();
    if (IsSavedGameCounted(GameMode::Practice) || endedBeforeIds) {
        // Cleared before the new draw, so that if the word lists give too few words and
        // StartNewGame returns early, the finished game is not left behind to be resumed.
        saves.ClearPracticeSave();
        StartNewGame();
        return;
    }
    ReloadSaveGame();
    if (end == SavedEnd::None) return;
    // A practice loss is counted when the player gives up on its window.
    if (end == SavedEnd::Win) {
        LogManager::Log("The saved practice game ", mGameId, " had ended uncounted: its result is counted now");
        // Takes the guess count from mPuzzle and the id from mGameId, both of which ReloadSaveGame
        // has just filled.
        WinStatisticsSave();
    }
    ShowRestoredResult(end == SavedEnd::Win);
}

// A restored game that has ended shows the window its end would have opened.
void GameManager::ShowRestoredResult(bool win) {
    // Replaces the Running state that ResumeBoards set. With Win or Lose in place, CheckGameWin
    // and IsGameLose do not report the same end again. No timer or touch lock is involved, since
    // no last row is being turned, and a daily loss gets GameWinView just as it does in
    // OnLoseTimer.
    mGameState = win ? GameState::Win : GameState::Lose;
    mTyping = false;
    if (win || mGameMode == GameMode::Daily)
        OpenWindow<Orvane::UI::GameWinView>();
    else
        OpenWindow<Orvane::UI::GameLoseView>();
}

// Draws words for the current mode and type, which the caller must have set. The state is Init
// until words, rows and keys are ready, and only then becomes Running.
void GameManager::StartNewGame() {
    mGameState = GameState::Init;
    Reset();
    OpenWindow<Orvane::UI::CoreGameView>();

    // Read before the draw, so that if midnight passes in between, the daily puzzle is still dated
    // by the day on which its draw began.
    const int64_t drawnAt = Orvane::TimeTool::GetCurTimeStamp();
    std::vector<std::string> words;
    // Words of another length are skipped and extra ones ignored: a list of six with one
    // four-letter word still fills the four boards from the first four that fit.
    for (const std::string& word : WordManager::Instance().Get4WordList())
        if (word.size() == static_cast<size_t>(ConstDefine::WORD_LEN) && words.size() < BOARD_ORDER.size())
            words.push_back(word);
    if (words.size() < BOARD_ORDER.size()) {
        // Drawing again would give the same result: the lists are missing
        // or too small, and only new content can fix that.
        LogManager::LogError("StartNewGame: the word lists gave ", words.size(),
                             " of the four five-letter words a game needs; no game started");
        // Leaves the state at Init, the boards without words and the new-game count unraised.
        return;
    }
    // Only practice words are remembered as last guessed; daily and event draws leave that list as
    // it is.
    if (mGameType == GameType::Normal && mGameMode == GameMode::Practice && Player() != nullptr)
        Player()->SetLastGuessedWords(words);
    PlaceWords(words);

    mTyping = true;
    // Reset has already done this for the rows known at that point, but opening the game screen
    // may have handed over new ones since.
    StartFollowingFirstRows();
    if (mGameType == GameType::Normal) {
        if (mGameMode == GameMode::Daily)
            GameLogManager::Instance().SendStartDCLog();
        else
            GameLogManager::Instance().SendStartLog();
    }
    RefreshKeyboard();
    mGameState = GameState::Running;
    // Raised before the id is built, because NewGameId reads it: a count of 7 becomes 8, and the
    // id starts with "8:". PlaceWords must also have run, as the answers form the rest. An event
    // game raises the count too but keeps an empty id.
    if (auto* player = Player()) player->SetNewGameCount(player->GetNewGameCount() + 1);
    mGameId.clear();
    if (mGameType == GameType::Normal) mGameId = NewGameId(GetAnwsers());
    if (mGameMode == GameMode::Daily) mDailyPuzzleTimeStamp = drawnAt;
}

// Reads one word per board without checking the size, so the caller must pass at least four;
// StartNewGame returns early when it has fewer.
void GameManager::PlaceWords(const std::vector<std::string>& words) {
    std::string logLine = "当前词:";
    mPuzzle.PlaceWords(words);
    for (size_t i = 0; i < BOARD_ORDER.size(); ++i) logLine += (i == 0 ? "" : " ") + words[i];
    LogManager::Log(logLine);
}

// Needs each board to stand on its first row, as after a reset or a new draw. Boards whose rows
// have not been handed over are skipped, so it does nothing before the screen exists.
void GameManager::StartFollowingFirstRows() {
    for (auto& [wordPos, rows] : mLinesDict) {
        if (rows.empty() || rows.front() == nullptr) continue;
        rows.front()->SetStopUpdate(false);
        rows.front()->SetUpdateOn(true);
    }
}

// Loads the save of mGameMode. Each fallback returns right after StartNewGame, because that call
// sets its own id and daily timestamp, which the lines at the end would overwrite with those of
// the rejected save.
void GameManager::ReloadSaveGame() {
    mGameState = GameState::Init;
    Reset();
    const std::vector<WordPosData> boards = SaveManager::Instance().GetWordPosDataList(mGameMode);
    // Resuming fewer than four boards would leave a game with boards that
    // have no word.
    if (boards.size() < BOARD_ORDER.size()) {
        StartNewGame();
        return;
    }
    // A record without a word, or for no known board, cannot be restored:
    // the game starts afresh instead.
    if (!Puzzle::IsRestorable(boards)) {
        StartNewGame();
        return;
    }
    OpenWindow<Orvane::UI::CoreGameView>();
    ResumeBoards(boards);
    // A game saved before ids were kept stays without one: its result is
    // counted as it always was.
    mGameId = SavedGameId(mGameMode);
    // Taken from the save and not from the clock: the words may have been drawn in an earlier run,
    // and the present time could belong to another day.
    if (mGameMode == GameMode::Daily) mDailyPuzzleTimeStamp = SaveManager::Instance().GetDCPuzzleTimeStamp();
}

// The saved boards become the running game, on the screen and the keys.
void GameManager::ResumeBoards(const std::vector<WordPosData>& boards) {
    // The callers have already tested the boards with IsRestorable and opened the game screen, so
    // the restore can be relied on and there are rows to draw on. The state becomes Running even
    // for a game that has ended; ShowRestoredResult corrects that afterwards.
    mPuzzle.Restore(boards);
    for (WordPos wordPos : BOARD_ORDER) DrawBoard(wordPos);
    DrawKeyStates();
    RefreshKeyboard();
    mTyping = true;
    mGameState = GameState::Running;
}

void GameManager::StartEventGame() {
    // Mode None keeps every test for Daily or Practice false during an event level. OnLoseTimer
    // depends on this, since it tests for Daily before it looks at the type.
    mGameMode = GameMode::None;
    mGameType = GameType::Event;
    // Remembered as it is on entry, so GetCardIndexWhenEnterLevel still gives the old index after
    // the map has moved on.
    cardIndexWhenEnterLevel = CardMapManager::Instance().GetCurCardIndex();
    ReloadSavedOrStartNewEventGame();
}

void GameManager::ReloadSavedOrStartNewEventGame() {
    mGameState = GameState::Init;
    Reset();
    OpenWindow<Orvane::UI::CoreGameView>();
    const std::vector<WordPosData> boards = EventActivityManager::Instance().GetCurEventLevelBoards();
    // An empty list means a level without saved progress. StartNewGame then resets and opens the
    // screen once more, with the type still Event.
    if (boards.empty() || !Puzzle::IsRestorable(boards)) {
        StartNewGame();
        return;
    }
    ResumeBoards(boards);
    // Without this the id of a normal game played earlier in the session would stay attached to
    // the event level and be passed on with its result.
    mGameId.clear();
}

// Choosing the mode already in play starts nothing and only refreshes the skip button. Otherwise
// mGameMode changes first, because the loading methods called below read it.
void GameManager::ChangeGameMode(GameMode newGameMode) {
    if (mGameMode == newGameMode) {
        SendNotification(NotiName::UPDATE_SKIP_BTN);
        return;
    }
    mGameMode = newGameMode;
    SaveManager& saves = SaveManager::Instance();
    // Runs before the validity test below, so a daily save from a past day is not taken for one
    // that can still be opened.
    saves.CheckNeedRefreshDailyGameData();
    const bool daily = newGameMode == GameMode::Daily;
    bool showStatistics = false;
    if (!daily) {
        // As at a start: a counted or ended practice save is not put back
        // as a board to play on.
        ResumeOrStartPractice();
    } else if (saves.IsDataValid(newGameMode)) {
        // A finished daily game is loaded as well: its boards show beneath the statistics window,
        // and typing is turned off further down.
        ReloadSaveGame();
        mTyping = true;
        showStatistics = daily && (saves.HasFinishedTodayDailyGame() || saves.IsErrorDailyGameTime());
    } else {
        StartNewGame();
        showStatistics = daily && saves.HasPlayedTodayDailyGame();
    }
    if (showStatistics) {
        OpenStatisticsWindow();
        // Has to follow the loading above, which turns typing on. The practice branch does not
        // come here, so the value that ShowRestoredResult may have set there is kept.
        mTyping = false;
    }
    SendNotification(NotiName::UPDATE_SKIP_BTN);
}

void GameManager::OpenStatisticsWindow() { OpenWindow<Orvane::UI::GameStatisticsView>(); }

// Event levels have their own lose window, known by key, so the one to close depends on the type.
// With no board to revive, state and typing stay as they are, but the game is still saved.
void GameManager::GameRevive() {
    GameLogManager::Instance().SendReviveLog();
    if (mGameType == GameType::Event) {
        CloseWindow(Orvane::UI::WindowKeys::EVENT_GAME_LOSE_VIEW);
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->CloseUIWindow<Orvane::UI::GameLoseView>();
    }
    const std::vector<WordPos> revived = mPuzzle.Revive();
    if (!revived.empty()) {
        // Besides letting play go on, this lets IsGameLose report a later loss, as it returns
        // false for as long as the state is Lose.
        mGameState = GameState::Running;
        if (keyboardController != nullptr) keyboardController->ClearTypedString();
        mTyping = true;
    }
    // The whole board is redrawn because dropping the oldest guess moves the others up: nine
    // guesses in rows 0 to 8 become eight in rows 0 to 7, and row 8 is free to type in. The keys
    // are not touched here.
    for (WordPos wordPos : revived) DrawBoard(wordPos);
    // Until this write the save may still hold the board with no row left, which the next start
    // would treat as a lost game.
    if (mGameType == GameType::Event)
        EventActivityManager::Instance().SaveEventProgData(false);
    else
        SaveGame();
}

// Clears the puzzle, time, rows and keys, but not state, mode, type, typing or id, which the
// callers set themselves. Every row stops following before the first rows start again; in the
// other order no row would take the typing.
void GameManager::Reset() {
    mPuzzle.Reset();
    mGameTime = 0;
    for (auto& [wordPos, rows] : mLinesDict) {
        for (Line* row : rows) {
            if (row == nullptr) continue;
            row->Reset();
            row->SetUpdateOn(false);
        }
    }
    StartFollowingFirstRows();
    if (keyboardController != nullptr) keyboardController->ResetKeyboard();
}

void GameManager::BuildAllLineRef(const std::vector<Line*>& leftTop, const std::vector<Line*>& rightTop,
                                  const std::vector<Line*>& leftBottom, const std::vector<Line*>& rightBottom) {
    // Replaces all earlier rows. The manager keeps plain pointers and does not delete them, so
    // they must stay valid until the next call replaces them.
    mLinesDict.clear();
    mLinesDict[WordPos::LeftTop] = leftTop;
    mLinesDict[WordPos::RightTop] = rightTop;
    mLinesDict[WordPos::LeftBottom] = leftBottom;
    mLinesDict[WordPos::RightBottom] = rightBottom;
}

// ---- Rules ----

std::vector<int> GameManager::CompareWord(const std::string& wordToCompare, WordPos wordPos, bool checkGameWin) {
    // A board without a word cannot be solved by this guess, so its marks are returned without the
    // win check.
    if (!mPuzzle.GetBoard(wordPos).HasWord()) return mPuzzle.CompareWord(wordToCompare, wordPos);
    std::vector<int> marks = mPuzzle.CompareWord(wordToCompare, wordPos);
    if (checkGameWin) CheckGameWin();
    return marks;
}

std::vector<int> GameManager::CompareWord(const std::string& wordToCompare, const std::string& answer) const {
    return Puzzle::CompareWord(wordToCompare, answer);
}

std::vector<int> GameManager::EnterGuess(WordPos wordPos, const std::string& word) {
    // Read before the guess is entered, since the puzzle may move the board on. A wrong guess in
    // row 2 makes row 3 current, yet row 2 is the one to reveal.
    const int index = mPuzzle.GetCurLineIndex(wordPos);
    std::vector<int> marks = mPuzzle.EnterGuess(wordPos, word);
    if (mPuzzle.GetBoard(wordPos).HasWord()) CheckGameWin();
    RevealRow(wordPos, index);
    // A solving guess leaves the board on its row, so no further row starts. After a wrong ninth
    // guess the index is 9: row 8 stops following and nothing takes over.
    if (mPuzzle.GetCurLineIndex(wordPos) != index) FollowNextRow(wordPos, index);
    return marks;
}

// Both CompareWord and EnterGuess lead here. The state test lets one win be saved, counted and
// given a timer once, however often the check is repeated.
void GameManager::CheckGameWin() {
    if (IsGameWin() && mGameState != GameState::Win) OnGameWin();
}

void GameManager::OnGameWin() {
    LockTouch();
    mGameState = GameState::Win;
    mTyping = false;
    // The finished game is on disk before its result is counted: stopped in
    // between, the next start finds it finished and counts it then.
    if (mGameType == GameType::Normal) SaveGame();
    WinStatisticsSave();
    PrefetchResultArt();
    // The delay leaves the solved boards in view. Type and window are chosen when the timer fires,
    // and touch is released before the window opens. Keeping the handle in mWinTimer allows the
    // callback to be cancelled.
    mWinTimer = Engine::Scheduler::Main().After(RESULT_WINDOW_DELAY, [this] {
        UnlockTouch();
        if (mGameType == GameType::Event)
            OpenWindow(Orvane::UI::WindowKeys::EVENT_GAME_WIN_VIEW);
        else
            OpenWindow<Orvane::UI::GameWinView>();
    });
}

// The result windows draw from atlases the game screen does not use: they
// are read on the worker while the finished boards show, not when the
// window opens.
void GameManager::PrefetchResultArt() const {
    Orvane::AssetLoader::PrefetchSpriteAtlas(Brickfold::BrickfoldConst::Res::ATLAS_RESULT);
    if (mGameType == GameType::Event)
        Orvane::AssetLoader::PrefetchSpriteAtlas(Brickfold::BrickfoldConst::Res::ATLAS_EVENT_UI);
}

bool GameManager::CorrectAnswer(const std::string& wordToCompare, WordPos wordPos) const {
    return mPuzzle.CorrectAnswer(wordToCompare, wordPos);
}

void GameManager::RecordGuessCount(WordPos wordPos) { mPuzzle.RecordGuessCount(wordPos); }

void GameManager::NextLine(WordPos wordPos) {
    const int index = mPuzzle.GetCurLineIndex(wordPos);
    mPuzzle.NextLine(wordPos);
    FollowNextRow(wordPos, index);
}

// The row the board has left stops following the typing; its new current
// row, when there is one, starts.
void GameManager::FollowNextRow(WordPos wordPos, int previousIndex) {
    if (Line* previous = LineAt(wordPos, previousIndex)) previous->SetUpdateOn(false);
    if (Line* current = GetCurLine(wordPos)) current->SetUpdateOn(true);
}

bool GameManager::IsGameWin() const { return mPuzzle.IsGameWin(); }

// More than a query: the first call that finds the loss changes the state, locks touch and starts
// the timer. Callers must act on that one true result, because the next call returns false.
bool GameManager::IsGameLose() {
    if (mGameState == GameState::Lose || !mPuzzle.IsGameLose()) return false;
    mGameState = GameState::Lose;
    LockTouch();
    PrefetchResultArt();
    mLoseTimer = Engine::Scheduler::Main().After(RESULT_WINDOW_DELAY, [this] { OnLoseTimer(); });
    return true;
}

// Only a daily loss is counted here. A practice loss can still be undone by a revive, so it waits
// for GameLoseViewMediator::OnGiveUpClick.
void GameManager::OnLoseTimer() {
    if (mGameMode == GameMode::Daily) {
        GameLoseStatisticsSave();
        OpenWindow<Orvane::UI::GameWinView>();
    } else if (mGameType == GameType::Event) {
        OpenWindow(Orvane::UI::WindowKeys::EVENT_GAME_LOSE_VIEW);
    } else {
        OpenWindow<Orvane::UI::GameLoseView>();
    }
    mTyping = false;
    UnlockTouch();
}

void GameManager::RefreshKeyboard() {
    if (keyboardController != nullptr) keyboardController->RefreshAllKeysColor();
}

// Writes to the save of mGameMode, so it is meant for normal games; event levels keep their
// progress through EventActivityManager.
void GameManager::SaveGame() { SaveManager::Instance().Save(mGameMode, GetSaveGameBoards(), mGameId); }

void GameManager::SaveDailyGameTimeStamp() { SaveManager::Instance().SaveDailyGameTimeStamp(); }

void GameManager::SaveDailyGameWithTimeStamp() {
    // Stores the time of the draw, not of the guess: a puzzle drawn before midnight keeps its day
    // even if the first guess comes after it.
    SaveManager::Instance().SaveDailyGameWithTimeStamp(GetSaveGameBoards(), mDailyPuzzleTimeStamp, mGameId);
}

void GameManager::WinStatisticsSave() {
    auto* player = Player();
    if (player == nullptr) {
        LogManager::LogWarning("The win is not counted: the player record is not registered");
        return;
    }
    // The id lets the player record tell whether this game was counted already, and the win log
    // below is sent only when the record took the result.
    const bool counted = player->RecordGameWin(mGameType, mGameMode, GetMaxGuessCount(), mGameId);
    if (counted && mGameType != GameType::Event) GameLogManager::Instance().SendShowWinGameLog();
}

void GameManager::GameLoseStatisticsSave() {
    auto* player = Player();
    if (player == nullptr) {
        LogManager::LogWarning("The loss is not counted: the player record is not registered");
        return;
    }
    player->RecordGameLoss(mGameType, mGameMode, mGameId);
}

// ---- Queries ----

int GameManager::GetCurLineIndex(WordPos wordPos) const { return mPuzzle.GetCurLineIndex(wordPos); }

int GameManager::GetGuessCount(WordPos wordPos) const { return mPuzzle.GetGuessCount(wordPos); }

int GameManager::GetWordResult(WordPos wordPos) const { return mPuzzle.GetWordResult(wordPos); }

void GameManager::SetWordResult(WordPos wordPos, int result) { mPuzzle.SetWordResult(wordPos, result); }

int GameManager::GetCorrectWordNum() const { return mPuzzle.GetCorrectWordNum(); }

int GameManager::GetMaxGuessCount() const { return mPuzzle.GetMaxGuessCount(); }

// Level ids count from 0, so id 0 is reported as level 1; a result of 0 means there is no player
// record.
int GameManager::GetEventLevelNumber() const {
    return Player() != nullptr ? Player()->GetCurEventLevelId() + 1 : 0;
}

// The running event's title key; "" without one.
std::string GameManager::GetEventDisplayName() const {
    const EventParam* event = EventActivityManager::Instance().GetCurEventParam();
    return event != nullptr ? event->eventDisplayName : std::string();
}

int GameManager::GetMaxTopGuessCount() const { return mPuzzle.GetMaxTopGuessCount(); }

int GameManager::GetMaxBottomGuessCount() const { return mPuzzle.GetMaxBottomGuessCount(); }

std::string GameManager::GetAnwsers() const { return mPuzzle.GetAnwsers(); }

bool GameManager::IsInputWord() const { return mPuzzle.IsInputWord(); }

bool GameManager::IsEnterFirstWord() const { return mPuzzle.IsEnterFirstWord(); }

void GameManager::ResetLineIndex() { mPuzzle.ResetLineIndex(); }

void GameManager::ResetGuessCount() { mPuzzle.ResetGuessCount(); }

void GameManager::ResetGameResult() { mPuzzle.ResetGameResult(); }

// The one place that checks row access. An unknown board, a negative index or one past the last
// row gives null, and a stored entry can be null too, so every caller tests the result.
Line* GameManager::LineAt(WordPos wordPos, int index) const {
    const auto rows = mLinesDict.find(wordPos);
    if (rows == mLinesDict.end() || index < 0 || index >= static_cast<int>(rows->second.size())) return nullptr;
    return rows->second[index];
}

Line* GameManager::GetCurLine(WordPos wordPos) const { return LineAt(wordPos, GetCurLineIndex(wordPos)); }

std::string GameManager::GetWord(WordPos wordPos) const { return mPuzzle.GetWord(wordPos); }

std::vector<WordPosData> GameManager::GetSaveGameBoards() const { return mPuzzle.GetSaveBoards(); }

// ---- Drawing the game ----

void GameManager::DrawRow(WordPos wordPos, int index) {
    // Guards the puzzle's own row array; LineAt checks the screen rows separately. With no Line
    // present the keys are still raised.
    if (index < 0 || index >= PuzzleBoard::ROWS) return;
    const PuzzleBoard& board = mPuzzle.GetBoard(wordPos);
    const PuzzleBoard::Row& row = board.GetRows()[index];
    if (Line* line = LineAt(wordPos, index)) {
        if (row.IsFree())
            line->Reset();
        else
            line->ShowGuess(row.word, row.marks);
    }
    RaiseKeysOf(wordPos, row.word);
}

void GameManager::RevealRow(WordPos wordPos, int index) {
    if (index < 0 || index >= PuzzleBoard::ROWS) return;
    const PuzzleBoard& board = mPuzzle.GetBoard(wordPos);
    const PuzzleBoard::Row& row = board.GetRows()[index];
    Line* line = LineAt(wordPos, index);
    // With nothing to animate, DrawRow does the work at once, which also keeps the keys up to date
    // when the row is missing.
    if (line == nullptr || row.IsFree()) {
        DrawRow(wordPos, index);
        return;
    }
    const bool solved = board.IsSolved();
    // The returned time drives the rest of the effect: the unused rows fade and the key colours
    // appear only after the row has finished turning, so neither gives the result away early.
    const float turned = line->RevealGuess(row.word, row.marks, solved);
    if (solved) DimUnusedRows(wordPos, turned);
    // The keys know the new states at once and show them once the row has
    // turned.
    RaiseKeysOf(wordPos, row.word);
    if (keyboardController != nullptr) keyboardController->HoldKeyColours(turned);
}

// The rows below a solved board's last guess fade back; with a negative
// delay at once.
void GameManager::DimUnusedRows(WordPos wordPos, float delaySeconds) {
    const PuzzleBoard& board = mPuzzle.GetBoard(wordPos);
    // A board solved in row 3 dims rows 4 to 8; one solved in the last row has nothing to dim.
    for (int i = board.GetLineIndex() + 1; i < PuzzleBoard::ROWS; ++i)
        if (Line* line = LineAt(wordPos, i)) line->Dim(delaySeconds);
}

// The state comes from the whole board and not from this row's marks, so a letter that occurs
// twice in the word gives its key the same state both times. Letters without a registered key are
// skipped.
void GameManager::RaiseKeysOf(WordPos wordPos, const std::string& word) {
    const PuzzleBoard& board = mPuzzle.GetBoard(wordPos);
    for (char letter : word) {
        const auto key = allLetterKeys.find(std::string(1, letter));
        if (key != allLetterKeys.end() && key->second != nullptr)
            key->second->RaiseState(wordPos, board.GetLetterState(letter));
    }
}

void GameManager::DrawBoard(WordPos wordPos) {
    const auto rows = mLinesDict.find(wordPos);
    if (rows == mLinesDict.end()) return;
    const PuzzleBoard& board = mPuzzle.GetBoard(wordPos);
    for (int i = 0; i < static_cast<int>(rows->second.size()); ++i) {
        Line* line = rows->second[i];
        if (line == nullptr) continue;
        // The loop runs over the screen rows, so the index is checked against the puzzle's row
        // count before the puzzle is read.
        const bool submitted = i < PuzzleBoard::ROWS && !board.GetRows()[i].IsFree();
        if (submitted) {
            line->ShowGuess(board.GetRows()[i].word, board.GetRows()[i].marks);
        } else {
            line->Reset();
        }
        // After three wrong guesses rows 0 to 2 show their marks, row 3 follows the typing and
        // rows 4 to 8 stay blank. On a solved or used-up board no row follows.
        line->SetUpdateOn(!submitted && i == board.GetLineIndex() && !board.IsSolved());
    }
    if (board.IsSolved()) DimUnusedRows(wordPos, -1);
}

// Used when a game is resumed, after Reset has cleared the keyboard, so the raised states start
// from blank keys. Keys whose name is longer than one character have no letter state and are
// passed over.
void GameManager::DrawKeyStates() {
    if (keyboardController == nullptr) return;
    for (const auto& [letter, key] : allLetterKeys) {
        if (key == nullptr || letter.size() != 1) continue;
        for (WordPos wordPos : BOARD_ORDER)
            key->RaiseState(wordPos, mPuzzle.GetBoard(wordPos).GetLetterState(letter[0]));
    }
}

void GameManager::ResetForTests() {
    // The timers go first, so that no callback from one test opens a window or releases touch in
    // the next. Init must be called again afterwards if a test needs the start events.
    mWinTimer.Cancel();
    mLoseTimer.Cancel();
    mSubscriptions.Dispose();
    keyboardController = nullptr;
    allKeys.clear();
    allLetterKeys.clear();
    mPuzzle.Reset();
    mGameMode = GameMode::Practice;
    mTyping = true;
    mLinesDict.clear();
    mGameState = GameState::None;
    mGameTime = 0;
    mGameType = GameType::None;
    cardIndexWhenEnterLevel = -1;
    mGameId.clear();
    mDailyPuzzleTimeStamp = 0;
    // Installs the sources again as OnSingletonCreate does, in case a test has put its own in
    // their place.
    SaveManager::Instance().SetRunningGameSource(this);
    GameLogManager::Instance().SetGameSource(this);
    EventActivityManager::Instance().SetRunningGameSource(this);
}

}  // namespace OrvaneGame
