#include "core/GameManager.h"

#include <algorithm>
#include <cctype>

#include "app/ConstDefine.h"
#include "app/EventManager.h"
#include "app/GameEvents.h"
#include "app/GameFacade.h"
#include "app/LogManager.h"
#include "app/NotiName.h"
#include "core/CoreGameView.h"
#include "core/GameLoseView.h"
#include "core/GameWinView.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/WordManager.h"
#include "player/SaveManager.h"
#include "player/UserProxy.h"
#include "ui/UIManager.h"

namespace OrvaneGame {

namespace {

using Brickfold::Scripts::ConstDefine;
using Brickfold::Scripts::GameEvents;
using Brickfold::Scripts::NotiName;
using Orvane::LogManager;
using Orvane::UI::Line;
using Orvane::UI::UIManager;

Brickfold::Scripts::Proxies::UserProxy* Player() { return Brickfold::Scripts::GetUserProxy(); }

void SendNotification(const char* name) { Brickfold::Scripts::GameFacade::Instance().SendNotification(name); }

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

std::string ToUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsEnglishFiveLetters() {
    const auto* player = Player();
    const int letters = player != nullptr ? player->GetGuessLetterCount() : ConstDefine::WORD_LEN;
    const int language = player != nullptr ? player->GetSelectLanguage() : ConstDefine::LAN_EN;
    return letters == ConstDefine::WORD_LEN && language == ConstDefine::LAN_EN;
}

// The letter marks of guess against answer, for the first `count` letters.
std::vector<int> MarkLetters(const std::string& guess, const std::string& answer, size_t count) {
    std::vector<int> marks(count, ConstDefine::NOT_MARKED);
    const size_t letters = std::min({count, guess.size(), answer.size()});
    for (size_t i = 0; i < letters; ++i) {
        if (answer.find(guess[i]) == std::string::npos)
            marks[i] = ConstDefine::NOT_IN_WORD_STATE;
        else if (guess[i] == answer[i])
            marks[i] = ConstDefine::IN_WORD_RIGHT_POS_STATE;
    }
    // A letter elsewhere in the word is yellow only while the word still has
    // a copy of it not taken by a green anywhere or a yellow to its left.
    for (size_t i = 0; i < letters; ++i) {
        if (marks[i] != ConstDefine::NOT_MARKED) continue;
        const char letter = guess[i];
        const auto inAnswer = std::count(answer.begin(), answer.end(), letter);
        long taken = 0;
        for (size_t j = 0; j < guess.size() && j < marks.size(); ++j)
            if (guess[j] == letter && marks[j] >= ConstDefine::IN_WORD_WRONG_POS_STATE) ++taken;
        marks[i] = inAnswer > taken ? ConstDefine::IN_WORD_WRONG_POS_STATE : ConstDefine::NOT_IN_WORD_STATE;
    }
    return marks;
}

template <typename Map>
int GetOr(const Map& map, WordPos wordPos, int fallback) {
    const auto it = map.find(wordPos);
    return it != map.end() ? it->second : fallback;
}

}  // namespace

GameManager::GameManager() {
    ResetLineIndex();
    ResetGuessCount();
    ResetGameResult();
}

void GameManager::OnSingletonCreate() { SaveManager::Instance().SetRunningGameSource(this); }

void GameManager::Init() {
    mSubscriptions.Dispose();
    mSubscriptions += Orvane::EventManager::Register<GameEvents::StartNewGame>().Subscribe(
        [this](const GameEvents::StartNewGame&) { StartNewGame(); });
    mSubscriptions += Orvane::EventManager::Register<GameEvents::StartGame>().Subscribe(
        [this](const GameEvents::StartGame&) { StartGame(); });
    mSubscriptions += Orvane::EventManager::Register<GameEvents::StartEventGame>().Subscribe(
        [this](const GameEvents::StartEventGame&) { StartEventGame(); });
}

// ---- Flow ----

void GameManager::StartGame() {
    SaveManager& saves = SaveManager::Instance();
    saves.CheckNeedRefreshDailyGameData();
    mGameType = GameType::Normal;
    if (saves.IsDailyDataValid() && !saves.IsErrorDailyGameTime() && !saves.HasFinishedTodayDailyGame()) {
        mGameMode = GameMode::Daily;
        ReloadSaveGame();
    } else {
        mGameMode = GameMode::Practice;
        if (saves.IsPracticeDataValid())
            ReloadSaveGame();
        else
            StartNewGame();
    }
    SendNotification(NotiName::UPDATE_MODE_BTN);
    SendNotification(NotiName::UPDATE_SKIP_BTN);
}

void GameManager::StartNewGame() {
    mGameState = GameState::Init;
    Reset();
    OpenWindow<Orvane::UI::CoreGameView>();

    std::vector<std::string> words;
    for (const std::string& word : WordManager::Instance().Get4WordList())
        if (word.size() == static_cast<size_t>(ConstDefine::WORD_LEN) && words.size() < BOARD_ORDER.size())
            words.push_back(word);
    if (words.size() < BOARD_ORDER.size()) {
        // Drawing again would give the same result: the lists are missing
        // or too small, and only new content can fix that.
        LogManager::LogError("StartNewGame: the word lists gave ", words.size(),
                             " of the four five-letter words a game needs; no game started");
        return;
    }
    if (mGameType == GameType::Normal && mGameMode == GameMode::Practice && Player() != nullptr)
        Player()->SetLastGuessedWords(words);
    PlaceWords(words);

    mTyping = true;
    StartFollowingFirstRows();
    RefreshKeyboard();
    mGameState = GameState::Running;
    if (auto* player = Player()) player->SetNewGameCount(player->GetNewGameCount() + 1);
}

void GameManager::PlaceWords(const std::vector<std::string>& words) {
    std::string logLine = "当前词:";
    for (size_t i = 0; i < BOARD_ORDER.size(); ++i) {
        mRandWordDict[BOARD_ORDER[i]] = words[i];
        logLine += (i == 0 ? "" : " ") + words[i];
    }
    LogManager::Log(logLine);
}

void GameManager::StartFollowingFirstRows() {
    for (auto& [wordPos, rows] : mLinesDict) {
        if (rows.empty() || rows.front() == nullptr) continue;
        rows.front()->SetStopUpdate(false);
        rows.front()->SetUpdateOn(true);
    }
}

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
    bool screenOpen = false;
    for (const WordPosData& board : boards) {
        // A record without a word, or for no known board, cannot be
        // restored: the game starts afresh instead.
        if (board.answer.empty() || !IsBoard(board.wordPos)) {
            StartNewGame();
            return;
        }
        if (!screenOpen) {
            OpenWindow<Orvane::UI::CoreGameView>();
            screenOpen = true;
        }
        RestoreBoard(board);
    }
    RefreshKeyboard();
    mTyping = true;
    mGameState = GameState::Running;
}

void GameManager::RestoreBoard(const WordPosData& board) {
    const WordPos wordPos = board.wordPos;
    const std::vector<Line*>& rows = mLinesDict[wordPos];
    // Rows beyond the board's own cannot be shown; the index then marks the
    // board as having no row left.
    const size_t restored = rows.empty() ? board.hasGuessedWords.size()
                                         : std::min(board.hasGuessedWords.size(), rows.size());
    mRandWordDict[wordPos] = board.answer;
    mLineIndexDict[wordPos] = static_cast<int>(restored);
    mWordResultDict[wordPos] = board.result;
    mGuessCountDict[wordPos] = board.guessCount;

    const std::vector<std::string> words(board.hasGuessedWords.begin(), board.hasGuessedWords.begin() + restored);
    RestoreRows(wordPos, words, board.result == RESULT_SOLVED);
    RestoreKeyStates(wordPos, words);
}

void GameManager::RestoreRows(WordPos wordPos, const std::vector<std::string>& words, bool solved) {
    const std::vector<Line*>& rows = mLinesDict[wordPos];
    for (size_t j = 0; j < words.size() && j < rows.size(); ++j) {
        Line* row = rows[j];
        if (row == nullptr) continue;
        row->SetStopUpdate(true);
        // Written directly: the row of a solved board refuses typed text.
        row->mCurWord = words[j];
        row->SetUpdateOn(false);
        row->UpdateWordWithoutBorder();
        row->JustCheckLineWord();
    }
    if (words.size() < rows.size() && rows[words.size()] != nullptr && !solved)
        rows[words.size()]->SetUpdateOn(true);
}

void GameManager::RestoreKeyStates(WordPos wordPos, const std::vector<std::string>& words) {
    if (keyboardController == nullptr || allLetterKeys.empty()) return;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        const std::vector<int> marks = CompareWord(word, wordPos, false);
        for (size_t i = 0; i < word.size() && i < marks.size(); ++i) {
            const auto key = allLetterKeys.find(std::string(1, word[i]));
            if (key != allLetterKeys.end() && key->second != nullptr) key->second->RaiseState(wordPos, marks[i]);
        }
    }
}

void GameManager::StartEventGame() {
    LogManager::Log("StartEventGame: event levels need the event managers, which are not built yet");
}

void GameManager::ReloadSavedOrStartNewEventGame() {
    LogManager::Log("ReloadSavedOrStartNewEventGame: event levels need the event managers, which are not built yet");
}

void GameManager::ChangeGameMode(GameMode newGameMode) {
    if (mGameMode == newGameMode) {
        SendNotification(NotiName::UPDATE_SKIP_BTN);
        return;
    }
    mGameMode = newGameMode;
    SaveManager& saves = SaveManager::Instance();
    saves.CheckNeedRefreshDailyGameData();
    const bool daily = newGameMode == GameMode::Daily;
    bool showStatistics = false;
    if (saves.IsDataValid(newGameMode)) {
        ReloadSaveGame();
        mTyping = true;
        showStatistics = daily && (saves.HasFinishedTodayDailyGame() || saves.IsErrorDailyGameTime());
    } else {
        StartNewGame();
        showStatistics = daily && saves.HasPlayedTodayDailyGame();
    }
    if (showStatistics) {
        OpenStatisticsWindow();
        mTyping = false;
    }
    SendNotification(NotiName::UPDATE_SKIP_BTN);
}

void GameManager::OpenStatisticsWindow() {
    LogManager::Log("GameStatisticsView is not built yet: today's daily puzzle is finished");
}

void GameManager::GameRevive() {
    if (mGameType == GameType::Event) {
        LogManager::Log("EventGameLoseView is not built yet: nothing to close");
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->CloseUIWindow<Orvane::UI::GameLoseView>();
    }
    for (WordPos wordPos : BOARD_ORDER)
        if (GetWordResult(wordPos) != RESULT_SOLVED) ReviveBoard(wordPos);
    if (mGameType == GameType::Event)
        LogManager::Log("Event progress is not saved: the event managers are not built yet");
    else
        SaveGame();
}

void GameManager::ReviveBoard(WordPos wordPos) {
    const std::vector<Line*>& rows = mLinesDict[wordPos];
    if (rows.empty()) return;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        Line* row = rows[i];
        if (row == nullptr || rows[i + 1] == nullptr) continue;
        row->SetStopUpdate(true);
        row->mCurWord = rows[i + 1]->GetCurWord();
        row->UpdateWordWithoutBorder();
        row->JustCheckLineWord();
    }
    mGameState = GameState::Running;
    if (keyboardController != nullptr) keyboardController->ClearTypedString();
    mTyping = true;
    mLineIndexDict[wordPos] = static_cast<int>(rows.size()) - 1;
    if (Line* last = rows.back()) {
        last->SetUpdateOn(true);
        last->Reset();
    }
}

void GameManager::Reset() {
    ResetLineIndex();
    ResetGuessCount();
    ResetGameResult();
    mRandWordDict.clear();
    mGameTime = 0;
    mGuessCount = 0;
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
    mLinesDict.clear();
    mLinesDict[WordPos::LeftTop] = leftTop;
    mLinesDict[WordPos::RightTop] = rightTop;
    mLinesDict[WordPos::LeftBottom] = leftBottom;
    mLinesDict[WordPos::RightBottom] = rightBottom;
}

// ---- Rules ----

std::vector<int> GameManager::CompareWord(const std::string& wordToCompare, WordPos wordPos, bool checkGameWin) {
    const auto word = mRandWordDict.find(wordPos);
    if (word == mRandWordDict.end()) return std::vector<int>(ConstDefine::WORD_LEN, ConstDefine::NOT_MARKED);
    std::vector<int> marks = MarkLetters(wordToCompare, word->second, ConstDefine::WORD_LEN);
    if (CorrectAnswer(wordToCompare, wordPos)) SetWordResult(wordPos, RESULT_SOLVED);
    if (checkGameWin && IsGameWin() && mGameState != GameState::Win) OnGameWin();
    return marks;
}

std::vector<int> GameManager::CompareWord(const std::string& wordToCompare, const std::string& answer) const {
    return MarkLetters(wordToCompare, answer, answer.size());
}

void GameManager::OnGameWin() {
    LockTouch();
    mGameState = GameState::Win;
    mTyping = false;
    WinStatisticsSave();
    mWinTimer = Engine::Scheduler::Main().After(RESULT_WINDOW_DELAY, [this] {
        UnlockTouch();
        if (mGameType == GameType::Event)
            LogManager::Log("EventGameWinView is not built yet: the event level is won");
        else
            OpenWindow<Orvane::UI::GameWinView>();
    });
}

bool GameManager::CorrectAnswer(const std::string& wordToCompare, WordPos wordPos) const {
    const auto word = mRandWordDict.find(wordPos);
    return word != mRandWordDict.end() && !word->second.empty() && ToUpper(wordToCompare) == ToUpper(word->second);
}

void GameManager::RecordGuessCount(WordPos wordPos) {
    ++mGuessCount;
    ++mGuessCountDict[wordPos];
}

void GameManager::NextLine(WordPos wordPos) {
    if (Line* current = GetCurLine(wordPos)) current->SetUpdateOn(false);
    ++mLineIndexDict[wordPos];
    if (Line* next = GetCurLine(wordPos)) next->SetUpdateOn(true);
}

bool GameManager::IsGameWin() const {
    return std::all_of(mWordResultDict.begin(), mWordResultDict.end(),
                       [](const auto& entry) { return entry.second == RESULT_SOLVED; });
}

bool GameManager::IsGameLose() {
    for (WordPos wordPos : BOARD_ORDER) {
        const auto rows = mLinesDict.find(wordPos);
        // A board without rows has nothing to run out of.
        if (rows == mLinesDict.end() || rows->second.empty()) continue;
        if (GetCurLineIndex(wordPos) != static_cast<int>(rows->second.size()) || mGameState == GameState::Lose)
            continue;
        mGameState = GameState::Lose;
        LockTouch();
        mLoseTimer = Engine::Scheduler::Main().After(RESULT_WINDOW_DELAY, [this] { OnLoseTimer(); });
        return true;
    }
    return false;
}

void GameManager::OnLoseTimer() {
    if (mGameMode == GameMode::Daily) {
        GameLoseStatisticsSave();
        OpenWindow<Orvane::UI::GameWinView>();
    } else if (mGameType == GameType::Event) {
        LogManager::Log("EventGameLoseView is not built yet: the event level is lost");
    } else {
        OpenWindow<Orvane::UI::GameLoseView>();
    }
    mTyping = false;
    UnlockTouch();
}

void GameManager::RefreshKeyboard() {
    if (keyboardController != nullptr) keyboardController->RefreshAllKeysColor();
}

void GameManager::SaveGame() { SaveManager::Instance().Save(mGameMode, GetSaveGameBoards()); }

void GameManager::SaveDailyGameTimeStamp() { SaveManager::Instance().SaveDailyGameTimeStamp(); }

void GameManager::WinStatisticsSave() {
    auto* player = Player();
    if (player == nullptr) {
        LogManager::LogWarning("The win is not counted: the player record is not registered");
        return;
    }
    player->SetTotalWinGameInEveryMode(player->GetTotalWinGameInEveryMode() + 1);
    if (mGameType == GameType::Event) return;
    if (mGameMode == GameMode::Daily) {
        player->SetTotalPlayedDailyGameRound(player->GetTotalPlayedDailyGameRound() + 1);
        player->SetWinDailyGameRound(player->GetWinDailyGameRound() + 1);
        player->SetCurrentDailyGameStreak(player->GetCurrentDailyGameStreak() + 1);
        player->AddGuessWinRound(GetMaxGuessCount(), GameMode::Daily);
        return;
    }
    player->SetTotalPlayedRound(player->GetTotalPlayedRound() + 1);
    player->SetWinRound(player->GetWinRound() + 1);
    player->SetEventOpenWinCount(player->GetEventOpenWinCount() + 1);
    player->SetCurrentStreak(player->GetCurrentStreak() + 1);
    player->AddGuessWinRound(GetMaxGuessCount(), GameMode::Practice);
    if (IsEnglishFiveLetters()) player->SetPlayedRoundEN5(player->GetPlayedRoundEN5() + 1);
}

void GameManager::GameLoseStatisticsSave() {
    auto* player = Player();
    if (player == nullptr) {
        LogManager::LogWarning("The loss is not counted: the player record is not registered");
        return;
    }
    if (mGameType == GameType::Event) return;
    if (mGameMode == GameMode::Daily) {
        player->SetTotalPlayedDailyGameRound(player->GetTotalPlayedDailyGameRound() + 1);
        player->SetCurrentDailyGameStreak(0);
    } else {
        player->SetTotalPlayedRound(player->GetTotalPlayedRound() + 1);
        player->SetCurrentStreak(0);
    }
}

// ---- Queries ----

int GameManager::GetCurLineIndex(WordPos wordPos) const { return GetOr(mLineIndexDict, wordPos, 0); }

int GameManager::GetGuessCount(WordPos wordPos) const { return GetOr(mGuessCountDict, wordPos, 0); }

int GameManager::GetWordResult(WordPos wordPos) const { return GetOr(mWordResultDict, wordPos, RESULT_UNSOLVED); }

void GameManager::SetWordResult(WordPos wordPos, int result) {
    if (const auto it = mWordResultDict.find(wordPos); it != mWordResultDict.end()) it->second = result;
}

int GameManager::GetCorrectWordNum() const {
    return static_cast<int>(std::count_if(mWordResultDict.begin(), mWordResultDict.end(),
                                          [](const auto& entry) { return entry.second == RESULT_SOLVED; }));
}

int GameManager::GetMaxGuessCount() const {
    int most = -1;
    for (const auto& [wordPos, count] : mGuessCountDict) most = std::max(most, count);
    return most;
}

int GameManager::GetMaxTopGuessCount() const {
    if (mGuessCountDict.empty()) return -1;
    return std::max(GetGuessCount(WordPos::LeftTop), GetGuessCount(WordPos::RightTop));
}

int GameManager::GetMaxBottomGuessCount() const {
    if (mGuessCountDict.empty()) return -1;
    return std::max(GetGuessCount(WordPos::LeftBottom), GetGuessCount(WordPos::RightBottom));
}

std::string GameManager::GetAnwsers() const {
    std::string answers;
    for (WordPos wordPos : BOARD_ORDER) {
        const auto word = mRandWordDict.find(wordPos);
        if (word == mRandWordDict.end()) continue;
        answers += (answers.empty() ? "" : ",") + word->second;
    }
    return answers;
}

bool GameManager::IsInputWord() const { return GetCurLineIndex(WordPos::LeftTop) > 0; }

bool GameManager::IsEnterFirstWord() const {
    return std::count_if(BOARD_ORDER.begin(), BOARD_ORDER.end(),
                         [this](WordPos wordPos) { return GetCurLineIndex(wordPos) == 1; }) > 2;
}

void GameManager::ResetLineIndex() {
    for (WordPos wordPos : BOARD_ORDER) mLineIndexDict[wordPos] = 0;
}

void GameManager::ResetGuessCount() {
    for (WordPos wordPos : BOARD_ORDER) mGuessCountDict[wordPos] = 0;
}

void GameManager::ResetGameResult() {
    for (WordPos wordPos : BOARD_ORDER) mWordResultDict[wordPos] = RESULT_UNSOLVED;
}

Line* GameManager::GetCurLine(WordPos wordPos) const {
    const auto rows = mLinesDict.find(wordPos);
    if (rows == mLinesDict.end()) return nullptr;
    const int index = GetCurLineIndex(wordPos);
    if (index < 0 || index >= static_cast<int>(rows->second.size())) return nullptr;
    return rows->second[index];
}

std::string GameManager::GetWord(WordPos wordPos) const {
    const auto word = mRandWordDict.find(wordPos);
    return word != mRandWordDict.end() ? word->second : std::string();
}

std::vector<WordPosData> GameManager::GetSaveGameBoards() const {
    std::vector<WordPosData> boards;
    for (const auto& [wordPos, answer] : mRandWordDict) {
        std::vector<std::string> rowTexts;
        if (const auto rows = mLinesDict.find(wordPos); rows != mLinesDict.end())
            for (const Line* row : rows->second) rowTexts.push_back(row != nullptr ? row->GetCurWord() : std::string());
        boards.emplace_back(wordPos, answer, GetGuessCount(wordPos), std::move(rowTexts), GetWordResult(wordPos), true);
    }
    return boards;
}

void GameManager::ResetForTests() {
    mWinTimer.Cancel();
    mLoseTimer.Cancel();
    mSubscriptions.Dispose();
    keyboardController = nullptr;
    allKeys.clear();
    allLetterKeys.clear();
    mRandWordDict.clear();
    mGameMode = GameMode::Practice;
    mTyping = true;
    mLinesDict.clear();
    ResetLineIndex();
    ResetGuessCount();
    ResetGameResult();
    mGameState = GameState::None;
    mGameTime = 0;
    mGuessCount = 0;
    mGameType = GameType::None;
    cardIndexWhenEnterLevel = -1;
    SaveManager::Instance().SetRunningGameSource(this);
}

}  // namespace OrvaneGame
