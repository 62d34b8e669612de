#include "player/UserData.h"

#include "app/RecordFields.h"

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
    visit("lastKochavaSesstionLog", d.lastKochavaSesstionLog);
    visit("lastOpenLevelViewTime", d.lastOpenLevelViewTime);
    visit("lastGuessedWords", d.lastGuessedWords);
    visit("eventOpenWinCount", d.eventOpenWinCount);
    visit("newGameCount", d.newGameCount);
    visit("usedWords", d.usedWords);
    visit("totalWinGameInEveryMode", d.totalWinGameInEveryMode);
    visit("lastCountedGameId", d.lastCountedGameId);
}

}  // namespace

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
    VisitFields(*this, [&fields](const char* key, auto& field) { fields.Read(key, field); });
}

}  // namespace Brickfold::Scripts
