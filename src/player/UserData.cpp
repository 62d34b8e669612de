/*
 * Converts the player record to JSON and back, and limits the numbers that come in. Writing passes
 * each field through RecordFields::ToStored. Reading fills a field and then hands it to the
 * ClampRead overload chosen by the field's type. A field of a new number type would fall to the
 * empty template at the end and stay unclamped until it gets an overload of its own.
 */
#include "player/UserData.h"

#include <algorithm>

#include "app/RecordFields.h"
#include "app/TimeTool.h"
#include "engine/OrvaneLog.h"

namespace Brickfold::Scripts {

namespace {

// The one list of stored fields, in declaration order, shared by writing
// and reading so the two can never disagree on a name.
template <typename Data, typename Visitor>
void VisitFields(Data& d, Visitor&& visit) {
    visit("curLevel", d.curLevel);
    visit("chrisLevel", d.chrisLevel);
    visit("curEventLevelId", d.curEventLevelId);
    visit("isViewEventEnd", d.isViewEventEnd);
    visit("totalPlayedRound", d.totalPlayedRound);
    visit("winRound", d.winRound);
    visit("currentStreak", d.currentStreak);
    visit("maxStreak", d.maxStreak);
    visit("totalPlayedDailyGameRound", d.totalPlayedDailyGameRound);
    visit("winDailyGameRound", d.winDailyGameRound);
    visit("currentDailyGameStreak", d.currentDailyGameStreak);
    visit("maxDailyGameStreak", d.maxDailyGameStreak);
    visit("guessWinRound", d.guessWinRound);
    visit("guessDailyGameWinRound", d.guessDailyGameWinRound);
    visit("playedRoundEN5", d.playedRoundEN5);
    visit("gameSaveData4", d.gameSaveData4);
    visit("targetWordSaveData4", d.targetWordSaveData4);
    visit("guessCountSaveData4", d.guessCountSaveData4);
    visit("gameSaveData5", d.gameSaveData5);
    visit("targetWordSaveData5", d.targetWordSaveData5);
    visit("guessCountSaveData5", d.guessCountSaveData5);
    visit("gameSaveData6", d.gameSaveData6);
    visit("targetWordSaveData6", d.targetWordSaveData6);
    visit("guessCountSaveData6", d.guessCountSaveData6);
    visit("undoItemNum", d.undoItemNum);
    visit("hintItemNum", d.hintItemNum);
    visit("bombItemNum", d.bombItemNum);
    visit("swapItemNum", d.swapItemNum);
    visit("regTimeStamp", d.regTimeStamp);
    visit("curAbility", d.curAbility);
    visit("curAbilityRounds", d.curAbilityRounds);
    visit("curAbilityWinRounds", d.curAbilityWinRounds);
    visit("curAbilityPlayTime", d.curAbilityPlayTime);
    visit("lastLoginTimeStamp", d.lastLoginTimeStamp);
    visit("winCount", d.winCount);
    visit("rvAdWatched", d.rvAdWatched);
    visit("userId", d.userId);
    visit("firstEnterGame", d.firstEnterGame);
    visit("lastGetDailyBonusTime", d.lastGetDailyBonusTime);
    visit("diffControlWinCnt", d.diffControlWinCnt);
    // The spelling is part of the save format and must stay as it is for stored values to be
    // found.
    visit("lastKochavaSesstionLog", d.lastKochavaSesstionLog);
    visit("lastOpenLevelViewTime", d.lastOpenLevelViewTime);
    visit("lastGuessedWords", d.lastGuessedWords);
    visit("eventOpenWinCount", d.eventOpenWinCount);
    visit("newGameCount", d.newGameCount);
    visit("usedWords", d.usedWords);
    visit("totalWinGameInEveryMode", d.totalWinGameInEveryMode);
    visit("lastCountedGameId", d.lastCountedGameId);
}

// A damaged or hand-edited value far out of range would overflow the first
// addition (a win, a streak) or the day arithmetic on a stamp.
template <typename Number>
void ClampRead(const char* key, Number& value, Number min, Number max) {
    // Number is deduced from the value and both limits, so the limits must have exactly the type
    // of the field. The warning below is written before the assignment because it shows the value
    // as stored.
    const Number read = std::clamp(value, min, max);
    if (read == value) return;
    Orvane::OrvaneLog::LogWarning("UserData.", key, " ", value, " is out of range: read as ", read);
    value = read;
}

// A stored -3 becomes 0 and 250000000 becomes 100000000. Every int32_t field of the record comes
// here, also those that are no counts, such as curEventLevelId.
void ClampRead(const char* key, int32_t& counter) { ClampRead(key, counter, 0, UserData::MAX_STORED_COUNT); }

// The default stamp 0 lies inside the limits, so a time that was never set passes unchanged.
void ClampRead(const char* key, int64_t& stamp) {
    ClampRead(key, stamp, Orvane::TimeTool::EARLIEST_TIME_STAMP, Orvane::TimeTool::LATEST_TIME_STAMP);
}

// Only the values are clamped; the keys, which are guess numbers or language indexes, stay as
// stored.
void ClampRead(const char* key, std::map<int32_t, int32_t>& counters) {
    for (auto& [number, counter] : counters) ClampRead(key, counter);
}

// Texts, flags, word lists and the 16-bit item stocks need no clamp.
template <typename Field>
void ClampRead(const char*, Field&) {}

}  // namespace

// This reserves space only: the list is still empty afterwards.
UserData::UserData() { lastGuessedWords.reserve(4); }

nlohmann::json UserData::ToJson() const {
    nlohmann::json stored = nlohmann::json::object();
    VisitFields(*this, [&stored](const char* key, const auto& field) {
        stored[key] = Orvane::RecordFields::ToStored(field);
    });
    return stored;
}

void UserData::FillFrom(const nlohmann::json& stored) {
    const Orvane::RecordFields fields(stored, "UserData");
    VisitFields(*this, [&fields](const char* key, auto& field) {
        // The clamp depends on the result of Read, so a field that kept its current value is not
        // reported as out of range.
        if (fields.Read(key, field)) ClampRead(key, field);
    });
}

}  // namespace Brickfold::Scripts
