/*
 * Holds the player's statistics, settings, log marks and advertising revenue in memory and writes
 * them to the save store. OnRegister loads the four records and then applies the changes of a new
 * start; after that, a property setter changes its field and saves the whole record it belongs to.
 * The Change and Count helpers leave the saving to their caller, so that RecordGameWin and
 * RecordGameLoss can update several fields and write them in one save. The single-board functions
 * pick their fields by the word length and language in the settings, so changing either one
 * switches to another saved game.
 */
#include "player/UserProxy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "app/ConstDefine.h"
#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "app/TimeTool.h"
#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"

namespace Brickfold::Scripts::Proxies {

namespace {

using Engine::SaveStore;
using OrvaneGame::GameMode;

// The single-board save fields of one word length, const or not with the
// record; all null for a length that has none.
template <typename Data>
auto SingleBoardFieldsOf(Data& data, int32_t letterCount) {
    // The tuple holds pointers, so a caller with a mutable record changes it in place. The three
    // maps belong together and share the language index as key.
    switch (letterCount) {
        case 4: return std::make_tuple(&data.gameSaveData4, &data.targetWordSaveData4, &data.guessCountSaveData4);
        case 5: return std::make_tuple(&data.gameSaveData5, &data.targetWordSaveData5, &data.guessCountSaveData5);
        case 6: return std::make_tuple(&data.gameSaveData6, &data.targetWordSaveData6, &data.guessCountSaveData6);
        default:
            // An auto function needs the same type from each return, so the null pointers take
            // their types from the fields, const included. The three are null together, which lets
            // callers test just one of them.
            return std::make_tuple(decltype(&data.gameSaveData4){}, decltype(&data.targetWordSaveData4){},
                                   decltype(&data.guessCountSaveData4){});
    }
}

// The revenue text as a number, read the same way in every locale.
bool ParseRevenue(const std::string& text, float& value) {
    // from_chars stops at the first character it can't use and also accepts "inf" and "nan". The
    // checks on stop and isfinite are therefore both needed: "0.5" passes, while "0.5x" and "inf"
    // are refused.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

// The shortest text with a decimal point (never an exponent) that reads back
// as the same number.
std::string FormatRevenue(float value) {
    // In fixed form the largest float has 39 digits and the tiniest ones stay below 50 characters,
    // so 64 bytes are enough.
    char buffer[64];
    const auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, stop);
}

// Key is a template parameter so that a string_view can be looked up without building a string
// first.
template <typename Key>
bool Contains(const std::vector<std::string>& keys, const Key& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

UserProxy::UserProxy() : Orvane::Proxy(NAME) {}

// The source has to be set before OnRegister runs, because the start of the run asks it for an id
// when the record has none.
void UserProxy::SetUserIdSource(std::function<std::string()> source) { mUserIdSource = std::move(source); }

// Loading must come first. UpdateOnStartOfRun saves the player record, so in the other order it
// would write the defaults over the stored progress.
void UserProxy::OnRegister() {
    LoadRecords();
    UpdateOnStartOfRun();
}

// A record that is not in the store keeps the defaults of its class. The revenue has a file of its
// own, apart from the other three records.
void UserProxy::LoadRecords() {
    const std::string defaultFile(SaveStore::DEFAULT_FILE);
    if (auto stored = SaveStore::Get(defaultFile, USER_DATA_SAVE_KEY)) mUserData.FillFrom(*stored);
    if (auto stored = SaveStore::Get(defaultFile, SETTING_DATA_SAVE_KEY)) mSettingData.FillFrom(*stored);
    if (auto stored = SaveStore::Get(defaultFile, LOG_DATA_SAVE_KEY)) mLogData.FillFrom(*stored);
    if (auto stored = SaveStore::Get(TAICHI_DATA_FILE, NEW_TAICHI_DATA_SAVE_KEY)) mTaichiData.FillFrom(*stored);
}

void UserProxy::UpdateOnStartOfRun() {
    const int64_t now = Orvane::TimeTool::GetCurTimeStamp();
    // 0 is the default and means that no start was recorded yet. A positive stamp from an earlier
    // run is kept.
    if (mUserData.regTimeStamp <= 0) {
        mUserData.regTimeStamp = now;
        SaveUserData();
    }
    // The source is asked only while the id is empty, so a stored id stays the same from run to
    // run.
    if (mUserData.userId.empty()) {
        if (mUserIdSource) {
            mUserData.userId = mUserIdSource();
            SaveUserData();
        } else {
            Orvane::OrvaneLog::Log("No player id source is installed yet: the player id stays empty");
        }
    }
    // This changes on every start, so the player record is saved at least once per run.
    mUserData.lastLoginTimeStamp = now;
    SaveUserData();
}

// The whole record is written each time, even for one changed counter, which is why code that
// changes several fields should save once at the end.
void UserProxy::SaveUserData() { SaveStore::Set(SaveStore::DEFAULT_FILE, USER_DATA_SAVE_KEY, mUserData.ToJson()); }

void UserProxy::SaveSettingData() {
    SaveStore::Set(SaveStore::DEFAULT_FILE, SETTING_DATA_SAVE_KEY, mSettingData.ToJson());
}

void UserProxy::SaveLogData() { SaveStore::Set(SaveStore::DEFAULT_FILE, LOG_DATA_SAVE_KEY, mLogData.ToJson()); }

void UserProxy::SaveTaichiData() { SaveStore::Set(TAICHI_DATA_FILE, NEW_TAICHI_DATA_SAVE_KEY, mTaichiData.ToJson()); }

// Player record properties.

void UserProxy::SetUserId(const std::string& value) {
    mUserData.userId = value;
    SaveUserData();
}

void UserProxy::SetCurLevel(int32_t value) {
    mUserData.curLevel = value;
    SaveUserData();
}

void UserProxy::SetTotalPlayedRound(int32_t value) {
    mUserData.totalPlayedRound = value;
    SaveUserData();
}

void UserProxy::SetWinRound(int32_t value) {
    mUserData.winRound = value;
    SaveUserData();
}

void UserProxy::SetCurrentStreak(int32_t value) {
    ChangeCurrentStreak(value);
    SaveUserData();
}

// The maximum follows the streak upward only: with a maximum of 7, a streak of 8 raises it to 8,
// and a later 0 leaves it at 8. The caller has to save.
void UserProxy::ChangeCurrentStreak(int32_t value) {
    mUserData.currentStreak = value;
    if (value > mUserData.maxStreak) mUserData.maxStreak = value;
}

// Stores the value as given, so unlike ChangeCurrentStreak it can also lower the maximum.
void UserProxy::SetMaxStreak(int32_t value) {
    mUserData.maxStreak = value;
    SaveUserData();
}

void UserProxy::SetPlayedRoundEN5(int32_t value) {
    mUserData.playedRoundEN5 = value;
    SaveUserData();
}

void UserProxy::SetTotalPlayedDailyGameRound(int32_t value) {
    mUserData.totalPlayedDailyGameRound = value;
    SaveUserData();
}

void UserProxy::SetWinDailyGameRound(int32_t value) {
    mUserData.winDailyGameRound = value;
    SaveUserData();
}

void UserProxy::SetCurrentDailyGameStreak(int32_t value) {
    ChangeCurrentDailyGameStreak(value);
    SaveUserData();
}

// Works like ChangeCurrentStreak on the daily fields, and also leaves the saving to the caller.
void UserProxy::ChangeCurrentDailyGameStreak(int32_t value) {
    mUserData.currentDailyGameStreak = value;
    if (value > mUserData.maxDailyGameStreak) mUserData.maxDailyGameStreak = value;
}

void UserProxy::SetMaxDailyGameStreak(int32_t value) {
    mUserData.maxDailyGameStreak = value;
    SaveUserData();
}

void UserProxy::SetEventOpenWinCount(int32_t value) {
    mUserData.eventOpenWinCount = value;
    SaveUserData();
}

void UserProxy::SetTotalWinGameInEveryMode(int32_t value) {
    ChangeTotalWinGameInEveryMode(value);
    SaveUserData();
}

// The field is set before the event is sent, so a read of the total from there gives the new
// value. Without an analytics object only the count changes. The caller has to save.
void UserProxy::ChangeTotalWinGameInEveryMode(int32_t value) {
    mUserData.totalWinGameInEveryMode = value;
    if (mRecordAnalytics != nullptr) mRecordAnalytics->SendWinGameInEveryModeLog();
}

void UserProxy::SetNewGameCount(int32_t value) {
    mUserData.newGameCount = value;
    if (mRecordAnalytics != nullptr) mRecordAnalytics->SendNewGameLog();
    SaveUserData();
}

void UserProxy::SetRegTimeStamp(int64_t value) {
    mUserData.regTimeStamp = value;
    SaveUserData();
}

void UserProxy::SetLastLoginTimeStamp(int64_t value) {
    mUserData.lastLoginTimeStamp = value;
    SaveUserData();
}

void UserProxy::SetLastGetDailyBonusTime(int64_t value) {
    mUserData.lastGetDailyBonusTime = value;
    SaveUserData();
}

void UserProxy::SetLastOpenLevelViewTime(int64_t value) {
    mUserData.lastOpenLevelViewTime = value;
    SaveUserData();
}

void UserProxy::SetLastKochavaLogTime(int64_t value) {
    mUserData.lastKochavaSesstionLog = value;
    SaveUserData();
}

void UserProxy::SetRvAdWatched(int32_t value) {
    mUserData.rvAdWatched = value;
    SaveUserData();
}

void UserProxy::SetWinCount(int32_t value) {
    mUserData.winCount = value;
    SaveUserData();
}

void UserProxy::SetFirstEnterGame(bool value) {
    mUserData.firstEnterGame = value;
    SaveUserData();
}

void UserProxy::SetUndoItemNum(uint16_t value) {
    mUserData.undoItemNum = value;
    SaveUserData();
}

void UserProxy::SetHintItemNum(uint16_t value) {
    mUserData.hintItemNum = value;
    SaveUserData();
}

void UserProxy::SetCurEventLevelId(int32_t value) {
    mUserData.curEventLevelId = value;
    SaveUserData();
}

void UserProxy::SetIsViewEventEnd(bool value) {
    mUserData.isViewEventEnd = value;
    // Only a change to true is announced, and the field is already set when the notification goes
    // out.
    if (value) SendNotification(NotiName::UPDATE_EVENT_ENTRY_WHEN_END);
    SaveUserData();
}

void UserProxy::SetLastGuessedWords(std::vector<std::string> words) {
    mUserData.lastGuessedWords = std::move(words);
    SaveUserData();
}

// Settings properties.

void UserProxy::SetSoundOpened(bool value) {
    mSettingData.soundOpened = value;
    SaveSettingData();
    if (mRecordAnalytics != nullptr) mRecordAnalytics->LogSoundState(value);
}

void UserProxy::SetMusicOpened(bool value) {
    mSettingData.musicOpened = value;
    SaveSettingData();
    if (mRecordAnalytics != nullptr) mRecordAnalytics->LogMusicState(value);
}

void UserProxy::SetHasNewAward(bool value) {
    mSettingData.hasNewAwards = value;
    // Sent for true and false alike, so that the tips can be both shown and removed.
    SendNotification(NotiName::UPDATE_AWARD_TIPS);
    SaveSettingData();
}

void UserProxy::SetDarkMode(bool value) {
    mSettingData.darkMode = value;
    SaveSettingData();
}

void UserProxy::SetBlindMode(bool value) {
    mSettingData.blindMode = value;
    SaveSettingData();
}

void UserProxy::SetHardMode(bool value) {
    mSettingData.hardMode = value;
    SaveSettingData();
}

void UserProxy::SetReduceMotion(bool value) {
    mSettingData.reduceMotion = value;
    SaveSettingData();
}

void UserProxy::SetPopNoti(bool value) {
    mSettingData.popNoti = value;
    SaveSettingData();
}

void UserProxy::SetSwitchKeys(bool value) {
    mSettingData.switchKeys = value;
    SaveSettingData();
}

void UserProxy::SetMultiColor(bool value) {
    mSettingData.multiColor = value;
    SaveSettingData();
}

// The length is not checked here. With a value other than 4, 5 or 6, SingleBoardFieldsOf returns
// null pointers and the single-board functions find no save.
void UserProxy::SetGuessLetterCount(int32_t value) {
    mSettingData.guessLetterCount = value;
    SaveSettingData();
}

void UserProxy::SetSelectLanguage(int32_t value) {
    mSettingData.selectLanguage = value;
    SaveSettingData();
}

void UserProxy::SetShowEventGuide(bool value) {
    mSettingData.showEventGuide = value;
    SaveSettingData();
}

// Statistics.

std::map<int32_t, int32_t>& UserProxy::GuessWinRoundOf(GameMode mode) {
    // Any mode other than Daily uses the practice table.
    return mode == GameMode::Daily ? mUserData.guessDailyGameWinRound : mUserData.guessWinRound;
}

const std::map<int32_t, int32_t>& UserProxy::GuessWinRoundOf(GameMode mode) const {
    return mode == GameMode::Daily ? mUserData.guessDailyGameWinRound : mUserData.guessWinRound;
}

// The form for a single change: it saves only when the win was entered in the table.
void UserProxy::AddGuessWinRound(int32_t guessTurns, GameMode mode) {
    if (CountGuessWinRound(guessTurns, mode)) SaveUserData();
}

// Too few guesses are logged and refused, too many go to the last key. With the keys 4 to 9, a win
// in 3 guesses is not entered and a win in 11 counts under 9. A key not yet in the map starts at
// 0. The caller has to save.
bool UserProxy::CountGuessWinRound(int32_t guessTurns, GameMode mode) {
    if (guessTurns < ConstDefine::MIN_GUESS_COUNT) {
        Orvane::OrvaneLog::LogError("猜对单词的轮次有误：", guessTurns);
        return false;
    }
    ++GuessWinRoundOf(mode)[std::min(guessTurns, ConstDefine::MAX_GUESS_COUNT)];
    return true;
}

// An empty id never matches, not even while lastCountedGameId is still empty, so games without an
// id are counted on each call.
bool UserProxy::IsGameCounted(const std::string& gameId) const {
    return !gameId.empty() && gameId == mUserData.lastCountedGameId;
}

// Marks the game as counted in memory only. The caller must save the mark together with the
// counters it changes, otherwise a stop in between could lose the result or count it twice. Only
// the latest id is kept, so for the games A, B, A the second A counts again.
bool UserProxy::TakeCount(const std::string& gameId) {
    if (IsGameCounted(gameId)) {
        Orvane::OrvaneLog::Log("The result of game ", gameId, " is already counted");
        return false;
    }
    if (!gameId.empty()) mUserData.lastCountedGameId = gameId;
    return true;
}

// Returns false when the game was counted before. An event win raises only the total over all
// modes; other wins also raise the played and won counts, the streak and the table of guesses. For
// example, a practice win with 10 played, 7 won and a streak of 2 gives 11, 8 and 3.
bool UserProxy::RecordGameWin(OrvaneGame::GameType type, GameMode mode, int32_t guessTurns,
                              const std::string& gameId) {
    if (!TakeCount(gameId)) return false;
    // This sends its analytics event before the counts below are raised.
    ChangeTotalWinGameInEveryMode(mUserData.totalWinGameInEveryMode + 1);
    if (type != OrvaneGame::GameType::Event) {
        if (mode == GameMode::Daily) {
            ++mUserData.totalPlayedDailyGameRound;
            ++mUserData.winDailyGameRound;
            ChangeCurrentDailyGameStreak(mUserData.currentDailyGameStreak + 1);
            // The result is ignored on purpose of the order here: the win is already counted, and
            // an invalid number of guesses only keeps it out of the table.
            CountGuessWinRound(guessTurns, GameMode::Daily);
        } else {
            ++mUserData.totalPlayedRound;
            ++mUserData.winRound;
            ++mUserData.eventOpenWinCount;
            ChangeCurrentStreak(mUserData.currentStreak + 1);
            CountGuessWinRound(guessTurns, GameMode::Practice);
            // This looks at the settings at the moment of the call, not at the word that was
            // played.
            if (IsEnglishFiveLetters()) ++mUserData.playedRoundEN5;
        }
    }
    // One save carries the counters and the id set by TakeCount, so the store holds both or
    // neither.
    SaveUserData();
    return true;
}

bool UserProxy::RecordGameLoss(OrvaneGame::GameType type, GameMode mode, const std::string& gameId) {
    // Event losses leave before TakeCount and so do not mark the game. A result of false can
    // therefore mean an event game as well as a repeated one.
    if (type == OrvaneGame::GameType::Event) return false;
    if (!TakeCount(gameId)) return false;
    if (mode == GameMode::Daily) {
        ++mUserData.totalPlayedDailyGameRound;
        // Ends the streak; the maximum stays because 0 can't exceed it.
        ChangeCurrentDailyGameStreak(0);
    } else {
        ++mUserData.totalPlayedRound;
        ChangeCurrentStreak(0);
    }
    SaveUserData();
    return true;
}

bool UserProxy::IsEnglishFiveLetters() const {
    return mSettingData.guessLetterCount == ConstDefine::WORD_LEN && mSettingData.selectLanguage == ConstDefine::LAN_EN;
}

int32_t UserProxy::GetGuessWinRound(int32_t guessTurns, GameMode mode) const {
    // Wins above the largest key were entered under that key, so asking for a larger number gives
    // 0 and not their count.
    if (guessTurns < ConstDefine::MIN_GUESS_COUNT || guessTurns > ConstDefine::MAX_GUESS_COUNT) return 0;
    const auto& rounds = GuessWinRoundOf(mode);
    // find is used instead of operator[], which would add an entry and does not work on a const
    // map.
    const auto entry = rounds.find(guessTurns);
    return entry == rounds.end() ? 0 : entry->second;
}

// Clears the figures of one mode. The counters that are not split by mode stay, and so does
// lastCountedGameId, so the latest game counted before the reset is not counted again after it.
void UserProxy::ResetStatistics(GameMode mode) {
    if (mode == GameMode::Daily) {
        mUserData.totalPlayedDailyGameRound = 0;
        mUserData.winDailyGameRound = 0;
        mUserData.currentDailyGameStreak = 0;
        mUserData.maxDailyGameStreak = 0;
    } else {
        mUserData.totalPlayedRound = 0;
        mUserData.winRound = 0;
        mUserData.currentStreak = 0;
        mUserData.maxStreak = 0;
    }
    GuessWinRoundOf(mode).clear();
    SaveUserData();
}

// Empties only the table of guesses; the played and won counts keep their values.
void UserProxy::ClearGuessWinRound(GameMode mode) {
    GuessWinRoundOf(mode).clear();
    SaveUserData();
}

// Word memory.

void UserProxy::SetUsedWord(const std::string& word) { SetUsedWords({word}); }

// Appends the words in the given order and skips empty ones. A word that is already in the list is
// added again.
void UserProxy::SetUsedWords(const std::vector<std::string>& words) {
    std::vector<std::string>& used = mUserData.usedWords;
    const size_t before = used.size();
    for (const std::string& word : words)
        if (!word.empty()) used.push_back(word);
    // Nothing was added, so there is nothing to save.
    if (used.size() == before) return;
    // Drops the oldest words from the front: with three words too many, the first three go. The
    // size check is needed because on a shorter list end() - MAX_USED_WORDS would point before the
    // beginning.
    if (used.size() > MAX_USED_WORDS) used.erase(used.begin(), used.end() - MAX_USED_WORDS);
    SaveUserData();
}

// Log marks.

bool UserProxy::AddLogKey(std::vector<std::string>& keys, const std::string& eventKey) {
    // A key is kept once. The result tells the caller whether the list changed and has to be
    // saved.
    if (Contains(keys, eventKey)) return false;
    keys.push_back(eventKey);
    return true;
}

bool UserProxy::HasGuideLog(std::string_view eventKey) const { return Contains(mLogData.guideLog, eventKey); }

void UserProxy::AddGuideLog(const std::string& eventKey) {
    // A second add of the same key is logged as an error, so callers should ask HasGuideLog first.
    if (!AddLogKey(mLogData.guideLog, eventKey)) {
        Orvane::OrvaneLog::LogError("Add guide log error: ", eventKey);
        return;
    }
    SaveLogData();
}

bool UserProxy::HasLoginLog(std::string_view eventKey) const { return Contains(mLogData.loginLog, eventKey); }

// Follows the same rule as AddGuideLog on a separate list, so one key may stand in both.
void UserProxy::AddLoginLog(const std::string& eventKey) {
    if (!AddLogKey(mLogData.loginLog, eventKey)) {
        Orvane::OrvaneLog::LogError("Add login log error: ", eventKey);
        return;
    }
    SaveLogData();
}

// Revenue.

float UserProxy::GetTaichiAdsRevenue() const {
    float value = 0.0f;
    // The value is returned only after a successful parse, because a refused text such as "inf"
    // may already have changed it.
    return ParseRevenue(mTaichiData.revenue, value) ? value : 0.0f;
}

// Adds to the sum in memory only; it reaches the store with the next SaveTaichiData. For example,
// "0.5" and 0.25 give "0.75". If the stored text is not a number, it stays as it is and nothing is
// added.
void UserProxy::AddTaichiRevenue(float adRevenue) {
    float value = 0.0f;
    if (!ParseRevenue(mTaichiData.revenue, value)) return;
    mTaichiData.revenue = FormatRevenue(value + adRevenue);
}

// Saves at once, so that the cleared sum does not come back at the next start.
void UserProxy::ClearTaichiRevenue() {
    mTaichiData.revenue.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict) on that form
    SaveTaichiData();
}

// Single-board saves.

void UserProxy::SetGameSaveData(const std::string& saveWord, const std::string& targetWord, int32_t guessCount) {
    const int32_t letterCount = mSettingData.guessLetterCount;
    // The word must have exactly the length from the settings, since that length also selects the
    // maps: with 5, a word of four letters is logged and not stored.
    if (saveWord.size() != static_cast<size_t>(letterCount)) {
        Orvane::OrvaneLog::LogError("要保存的单词长度有误：", saveWord.size(), " - ", letterCount);
        return;
    }
    auto [words, targets, counts] = SingleBoardFieldsOf(mUserData, letterCount);
    if (words == nullptr) return;
    // Each call appends one guess to the words of this language, while the target word and the
    // guess count replace the previous ones.
    const int32_t language = mSettingData.selectLanguage;
    (*words)[language].push_back(saveWord);
    (*targets)[language] = targetWord;
    (*counts)[language] = guessCount;
    SaveUserData();
}

// The pointer leads into the record, so later saves and clears change what it shows; copy the list
// to keep it. It is null when the language has no entry, but after a clear it points to an empty
// list.
const std::vector<std::string>* UserProxy::GetGameSaveData() const {
    const auto [words, targets, counts] = SingleBoardFieldsOf(mUserData, mSettingData.guessLetterCount);
    if (words == nullptr) return nullptr;
    const auto entry = words->find(mSettingData.selectLanguage);
    return entry == words->end() ? nullptr : &entry->second;
}

std::string UserProxy::GetTargetWordSaveData() const {
    const auto [words, targets, counts] = SingleBoardFieldsOf(mUserData, mSettingData.guessLetterCount);
    // An unsupported length and a language without an entry both give an empty text, the same as a
    // cleared save.
    if (targets == nullptr) return {};
    const auto entry = targets->find(mSettingData.selectLanguage);
    return entry == targets->end() ? std::string() : entry->second;
}

int32_t UserProxy::GetGuessCountSaveData() const {
    const auto [words, targets, counts] = SingleBoardFieldsOf(mUserData, mSettingData.guessLetterCount);
    // 0 stands for no save here, which is why CheckHasGameSaveData asks for at least 1.
    if (counts == nullptr) return 0;
    const auto entry = counts->find(mSettingData.selectLanguage);
    return entry == counts->end() ? 0 : entry->second;
}

// Not const, because a save with too many words is cleared on the way.
bool UserProxy::CheckHasGameSaveData() {
    const std::vector<std::string>* saved = GetGameSaveData();
    if (saved == nullptr) return false;
    // More words than a single board has rows cannot come from a real game.
    if (saved->size() > 8) {
        ClearGameSaveData();
        return false;
    }
    // All three parts must be present. A cleared save still has its entries, but with no words, an
    // empty target and a count of 0, so it fails here.
    return !saved->empty() && !GetTargetWordSaveData().empty() && GetGuessCountSaveData() >= 1;
}

void UserProxy::ClearGameSaveData() {
    auto [words, targets, counts] = SingleBoardFieldsOf(mUserData, mSettingData.guessLetterCount);
    const int32_t language = mSettingData.selectLanguage;
    // The check keeps operator[] from creating entries for a language that has no save. Existing
    // entries are emptied and not erased, so a pointer from GetGameSaveData stays valid.
    if (words != nullptr && words->count(language) > 0) {
        (*words)[language].clear();
        (*targets)[language].clear();
        (*counts)[language] = 0;
    }
    SaveUserData();
}

void UserProxy::UpdateReviveGameSaveData() {
    auto [words, targets, counts] = SingleBoardFieldsOf(mUserData, mSettingData.guessLetterCount);
    const int32_t language = mSettingData.selectLanguage;
    // Keeps the latest five words by dropping the oldest: of 6 words the first goes, of 8 the
    // first three. The target word and the guess count are not changed, so the count can be higher
    // than the number of words left.
    if (words != nullptr && words->count(language) > 0) {
        std::vector<std::string>& saved = (*words)[language];
        while (saved.size() >= 6) saved.erase(saved.begin());
    }
    SaveUserData();
}

}  // namespace Brickfold::Scripts::Proxies

namespace Brickfold::Scripts {

// The plain pointer gives the caller no ownership. Check it for null before use, as
// IsReduceMotionOn does.
Proxies::UserProxy* GetUserProxy() {
    return GameFacade::Instance().RetrieveProxy<Proxies::UserProxy>(Proxies::UserProxy::NAME).get();
}

// Without a proxy the answer is false, the same as the default setting.
bool IsReduceMotionOn() {
    const Proxies::UserProxy* proxy = GetUserProxy();
    return proxy != nullptr && proxy->GetReduceMotion();
}

}  // namespace Brickfold::Scripts
