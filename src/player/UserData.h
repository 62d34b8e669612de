#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brickfold::Scripts {

// The player record: statistics, counters, time stamps, item stocks and
// recent words. Plain data; UserProxy owns the one instance, changes it
// through its properties and saves it after every change. Stored as one
// JSON object under the field names; time stamps are Unix seconds.
class UserData {
public:
    // A counter read from a save is clamped into 0 to this before anything
    // adds to it or divides by it: a million games a year for a century, far
    // below where a count of 32 bits would overflow.
    static constexpr int32_t MAX_STORED_COUNT = 100000000;

    // Only reported with analytics; nothing changes it.
    int32_t curLevel = 1;
    int32_t chrisLevel = 0;
    // The seasonal-event level in play.
    int32_t curEventLevelId = 0;
    // The end dialog of the current event has been seen.
    bool isViewEventEnd = false;
    // Practice games finished (won or lost), won, and the streaks.
    int32_t totalPlayedRound = 0;
    int32_t winRound = 0;
    int32_t currentStreak = 0;
    int32_t maxStreak = 0;
    // The same for the daily puzzle.
    int32_t totalPlayedDailyGameRound = 0;
    int32_t winDailyGameRound = 0;
    int32_t currentDailyGameStreak = 0;
    int32_t maxDailyGameStreak = 0;
    // Wins by the number of guesses used (keys 4 to 9): practice, daily.
    std::map<int32_t, int32_t> guessWinRound;
    std::map<int32_t, int32_t> guessDailyGameWinRound;
    // Practice wins with English five-letter words (word selection reads it).
    int32_t playedRoundEN5 = 0;
    // Single-board saves per word length, each by language index: the
    // guessed words in order, the target word and the guess count.
    std::map<int32_t, std::vector<std::string>> gameSaveData4;
    std::map<int32_t, std::string> targetWordSaveData4;
    std::map<int32_t, int32_t> guessCountSaveData4;
    std::map<int32_t, std::vector<std::string>> gameSaveData5;
    std::map<int32_t, std::string> targetWordSaveData5;
    std::map<int32_t, int32_t> guessCountSaveData5;
    std::map<int32_t, std::vector<std::string>> gameSaveData6;
    std::map<int32_t, std::string> targetWordSaveData6;
    std::map<int32_t, int32_t> guessCountSaveData6;
    // Item stocks kept for the record; no game rule spends them.
    uint16_t undoItemNum = 5;
    uint16_t hintItemNum = 5;
    uint16_t bombItemNum = 10;
    uint16_t swapItemNum = 10;
    // Time of the first start.
    int64_t regTimeStamp = 0;
    int32_t curAbility = 3;
    int32_t curAbilityRounds = 0;
    int32_t curAbilityWinRounds = 0;
    int32_t curAbilityPlayTime = 0;
    // Time of the latest start.
    int64_t lastLoginTimeStamp = 0;
    int32_t winCount = 0;
    // Rewarded advertisements watched to the end.
    int32_t rvAdWatched = 0;
    std::string userId;
    // Cleared when the first game screen opens the guide.
    bool firstEnterGame = true;
    int64_t lastGetDailyBonusTime = 0;
    int32_t diffControlWinCnt = 0;
    int64_t lastKochavaSesstionLog = 0;
    // When the event map was last opened.
    int64_t lastOpenLevelViewTime = 0;
    // The four words of the latest new practice game.
    std::vector<std::string> lastGuessedWords;
    // Practice wins counted toward opening the seasonal-event entry.
    int32_t eventOpenWinCount = 0;
    int32_t newGameCount = 0;
    // Recent practice target words, oldest first.
    std::vector<std::string> usedWords;
    // Games won in every mode, seasonal events included.
    int32_t totalWinGameInEveryMode = 0;
    // The id of the latest game whose result was counted (a saved game's
    // id, see RunningGameSource::GetSaveGameId): a result is counted once
    // even when the program stops between counting and saving the game.
    std::string lastCountedGameId;

    UserData();

    nlohmann::json ToJson() const;
    // Takes every field the stored value holds with the right type; the
    // others keep their current values. Counters (every whole number of 32
    // bits, the win counts by guesses too) are clamped into 0 to
    // MAX_STORED_COUNT and time stamps into the years 1 to 9999, each
    // clamp logged. Never throws.
    void FillFrom(const nlohmann::json& stored);
};

}  // namespace Brickfold::Scripts
