#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameTypes.h"
#include "app/Proxy.h"
#include "player/LogData.h"
#include "player/RecordAnalytics.h"
#include "player/SettingData.h"
#include "player/TaichiData.h"
#include "player/UserData.h"

namespace Brickfold::Scripts::Proxies {

// Everything the game remembers about the player between runs, apart from
// the unfinished games (SaveManager) and the event progress: the player
// record, the settings, the one-time log marks and the accumulated ad
// revenue. Registered with the game's facade under NAME; reach it with
// Brickfold::Scripts::GetUserProxy().
//
// The records are loaded when the proxy is registered. After that the
// in-memory records are the truth, and every property write or operation
// saves its whole record to the save store before it returns (the revenue
// record only when its owner calls SaveTaichiData). A record-level
// operation (RecordGameWin, RecordGameLoss) makes all its changes first and
// saves once. Open the save store (Engine::SaveStore::Open) before
// registering.
class UserProxy : public Orvane::Proxy {
public:
    static constexpr const char* NAME = "UserProxy";

    static constexpr const char* USER_DATA_SAVE_KEY = "user.data.save.key";
    static constexpr const char* SETTING_DATA_SAVE_KEY = "setting.data.save.key";
    static constexpr const char* LOG_DATA_SAVE_KEY = "log.data.save.key";
    static constexpr const char* NEW_TAICHI_DATA_SAVE_KEY = "new.taichi.data.save.key";
    // The revenue record's own file in the data folder; the other three
    // records live in the save store's default file.
    static constexpr const char* TAICHI_DATA_FILE = "/NewTaichiData";

    // Most recent practice target words kept by SetUsedWord.
    static constexpr size_t MAX_USED_WORDS = 400;

    UserProxy();

    // Where a new player id comes from on the first start. The device
    // services install it; without one the id stays empty (logged).
    void SetUserIdSource(std::function<std::string()> source);

    // Where the stores of the win and new-game counts and of the sound and
    // music switches are reported (the analytics manager); null: nowhere.
    void SetRecordAnalytics(RecordAnalytics* analytics) { mRecordAnalytics = analytics; }

    // Loads the four records (a missing record keeps its defaults, a
    // damaged one loads what it can) and runs the start-of-run update:
    // registration time on the first start, the player id, the login time.
    void OnRegister() override;

    // Each writes the whole record under its key.
    void SaveUserData();
    void SaveSettingData();
    void SaveLogData();
    void SaveTaichiData();

    // Read access to the records, for screens and tests.
    const UserData& GetUserData() const { return mUserData; }
    const SettingData& GetSettingData() const { return mSettingData; }
    const LogData& GetLogData() const { return mLogData; }
    const TaichiData& GetTaichiData() const { return mTaichiData; }

    // Player record properties: each write saves the player record.
    const std::string& GetUserId() const { return mUserData.userId; }
    void SetUserId(const std::string& value);
    int32_t GetCurLevel() const { return mUserData.curLevel; }
    void SetCurLevel(int32_t value);
    int32_t GetTotalPlayedRound() const { return mUserData.totalPlayedRound; }
    void SetTotalPlayedRound(int32_t value);
    int32_t GetWinRound() const { return mUserData.winRound; }
    void SetWinRound(int32_t value);
    int32_t GetCurrentStreak() const { return mUserData.currentStreak; }
    // Also raises the best streak when the new value exceeds it.
    void SetCurrentStreak(int32_t value);
    int32_t GetMaxStreak() const { return mUserData.maxStreak; }
    void SetMaxStreak(int32_t value);
    int32_t GetPlayedRoundEN5() const { return mUserData.playedRoundEN5; }
    void SetPlayedRoundEN5(int32_t value);
    int32_t GetTotalPlayedDailyGameRound() const { return mUserData.totalPlayedDailyGameRound; }
    void SetTotalPlayedDailyGameRound(int32_t value);
    int32_t GetWinDailyGameRound() const { return mUserData.winDailyGameRound; }
    void SetWinDailyGameRound(int32_t value);
    int32_t GetCurrentDailyGameStreak() const { return mUserData.currentDailyGameStreak; }
    // Also raises the best daily streak when the new value exceeds it.
    void SetCurrentDailyGameStreak(int32_t value);
    int32_t GetMaxDailyGameStreak() const { return mUserData.maxDailyGameStreak; }
    void SetMaxDailyGameStreak(int32_t value);
    int32_t GetEventOpenWinCount() const { return mUserData.eventOpenWinCount; }
    void SetEventOpenWinCount(int32_t value);
    int32_t GetTotalWinGameInEveryMode() const { return mUserData.totalWinGameInEveryMode; }
    void SetTotalWinGameInEveryMode(int32_t value);
    int32_t GetNewGameCount() const { return mUserData.newGameCount; }
    void SetNewGameCount(int32_t value);
    int64_t GetRegTimeStamp() const { return mUserData.regTimeStamp; }
    void SetRegTimeStamp(int64_t value);
    int64_t GetLastLoginTimeStamp() const { return mUserData.lastLoginTimeStamp; }
    void SetLastLoginTimeStamp(int64_t value);
    int64_t GetLastGetDailyBonusTime() const { return mUserData.lastGetDailyBonusTime; }
    void SetLastGetDailyBonusTime(int64_t value);
    int64_t GetLastOpenLevelViewTime() const { return mUserData.lastOpenLevelViewTime; }
    void SetLastOpenLevelViewTime(int64_t value);
    // The field is lastKochavaSesstionLog.
    int64_t GetLastKochavaLogTime() const { return mUserData.lastKochavaSesstionLog; }
    void SetLastKochavaLogTime(int64_t value);
    int32_t GetRvAdWatched() const { return mUserData.rvAdWatched; }
    void SetRvAdWatched(int32_t value);
    int32_t GetWinCount() const { return mUserData.winCount; }
    void SetWinCount(int32_t value);
    bool GetFirstEnterGame() const { return mUserData.firstEnterGame; }
    void SetFirstEnterGame(bool value);
    uint16_t GetUndoItemNum() const { return mUserData.undoItemNum; }
    void SetUndoItemNum(uint16_t value);
    uint16_t GetHintItemNum() const { return mUserData.hintItemNum; }
    void SetHintItemNum(uint16_t value);
    int32_t GetCurEventLevelId() const { return mUserData.curEventLevelId; }
    void SetCurEventLevelId(int32_t value);
    bool GetIsViewEventEnd() const { return mUserData.isViewEventEnd; }
    // Setting it to true also sends "update.event.entry.when.end".
    void SetIsViewEventEnd(bool value);
    const std::vector<std::string>& GetLastGuessedWords() const { return mUserData.lastGuessedWords; }
    // Replaces the whole list.
    void SetLastGuessedWords(std::vector<std::string> words);

    // Settings properties: each write saves the settings record.
    bool GetSoundOpened() const { return mSettingData.soundOpened; }
    void SetSoundOpened(bool value);
    bool GetMusicOpened() const { return mSettingData.musicOpened; }
    void SetMusicOpened(bool value);
    // The field is hasNewAwards. Each write also sends "update.award.tips".
    bool GetHasNewAward() const { return mSettingData.hasNewAwards; }
    void SetHasNewAward(bool value);
    bool GetDarkMode() const { return mSettingData.darkMode; }
    void SetDarkMode(bool value);
    bool GetBlindMode() const { return mSettingData.blindMode; }
    void SetBlindMode(bool value);
    bool GetHardMode() const { return mSettingData.hardMode; }
    void SetHardMode(bool value);
    bool GetReduceMotion() const { return mSettingData.reduceMotion; }
    void SetReduceMotion(bool value);
    bool GetPopNoti() const { return mSettingData.popNoti; }
    void SetPopNoti(bool value);
    bool GetSwitchKeys() const { return mSettingData.switchKeys; }
    void SetSwitchKeys(bool value);
    bool GetMultiColor() const { return mSettingData.multiColor; }
    void SetMultiColor(bool value);
    int32_t GetGuessLetterCount() const { return mSettingData.guessLetterCount; }
    void SetGuessLetterCount(int32_t value);
    int32_t GetSelectLanguage() const { return mSettingData.selectLanguage; }
    void SetSelectLanguage(int32_t value);
    bool GetShowEventGuide() const { return mSettingData.showEventGuide; }
    void SetShowEventGuide(bool value);

    // A finished game's statistics as one change of the player record,
    // saved once. Each field moves as its property write would move it, in
    // this order, with that write's extras (a streak raises its best):
    //   win, every game: TotalWinGameInEveryMode + 1; an Event game stops here.
    //   win, Daily: TotalPlayedDailyGameRound, WinDailyGameRound and
    //     CurrentDailyGameStreak + 1, the daily distribution at guessTurns.
    //   win, any other mode: TotalPlayedRound, WinRound, EventOpenWinCount and
    //     CurrentStreak + 1, the practice distribution at guessTurns, and
    //     PlayedRoundEN5 + 1 with five-letter English words.
    // A guessTurns below 4 is refused by the distribution alone (as in
    // AddGuessWinRound); the other changes stand.
    //
    // With a game id, a game whose id is the last one counted is not counted
    // again (false, logged); the id is remembered in the same save as the
    // changes. Without one the result is always counted.
    bool RecordGameWin(OrvaneGame::GameType type, OrvaneGame::GameMode mode, int32_t guessTurns,
                       const std::string& gameId = "");
    //   loss: nothing for an Event game; Daily: TotalPlayedDailyGameRound + 1
    //     and CurrentDailyGameStreak 0; any other mode: TotalPlayedRound + 1
    //     and CurrentStreak 0.
    bool RecordGameLoss(OrvaneGame::GameType type, OrvaneGame::GameMode mode, const std::string& gameId = "");
    // The game's result has been counted (a non-empty id, the last counted).
    bool IsGameCounted(const std::string& gameId) const;
    // The statistics screen's reset, for one mode, saved once: Daily sets
    // TotalPlayedDailyGameRound, WinDailyGameRound, CurrentDailyGameStreak
    // and MaxDailyGameStreak to 0 and clears the daily distribution; any
    // other mode does the same with TotalPlayedRound, WinRound,
    // CurrentStreak, MaxStreak and the practice distribution. The other
    // mode and the counts of every mode stay.
    void ResetStatistics(OrvaneGame::GameMode mode);

    // Win distribution by guesses: Daily counts in guessDailyGameWinRound,
    // every other mode in guessWinRound. Counts below 4 are refused with the
    // error "猜对单词的轮次有误：<n>"; counts above 9 count as 9.
    void AddGuessWinRound(int32_t guessTurns, OrvaneGame::GameMode mode);
    // 0 outside 4 to 9 or without an entry.
    int32_t GetGuessWinRound(int32_t guessTurns, OrvaneGame::GameMode mode) const;
    void ClearGuessWinRound(OrvaneGame::GameMode mode);

    // Recent practice target words, oldest first (the live list).
    const std::vector<std::string>& GetUsedWords() const { return mUserData.usedWords; }
    // Appends a word (empty text is ignored), keeps the MAX_USED_WORDS most
    // recent ones and saves.
    void SetUsedWord(const std::string& word);
    // The same for each word in turn, saved once (a new game's four words
    // cost one write).
    void SetUsedWords(const std::vector<std::string>& words);

    // One-time log marks. Adding a key already held logs
    // "Add guide log error: <key>" / "Add login log error: <key>" instead.
    bool HasGuideLog(std::string_view eventKey) const;
    void AddGuideLog(const std::string& eventKey);
    bool HasLoginLog(std::string_view eventKey) const;
    void AddLoginLog(const std::string& eventKey);

    // The accumulated revenue as a number; 0 when its text does not parse.
    float GetTaichiAdsRevenue() const;
    // Adds to the accumulated revenue when its text parses (else leaves it
    // alone). Does not save: the caller saves.
    void AddTaichiRevenue(float adRevenue);
    // Back to "0", saved.
    void ClearTaichiRevenue();

    // The single-board save of the current word length and language. The
    // word must have guessLetterCount letters, else
    // "要保存的单词长度有误：<length> - <count>" is logged and nothing changes.
    void SetGameSaveData(const std::string& saveWord, const std::string& targetWord, int32_t guessCount);
    // The saved words, or null when there is no entry.
    const std::vector<std::string>* GetGameSaveData() const;
    std::string GetTargetWordSaveData() const;
    int32_t GetGuessCountSaveData() const;
    // Whether a usable single-board save exists; one of more than 8 words is
    // cleared and reported as none.
    bool CheckHasGameSaveData();
    void ClearGameSaveData();
    // Drops words from the front until fewer than 6 remain; saves.
    void UpdateReviveGameSaveData();

private:
    void LoadRecords();
    void UpdateOnStartOfRun();
    // The field changes of the property writes that do more than store
    // their value, without the save: shared by the writes and the
    // record-level operations.
    void ChangeCurrentStreak(int32_t value);
    void ChangeCurrentDailyGameStreak(int32_t value);
    void ChangeTotalWinGameInEveryMode(int32_t value);
    // False (and logged) for a count below 4.
    bool CountGuessWinRound(int32_t guessTurns, OrvaneGame::GameMode mode);
    // False when the game is already counted; otherwise remembers its id
    // (in memory: the caller's save writes it with the result).
    bool TakeCount(const std::string& gameId);
    bool IsEnglishFiveLetters() const;
    std::map<int32_t, int32_t>& GuessWinRoundOf(OrvaneGame::GameMode mode);
    const std::map<int32_t, int32_t>& GuessWinRoundOf(OrvaneGame::GameMode mode) const;
    static bool AddLogKey(std::vector<std::string>& keys, const std::string& eventKey);

    UserData mUserData;
    SettingData mSettingData;
    LogData mLogData;
    TaichiData mTaichiData;
    std::function<std::string()> mUserIdSource;
    RecordAnalytics* mRecordAnalytics = nullptr;
};

}  // namespace Brickfold::Scripts::Proxies

namespace Brickfold::Scripts {

// The player record registered with the game's facade, or null before the
// start-up has registered it.
Proxies::UserProxy* GetUserProxy();
// The player's reduce-motion switch; off before the record is registered.
bool IsReduceMotionOn();

}  // namespace Brickfold::Scripts
