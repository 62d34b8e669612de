/*
 * Checks that the player's record, settings, log marks and ad revenue survive restarts, refuse bad
 * input and reach disk when they should. A test registers a UserProxy through the fixture, changes
 * it by its setters, then compares the values in memory with those StoredAfterRestart reads back.
 * Tests that need an existing save put it in place before registering, because registration is
 * when the proxy loads and stamps its data. Player data, settings and log marks sit under separate
 * keys of the default save file, while revenue has a file of its own. Several tests also count
 * file writes, log messages or notifications, so an extra or a lost side effect fails them too.
 */
#include "player/UserProxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/NotiName.h"
#include "app/TimeTool.h"
#include "player/PlayerFixture.h"
#include "support/LogCapture.h"

namespace PlayerTests {
namespace {

using Brickfold::Scripts::GameFacade;
using Brickfold::Scripts::NotiName;
using Brickfold::Scripts::Proxies::UserProxy;
using Engine::SaveStore;
using OrvaneGame::GameMode;

// Helpers that turn records into JSON, so that tests can compare whole records and find changed
// fields by their saved names without listing each member.
class UserProxyTest : public PlayerFixture {
protected:
    // The player record and the settings in one object (no name is shared).
    static nlohmann::json BothRecords(const UserProxy& proxy) {
        // update() overwrites equal keys, so a name used by both records would hide the player's
        // value behind the setting. A new field must keep the names distinct.
        nlohmann::json both = proxy.GetUserData().ToJson();
        both.update(proxy.GetSettingData().ToJson());
        return both;
    }
    // Returns the names whose values differ. Only the keys of the later record are walked, so a
    // field that vanished is not reported; the records compared here write their fields under
    // fixed names.
    static std::set<std::string> ChangedFields(const nlohmann::json& before, const nlohmann::json& after) {
        std::set<std::string> changed;
        // A key that the earlier record lacks is compared as null, so a newly added field counts
        // as changed unless its value is null too.
        for (const auto& [key, value] : after.items())
            if (before.value(key, nlohmann::json()) != value) changed.insert(key);
        return changed;
    }

    // Reads the saved copy, not the proxy's memory. If nothing is stored the result is JSON null,
    // which differs from a full record, so a comparison fails instead of throwing on an empty
    // optional.
    nlohmann::json StoredUserData() {
        return StoredAfterRestart(SaveStore::DEFAULT_FILE, UserProxy::USER_DATA_SAVE_KEY).value_or(nullptr);
    }
    // Settings are first written by the first settings change.
    nlohmann::json StoredSettingData() {
        // Falling back to default settings lets a test compare disk and memory before any setting
        // has changed. Without it the player-only changes would fail against a missing settings
        // record.
        return StoredAfterRestart(SaveStore::DEFAULT_FILE, UserProxy::SETTING_DATA_SAVE_KEY)
            .value_or(Brickfold::Scripts::Proxies::SettingData().ToJson());
    }
};

TEST_F(UserProxyTest, FirstStartHasTheDefaultsAndStampsRegistrationLoginAndId) {
    auto proxy = RegisterUserProxy("player-42");

    // A reference into the proxy, not a copy, so no second call is needed to see later values.
    const auto& user = proxy->GetUserData();
    EXPECT_EQ(user.regTimeStamp, START_TIME);
    EXPECT_EQ(user.lastLoginTimeStamp, START_TIME);
    EXPECT_EQ(user.userId, "player-42");
    EXPECT_EQ(user.curLevel, 1);
    EXPECT_EQ(user.undoItemNum, 5);
    EXPECT_EQ(user.hintItemNum, 5);
    EXPECT_EQ(user.bombItemNum, 10);
    EXPECT_EQ(user.swapItemNum, 10);
    EXPECT_EQ(user.curAbility, 3);
    EXPECT_TRUE(user.firstEnterGame);
    EXPECT_EQ(user.totalPlayedRound, 0);
    EXPECT_TRUE(user.usedWords.empty());
    EXPECT_TRUE(proxy->GetSoundOpened());
    EXPECT_FALSE(proxy->GetMusicOpened());
    EXPECT_FALSE(proxy->GetDarkMode());
    EXPECT_EQ(proxy->GetGuessLetterCount(), 5);
    EXPECT_EQ(proxy->GetSelectLanguage(), 0);
    // Revenue is held as text, so a fresh start has the string "0" and not a number.
    EXPECT_EQ(proxy->GetTaichiData().revenue, "0");
    EXPECT_TRUE(proxy->GetLogData().guideLog.empty());

    // The start-of-run update is on disk already.
    const nlohmann::json stored = StoredUserData();
    // The object is const, so [] can only read a key that exists; it cannot add a missing one and
    // make the check compare with null.
    EXPECT_EQ(stored["regTimeStamp"], START_TIME);
    EXPECT_EQ(stored["userId"], "player-42");
}

TEST_F(UserProxyTest, SecondStartKeepsRegistrationAndIdAndMovesTheLoginTime) {
    RegisterUserProxy("first-id");
    // The first proxy has already saved its id and registration time. The clock moves on before
    // the second one registers, so a stamp taken again would show as START_TIME + 3600.
    Restart();
    SetNow(START_TIME + 3600);

    bool askedForId = false;
    auto proxy = std::make_shared<UserProxy>();
    // The source goes in before registration, so it is in place if the start wants an id. The flag
    // proves that a stored id prevents the call altogether, which the id alone would not show.
    proxy->SetUserIdSource([&askedForId] {
        askedForId = true;
        return std::string("second-id");
    });
    GameFacade::Instance().RegisterProxy(proxy);

    EXPECT_EQ(proxy->GetRegTimeStamp(), START_TIME);
    EXPECT_EQ(proxy->GetLastLoginTimeStamp(), START_TIME + 3600);
    EXPECT_EQ(proxy->GetUserId(), "first-id");
    EXPECT_FALSE(askedForId);
}

TEST_F(UserProxyTest, WithoutAnIdSourceTheIdStaysEmptyAndSaysSo) {
    // Capture begins before registration because the message about the id is logged during it.
    TestSupport::LogCapture log;
    auto proxy = RegisterUserProxy("");
    EXPECT_EQ(proxy->GetUserId(), "");
    EXPECT_TRUE(log.Has({"player id"}));
}

TEST_F(UserProxyTest, TheFacadeAccessorFindsTheRegisteredProxy) {
    // Before registration the accessor gives null, so callers can meet a null proxy early in a
    // run.
    EXPECT_EQ(Brickfold::Scripts::GetUserProxy(), nullptr);
    auto proxy = RegisterUserProxy();
    EXPECT_EQ(Brickfold::Scripts::GetUserProxy(), proxy.get());
}

// Every property write reaches the disk before it returns, and a new proxy
// over the same folder reads it back.
TEST_F(UserProxyTest, EveryChangeIsOnDiskAtOnceAndReloads) {
    // One proxy goes through the whole table, so each entry starts from what the earlier ones left
    // and must set a value different from the current one. Order matters: the best streaks are set
    // to 6 and 5 before the current ones to 3 and 2, which would otherwise raise the best as well.
    // The board save comes before the language and letter count change, as it depends on both.
    auto proxy = RegisterUserProxy();
    // The fields each change must alter, and no others.
    const std::vector<std::pair<std::set<std::string>, std::function<void(UserProxy&)>>> changes = {
        {{"userId"}, [](UserProxy& p) { p.SetUserId("renamed"); }},
        {{"curLevel"}, [](UserProxy& p) { p.SetCurLevel(7); }},
        {{"totalPlayedRound"}, [](UserProxy& p) { p.SetTotalPlayedRound(11); }},
        {{"winRound"}, [](UserProxy& p) { p.SetWinRound(9); }},
        {{"maxStreak"}, [](UserProxy& p) { p.SetMaxStreak(6); }},
        {{"currentStreak"}, [](UserProxy& p) { p.SetCurrentStreak(3); }},
        {{"playedRoundEN5"}, [](UserProxy& p) { p.SetPlayedRoundEN5(8); }},
        {{"totalPlayedDailyGameRound"}, [](UserProxy& p) { p.SetTotalPlayedDailyGameRound(4); }},
        {{"winDailyGameRound"}, [](UserProxy& p) { p.SetWinDailyGameRound(3); }},
        {{"maxDailyGameStreak"}, [](UserProxy& p) { p.SetMaxDailyGameStreak(5); }},
        {{"currentDailyGameStreak"}, [](UserProxy& p) { p.SetCurrentDailyGameStreak(2); }},
        {{"eventOpenWinCount"}, [](UserProxy& p) { p.SetEventOpenWinCount(2); }},
        {{"totalWinGameInEveryMode"}, [](UserProxy& p) { p.SetTotalWinGameInEveryMode(13); }},
        {{"newGameCount"}, [](UserProxy& p) { p.SetNewGameCount(21); }},
        {{"regTimeStamp"}, [](UserProxy& p) { p.SetRegTimeStamp(100); }},
        {{"lastLoginTimeStamp"}, [](UserProxy& p) { p.SetLastLoginTimeStamp(200); }},
        {{"lastGetDailyBonusTime"}, [](UserProxy& p) { p.SetLastGetDailyBonusTime(300); }},
        {{"lastOpenLevelViewTime"}, [](UserProxy& p) { p.SetLastOpenLevelViewTime(400); }},
        {{"lastKochavaSesstionLog"}, [](UserProxy& p) { p.SetLastKochavaLogTime(500); }},
        {{"rvAdWatched"}, [](UserProxy& p) { p.SetRvAdWatched(3); }},
        {{"winCount"}, [](UserProxy& p) { p.SetWinCount(4); }},
        {{"firstEnterGame"}, [](UserProxy& p) { p.SetFirstEnterGame(false); }},
        {{"undoItemNum"}, [](UserProxy& p) { p.SetUndoItemNum(65535); }},
        {{"hintItemNum"}, [](UserProxy& p) { p.SetHintItemNum(0); }},
        {{"curEventLevelId"}, [](UserProxy& p) { p.SetCurEventLevelId(1002); }},
        {{"isViewEventEnd"}, [](UserProxy& p) { p.SetIsViewEventEnd(true); }},
        {{"lastGuessedWords"},
         [](UserProxy& p) { p.SetLastGuessedWords({"BRAIN", "CLOUD", "SHINE", "PLANT"}); }},
        {{"guessWinRound"}, [](UserProxy& p) { p.AddGuessWinRound(6, GameMode::Practice); }},
        {{"usedWords"}, [](UserProxy& p) { p.SetUsedWord("CRANE"); }},
        {{"usedWords"}, [](UserProxy& p) { p.SetUsedWords({"SLATE", "", "BRINE"}); }},
        {{"gameSaveData5", "targetWordSaveData5", "guessCountSaveData5"},
         [](UserProxy& p) { p.SetGameSaveData("ABBEY", "BOBBY", 1); }},
        {{"soundOpened"}, [](UserProxy& p) { p.SetSoundOpened(false); }},
        {{"musicOpened"}, [](UserProxy& p) { p.SetMusicOpened(true); }},
        {{"hasNewAwards"}, [](UserProxy& p) { p.SetHasNewAward(true); }},
        {{"darkMode"}, [](UserProxy& p) { p.SetDarkMode(true); }},
        {{"blindMode"}, [](UserProxy& p) { p.SetBlindMode(true); }},
        {{"hardMode"}, [](UserProxy& p) { p.SetHardMode(true); }},
        {{"reduceMotion"}, [](UserProxy& p) { p.SetReduceMotion(true); }},
        {{"popNoti"}, [](UserProxy& p) { p.SetPopNoti(true); }},
        {{"switchKeys"}, [](UserProxy& p) { p.SetSwitchKeys(true); }},
        {{"multiColor"}, [](UserProxy& p) { p.SetMultiColor(true); }},
        {{"showEventGuide"}, [](UserProxy& p) { p.SetShowEventGuide(true); }},
        {{"selectLanguage"}, [](UserProxy& p) { p.SetSelectLanguage(2); }},
        {{"guessLetterCount"}, [](UserProxy& p) { p.SetGuessLetterCount(6); }},
    };
    for (const auto& [fields, change] : changes) {
        // Labels a failure with the alphabetically first field, since a std::set is ordered; the
        // board save entry shows as gameSaveData5.
        SCOPED_TRACE(*fields.begin());
        // Player record and settings are compared together, so a player setter that touches a
        // setting, or the reverse, is caught as well.
        const nlohmann::json before = BothRecords(*proxy);
        change(*proxy);
        // Set equality fails both when a listed field did not change and when an unlisted one did.
        EXPECT_EQ(ChangedFields(before, BothRecords(*proxy)), fields);
        // Both records are checked against disk after each change, so a save that was put off
        // until a later setter shows up at the entry that caused it.
        EXPECT_EQ(StoredUserData(), proxy->GetUserData().ToJson());
        EXPECT_EQ(StoredSettingData(), proxy->GetSettingData().ToJson());
    }

    // Taken from the old proxy before the restart, as the reference for what the new one must
    // load.
    const nlohmann::json userBefore = proxy->GetUserData().ToJson();
    const nlohmann::json settingsBefore = proxy->GetSettingData().ToJson();
    Restart();
    SetNow(START_TIME + 60);
    // A different id is offered on purpose: the stored "renamed" must win. The registration time
    // of 100 must stay as well.
    auto reloaded = RegisterUserProxy("other");
    nlohmann::json userAfter = reloaded->GetUserData().ToJson();
    // Only the login time moves on a new start.
    EXPECT_EQ(userAfter["lastLoginTimeStamp"], START_TIME + 60);
    // Levels out the one field that may differ, so the rest can be compared as a whole and a new
    // field is covered without another line here.
    userAfter["lastLoginTimeStamp"] = userBefore["lastLoginTimeStamp"];
    EXPECT_EQ(userAfter, userBefore);
    EXPECT_EQ(reloaded->GetSettingData().ToJson(), settingsBefore);
}

TEST_F(UserProxyTest, StreaksRaiseTheirBestOnlyWhenExceeded) {
    auto proxy = RegisterUserProxy();
    // Holds the setters and getter of one kind of streak as callables, so both kinds go through
    // the same steps. A member function pointer fits because std::function takes the object as its
    // first argument.
    struct Streak {
        const char* name;
        std::function<void(UserProxy&, int)> setCurrent;
        std::function<void(UserProxy&, int)> setMax;
        std::function<int(const UserProxy&)> max;
    };
    const std::vector<Streak> streaks = {
        {"practice", &UserProxy::SetCurrentStreak, &UserProxy::SetMaxStreak, &UserProxy::GetMaxStreak},
        {"daily", &UserProxy::SetCurrentDailyGameStreak, &UserProxy::SetMaxDailyGameStreak,
         &UserProxy::GetMaxDailyGameStreak},
    };
    for (const Streak& streak : streaks) {
        SCOPED_TRACE(streak.name);
        // The best is set first to give a value that can be missed and then beaten: 4 leaves 5, 7
        // raises it to 7, and a reset to 0 leaves 7.
        streak.setMax(*proxy, 5);
        streak.setCurrent(*proxy, 4);
        EXPECT_EQ(streak.max(*proxy), 5);
        streak.setCurrent(*proxy, 7);
        EXPECT_EQ(streak.max(*proxy), 7);
        streak.setCurrent(*proxy, 0);
        EXPECT_EQ(streak.max(*proxy), 7);
    }
    // Read after both streaks ran, which shows that a best raised by the current-streak setter is
    // saved too, though its own setter was not called with 7.
    EXPECT_EQ(StoredUserData()["maxStreak"], 7);
    EXPECT_EQ(StoredUserData()["maxDailyGameStreak"], 7);
}

TEST_F(UserProxyTest, WinDistributionCountsByModeCapsAtNineAndRefusesFewerThanFour) {
    auto proxy = RegisterUserProxy();
    TestSupport::LogCapture log;

    // 12 guesses are counted under 9, so with the next call that entry reaches 2.
    proxy->AddGuessWinRound(12, GameMode::Practice);
    proxy->AddGuessWinRound(9, GameMode::Practice);
    proxy->AddGuessWinRound(4, GameMode::Daily);
    proxy->AddGuessWinRound(5, GameMode::None);  // every mode but Daily counts as practice
    proxy->AddGuessWinRound(3, GameMode::Daily);

    EXPECT_EQ(proxy->GetGuessWinRound(9, GameMode::Practice), 2);
    EXPECT_EQ(proxy->GetGuessWinRound(5, GameMode::Practice), 1);
    EXPECT_EQ(proxy->GetGuessWinRound(4, GameMode::Practice), 0);
    EXPECT_EQ(proxy->GetGuessWinRound(4, GameMode::Daily), 1);
    EXPECT_EQ(proxy->GetGuessWinRound(3, GameMode::Daily), 0);
    // The cap applies when adding, not when reading: asking for 12 finds no entry and gives 0,
    // though a win of 12 was counted under 9.
    EXPECT_EQ(proxy->GetGuessWinRound(12, GameMode::Practice), 0);
    // The refused 3 must leave no entry behind, not even one with a zero count; only the entry for
    // 4 is there.
    EXPECT_EQ(proxy->GetUserData().guessDailyGameWinRound.size(), 1u);
    EXPECT_EQ(log.Count({"猜对单词的轮次有误：3"}), 1u);
    // JSON object keys are text, so the integer guess counts appear as "5" and "9" in the save.
    EXPECT_EQ(StoredUserData()["guessWinRound"], (nlohmann::json{{"5", 1}, {"9", 2}}));

    // Clearing is by mode and saves at once: the practice map becomes an empty object while the
    // daily count of 4 guesses stays.
    proxy->ClearGuessWinRound(GameMode::Practice);
    EXPECT_EQ(proxy->GetGuessWinRound(9, GameMode::Practice), 0);
    EXPECT_EQ(proxy->GetGuessWinRound(4, GameMode::Daily), 1);
    EXPECT_EQ(StoredUserData()["guessWinRound"], nlohmann::json::object());
}

TEST_F(UserProxyTest, AFinishedGameIsOneChangeOfTheRecordSavedOnce) {
    using OrvaneGame::GameType;
    auto proxy = RegisterUserProxy();
    // Starting values that separate the two outcomes for a best streak. The practice streak of 4
    // also sets its best to 4, so a win raises both to 5. The daily streak of 2 lies under a best
    // of 5, so a win makes it 3 and the best stays.
    proxy->SetCurrentStreak(4);
    proxy->SetCurrentDailyGameStreak(2);
    proxy->SetMaxDailyGameStreak(5);
    TestSupport::LogCapture log;
    // One finished game with its expected effect. The cases build on each other, so the numbers
    // are running totals, and a case inserted or moved changes those after it.
    struct Case {
        const char* name;
        std::function<void(UserProxy&)> finish;
        // Every field that must change, with its new value; no other may.
        nlohmann::json changes;
        // Expected saves to the default file. A result that touches many fields must still cost
        // one write, so no partly updated record is ever the saved one; a result that counts
        // nothing costs none.
        int writes;
    };
    // One after another on the same record.
    const std::vector<Case> cases = {
        {"practice win", [](UserProxy& p) { p.RecordGameWin(GameType::Normal, GameMode::Practice, 6); },
         {{"totalWinGameInEveryMode", 1}, {"totalPlayedRound", 1}, {"winRound", 1}, {"eventOpenWinCount", 1},
          {"currentStreak", 5}, {"maxStreak", 5}, {"guessWinRound", {{"6", 1}}}, {"playedRoundEN5", 1}},
         1},
        {"daily win of more than nine guesses",
         [](UserProxy& p) { p.RecordGameWin(GameType::Normal, GameMode::Daily, 12); },
         {{"totalWinGameInEveryMode", 2}, {"totalPlayedDailyGameRound", 1}, {"winDailyGameRound", 1},
          {"currentDailyGameStreak", 3}, {"guessDailyGameWinRound", {{"9", 1}}}},
         1},
        {"event win", [](UserProxy& p) { p.RecordGameWin(GameType::Event, GameMode::None, 5); },
         {{"totalWinGameInEveryMode", 3}}, 1},
        {"practice win of too few guesses",
         [](UserProxy& p) { p.RecordGameWin(GameType::Normal, GameMode::Practice, 3); },
         {{"totalWinGameInEveryMode", 4}, {"totalPlayedRound", 2}, {"winRound", 2}, {"eventOpenWinCount", 2},
          {"currentStreak", 6}, {"maxStreak", 6}, {"playedRoundEN5", 2}},
         1},
        {"daily loss", [](UserProxy& p) { p.RecordGameLoss(GameType::Normal, GameMode::Daily); },
         {{"totalPlayedDailyGameRound", 2}, {"currentDailyGameStreak", 0}}, 1},
        {"practice loss", [](UserProxy& p) { p.RecordGameLoss(GameType::Normal, GameMode::Practice); },
         {{"totalPlayedRound", 3}, {"currentStreak", 0}}, 1},
        {"event loss", [](UserProxy& p) { p.RecordGameLoss(GameType::Event, GameMode::None); },
         nlohmann::json::object(), 0},
        {"practice win in another language",
         [](UserProxy& p) {
             // The language change is a settings write of its own, hence two writes in this case.
             // It also leaves playedRoundEN5 untouched by the win, and language 2 stays selected
             // for the cases below.
             p.SetSelectLanguage(2);
             p.RecordGameWin(GameType::Normal, GameMode::Practice, 5);
         },
         {{"totalWinGameInEveryMode", 5}, {"totalPlayedRound", 4}, {"winRound", 3}, {"eventOpenWinCount", 3},
          {"currentStreak", 1}, {"guessWinRound", {{"5", 1}, {"6", 1}}}},
         2},
        {"practice win of a game with an id",
         [](UserProxy& p) { EXPECT_TRUE(p.RecordGameWin(GameType::Normal, GameMode::Practice, 5, "9:ABBEY")); },
         {{"totalWinGameInEveryMode", 6}, {"totalPlayedRound", 5}, {"winRound", 4}, {"eventOpenWinCount", 4},
          {"currentStreak", 2}, {"guessWinRound", {{"5", 2}, {"6", 1}}}, {"lastCountedGameId", "9:ABBEY"}},
         1},
        {"the same game counted again, as a win or a loss",
         [](UserProxy& p) {
             // The id of the last counted game guards against counting twice. A repeat returns
             // false, whether reported as a win or a loss, and neither changes nor saves anything.
             EXPECT_TRUE(p.IsGameCounted("9:ABBEY"));
             EXPECT_FALSE(p.RecordGameWin(GameType::Normal, GameMode::Practice, 5, "9:ABBEY"));
             EXPECT_FALSE(p.RecordGameLoss(GameType::Normal, GameMode::Practice, "9:ABBEY"));
         },
         nlohmann::json::object(), 0},
        {"daily loss of another game",
         [](UserProxy& p) { EXPECT_TRUE(p.RecordGameLoss(GameType::Normal, GameMode::Daily, "10:CRANE")); },
         {{"totalPlayedDailyGameRound", 3}, {"lastCountedGameId", "10:CRANE"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json before = proxy->GetUserData().ToJson();
        // The write count is a running total, so only the difference belongs to this case.
        const int writesBefore = SaveStore::GetWriteCount(SaveStore::DEFAULT_FILE);
        c.finish(*proxy);
        EXPECT_EQ(SaveStore::GetWriteCount(SaveStore::DEFAULT_FILE) - writesBefore, c.writes);
        const nlohmann::json after = proxy->GetUserData().ToJson();
        std::set<std::string> expectedFields;
        for (const auto& [field, value] : c.changes.items()) {
            expectedFields.insert(field);
            EXPECT_EQ(after[field], value) << field;
        }
        // Fields set to the value they already had do not count as changes. The last daily loss
        // resets a streak that is already 0, so its case lists only the rounds played and the game
        // id.
        EXPECT_EQ(ChangedFields(before, after), expectedFields);
    }
    // The win in three guesses still raised the totals and the streak; only the guess distribution
    // refused it, with one message.
    EXPECT_EQ(log.Count({"猜对单词的轮次有误：3"}), 1u);
    EXPECT_EQ(StoredUserData(), proxy->GetUserData().ToJson());
}

TEST_F(UserProxyTest, UsedWordsKeepTheNewestFourHundredInOrder) {
    std::vector<std::string> stored400;
    for (int i = 0; i < 400; ++i) stored400.push_back("W" + std::to_string(i));
    // The full list is stored before the proxy exists, so it arrives by loading. The record holds
    // this one field only, and the others take their defaults.
    SaveStore::Set(SaveStore::DEFAULT_FILE, UserProxy::USER_DATA_SAVE_KEY, {{"usedWords", stored400}});
    auto proxy = RegisterUserProxy();
    proxy->SetUsedWord("W400");
    proxy->SetUsedWord("");

    // The list in the proxy itself, so the checks after SetUsedWords below see the new contents
    // through the same reference.
    const auto& used = proxy->GetUsedWords();
    ASSERT_EQ(used.size(), 400u);
    // Adding a 401st word drops the oldest: W0 goes and W1 leads.
    EXPECT_EQ(used.front(), "W1");
    EXPECT_EQ(used.back(), "W400");
    const nlohmann::json stored = StoredUserData()["usedWords"];
    EXPECT_EQ(stored.size(), 400u);
    EXPECT_EQ(stored.front(), "W1");

    // A new game's words: in order, trimmed the same, in one write.
    const int writes = SaveStore::GetWriteCount(SaveStore::DEFAULT_FILE);
    // Three more words push out three: W1 to W3 go, so the list runs from W4 to W403 and still
    // holds 400.
    proxy->SetUsedWords({"W401", "W402", "W403"});
    EXPECT_EQ(SaveStore::GetWriteCount(SaveStore::DEFAULT_FILE) - writes, 1);
    EXPECT_EQ(used.size(), 400u);
    EXPECT_EQ(used.front(), "W4");
    EXPECT_EQ(used.back(), "W403");
    EXPECT_EQ(StoredUserData()["usedWords"].back(), "W403");
}

TEST_F(UserProxyTest, LogMarksAreHeldOnceAndADuplicateIsReported) {
    auto proxy = RegisterUserProxy();
    TestSupport::LogCapture log;

    // Each mark is added twice: the first is stored, the second only logs an error. Guide and
    // login marks are separate lists, so "day_2" is not found among the guide marks.
    proxy->AddGuideLog("guide_1");
    proxy->AddGuideLog("guide_1");
    proxy->AddLoginLog("day_2");
    proxy->AddLoginLog("day_2");

    EXPECT_TRUE(proxy->HasGuideLog("guide_1"));
    EXPECT_FALSE(proxy->HasGuideLog("day_2"));
    EXPECT_TRUE(proxy->HasLoginLog("day_2"));
    EXPECT_EQ(log.Count({"Add guide log error: guide_1"}), 1u);
    EXPECT_EQ(log.Count({"Add login log error: day_2"}), 1u);
    const auto stored = StoredAfterRestart(SaveStore::DEFAULT_FILE, UserProxy::LOG_DATA_SAVE_KEY);
    // Stops the test here if nothing was saved, since the next line dereferences the optional.
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (nlohmann::json{{"guideLog", {"guide_1"}}, {"loginLog", {"day_2"}}}));
}

TEST_F(UserProxyTest, RevenueAddsUpInItsOwnFileOnlyWhenSaved) {
    auto proxy = RegisterUserProxy();
    // 0.25 and 0.5 are exact in binary, so the sum can be compared as the text "0.75" without
    // rounding noise.
    proxy->AddTaichiRevenue(0.25f);
    proxy->AddTaichiRevenue(0.5f);
    EXPECT_FLOAT_EQ(proxy->GetTaichiAdsRevenue(), 0.75f);
    EXPECT_EQ(proxy->GetTaichiData().revenue, "0.75");
    // A very small amount must not bring exponent notation such as 1e-05 into the text.
    proxy->AddTaichiRevenue(0.00001f);
    EXPECT_EQ(proxy->GetTaichiData().revenue.find('e'), std::string::npos);

    // Unlike the player setters, adding revenue changes memory only. Nothing is on disk until
    // SaveTaichiData, so callers must save, or the sum is lost on a restart.
    EXPECT_FALSE(StoredAfterRestart(UserProxy::TAICHI_DATA_FILE, UserProxy::NEW_TAICHI_DATA_SAVE_KEY));
    proxy->SaveTaichiData();
    EXPECT_TRUE(std::filesystem::exists(mFolder.GetPath() / "NewTaichiData.json"));
    EXPECT_EQ(StoredAfterRestart(UserProxy::TAICHI_DATA_FILE, UserProxy::NEW_TAICHI_DATA_SAVE_KEY)->at("revenue"),
              proxy->GetTaichiData().revenue);

    // Clearing does save by itself: the stored value is "0" with no call to SaveTaichiData in
    // between.
    proxy->ClearTaichiRevenue();
    EXPECT_EQ(StoredAfterRestart(UserProxy::TAICHI_DATA_FILE, UserProxy::NEW_TAICHI_DATA_SAVE_KEY)->at("revenue"), "0");
}

TEST_F(UserProxyTest, RevenueTextThatDoesNotParseReadsZeroAndStaysAsItIs) {
    // The decimal comma makes the text unreadable as a number. It is stored before registration so
    // the proxy loads it as it stands.
    SaveStore::Set(UserProxy::TAICHI_DATA_FILE, UserProxy::NEW_TAICHI_DATA_SAVE_KEY, {{"revenue", "0,5"}});
    auto proxy = RegisterUserProxy();
    EXPECT_EQ(proxy->GetTaichiAdsRevenue(), 0.0f);
    // Adding to unreadable text leaves it alone, so the sum does not restart from zero and the
    // stored text is not replaced by 1.
    proxy->AddTaichiRevenue(1.0f);
    EXPECT_EQ(proxy->GetTaichiData().revenue, "0,5");
}

TEST_F(UserProxyTest, SingleBoardSaveFollowsLengthAndLanguage) {
    auto proxy = RegisterUserProxy();
    TestSupport::LogCapture log;

    // The word has 6 letters against a current letter count of 5, so the save is refused and
    // logged with both numbers, and no entry is created.
    proxy->SetGameSaveData("PLANET", "CRANE", 1);
    EXPECT_TRUE(log.Has({"要保存的单词长度有误：6 - 5"}));
    // Null means that this language has no board entry at all; this differs from the empty list
    // that remains after a board is cleared.
    EXPECT_EQ(proxy->GetGameSaveData(), nullptr);
    EXPECT_FALSE(proxy->CheckHasGameSaveData());

    // Each call appends one guessed word, while the target word and guess count are replaced by
    // the latest ones.
    proxy->SetGameSaveData("BRAIN", "CRANE", 1);
    proxy->SetGameSaveData("CLOUD", "CRANE", 2);
    ASSERT_NE(proxy->GetGameSaveData(), nullptr);
    EXPECT_EQ(*proxy->GetGameSaveData(), (std::vector<std::string>{"BRAIN", "CLOUD"}));
    EXPECT_EQ(proxy->GetTargetWordSaveData(), "CRANE");
    EXPECT_EQ(proxy->GetGuessCountSaveData(), 2);
    EXPECT_TRUE(proxy->CheckHasGameSaveData());
    // The save is a map keyed by language number, so the words sit under "0".
    EXPECT_EQ(StoredUserData()["gameSaveData5"], (nlohmann::json{{"0", {"BRAIN", "CLOUD"}}}));

    // Another language has a save of its own.
    proxy->SetSelectLanguage(1);
    EXPECT_EQ(proxy->GetGameSaveData(), nullptr);
    proxy->SetSelectLanguage(0);

    // Two words are there already, so five more make seven. The revive step keeps the newest five,
    // which drops BRAIN and CLOUD.
    for (int i = 1; i <= 5; ++i) proxy->SetGameSaveData("WORD" + std::to_string(i), "CRANE", 2 + i);
    proxy->UpdateReviveGameSaveData();
    EXPECT_EQ(*proxy->GetGameSaveData(), (std::vector<std::string>{"WORD1", "WORD2", "WORD3", "WORD4", "WORD5"}));

    // Four more words on top of the five left by the revive make nine, the count at which the
    // board is cleared.
    for (int i = 0; i < 4; ++i) proxy->SetGameSaveData("SHINE", "CRANE", 9);
    EXPECT_FALSE(proxy->CheckHasGameSaveData());  // nine words: cleared
    // After clearing, the entry stays with an empty list, so the pointer is valid. Code that wants
    // to know whether a game can be resumed must ask CheckHasGameSaveData and not test for null.
    EXPECT_TRUE(proxy->GetGameSaveData()->empty());
    EXPECT_EQ(proxy->GetTargetWordSaveData(), "");
    EXPECT_EQ(proxy->GetGuessCountSaveData(), 0);
    EXPECT_EQ(StoredUserData()["targetWordSaveData5"], (nlohmann::json{{"0", ""}}));
}

// Collects the names of the notifications it hears.
class ListeningMediator : public Orvane::Mediator {
public:
    // Writes into the test's own vector, since the facade holds the mediator. That vector must
    // outlive any notification that can still reach it.
    explicit ListeningMediator(std::vector<std::string>& heard) : Mediator("ListeningMediator"), mHeard(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotiName::UPDATE_EVENT_ENTRY_WHEN_END, NotiName::UPDATE_AWARD_TIPS};
    }
    void HandleNotification(const Orvane::Notification& notification) override {
        mHeard.push_back(notification.GetName());
    }

private:
    std::vector<std::string>& mHeard;
};

TEST_F(UserProxyTest, EventEndAndAwardWritesTellTheScreens) {
    auto proxy = RegisterUserProxy();
    std::vector<std::string> heard;
    GameFacade::Instance().RegisterMediator(std::make_shared<ListeningMediator>(heard));

    // The event flag notifies only when set to true; false passes silently.
    proxy->SetIsViewEventEnd(false);
    EXPECT_TRUE(heard.empty());
    proxy->SetIsViewEventEnd(true);
    // The award flag notifies even for false, which is its starting value, so listeners must not
    // take the notification as news of an award or of a change.
    proxy->SetHasNewAward(false);
    EXPECT_EQ(heard, (std::vector<std::string>{NotiName::UPDATE_EVENT_ENTRY_WHEN_END, NotiName::UPDATE_AWARD_TIPS}));
}

// A save file edited by hand: wrong types, out-of-range numbers, bad map
// entries and missing fields. What is sound loads, the rest keeps defaults.
TEST_F(UserProxyTest, AHandEditedSaveFileLoadsWhatItCanFieldByField) {
    // Each kind of damage appears beside sound values, to show that one bad field does not discard
    // its record. The file is written before registration because loading happens there.
    mFolder.Write("SaveFile.json", R"({
        "user.data.save.key": {
            "curLevel": "twelve",
            "winRound": 17,
            "totalPlayedRound": 3.5,
            "maxStreak": 99999999999,
            "undoItemNum": -1,
            "hintItemNum": 7,
            "regTimeStamp": 1600000000,
            "userId": 42,
            "firstEnterGame": false,
            "isViewEventEnd": "yes",
            "guessWinRound": {"4": 2, "five": 1, "6": "x", "9": 3},
            "guessDailyGameWinRound": [1, 2],
            "usedWords": ["CRANE", 7, "SLATE"],
            "lastGuessedWords": "BRAIN",
            "gameSaveData5": {"0": ["BRAIN", null]}
        },
        "setting.data.save.key": {
            "soundOpened": false,
            "musicOpened": 1,
            "darkMode": true,
            "guessLetterCount": "5"
        },
        "log.data.save.key": ["not", "a", "record"]
    })");
    auto proxy = RegisterUserProxy("fresh-id");

    const auto& user = proxy->GetUserData();
    EXPECT_EQ(user.curLevel, 1);
    EXPECT_EQ(user.winRound, 17);
    // A fraction is not rounded for an integer field: 3.5 gives the default 0.
    EXPECT_EQ(user.totalPlayedRound, 0);
    // 99999999999 does not fit 32 bits, so the default is used and not a cut-off number.
    EXPECT_EQ(user.maxStreak, 0);
    // An item count below zero gives the default of 5, not 0.
    EXPECT_EQ(user.undoItemNum, 5);
    EXPECT_EQ(user.hintItemNum, 7);
    EXPECT_EQ(user.regTimeStamp, 1600000000);
    // The numeric id is rejected, which leaves none, so the source is asked as on a first start.
    // The valid registration time in the same record is kept all the same.
    EXPECT_EQ(user.userId, "fresh-id");
    EXPECT_FALSE(user.firstEnterGame);
    EXPECT_FALSE(user.isViewEventEnd);
    // Map entries are judged one by one: the key "five" and the value "x" cost only their own
    // entries, and the counts for 4 and 9 load.
    EXPECT_EQ(user.guessWinRound, (std::map<int32_t, int32_t>{{4, 2}, {9, 3}}));
    EXPECT_TRUE(user.guessDailyGameWinRound.empty());
    // Lists work the same way: the number 7 is skipped and the words around it keep their order.
    EXPECT_EQ(user.usedWords, (std::vector<std::string>{"CRANE", "SLATE"}));
    EXPECT_TRUE(user.lastGuessedWords.empty());
    EXPECT_EQ(user.gameSaveData5.at(0), (std::vector<std::string>{"BRAIN"}));
    EXPECT_EQ(user.swapItemNum, 10);

    EXPECT_FALSE(proxy->GetSoundOpened());
    // The number 1 is not accepted as true, so music keeps its default of off.
    EXPECT_FALSE(proxy->GetMusicOpened());
    EXPECT_TRUE(proxy->GetDarkMode());
    EXPECT_EQ(proxy->GetGuessLetterCount(), 5);
    // The log record is an array where an object is expected, so no field can be read and the
    // marks start empty.
    EXPECT_TRUE(proxy->GetLogData().guideLog.empty());

    // The next save writes a clean record.
    EXPECT_EQ(StoredUserData()["curLevel"], 1);
}

// Counters at the ends of 32 bits and stamps at the ends of 64 read into
// ranges that the next result can add to (UBSan stops the run on an
// overflow); the clamped values are logged.
TEST_F(UserProxyTest, CountersAndStampsFarOutOfRangeAreClampedBeforeTheNextResult) {
    // These values all fit their integer types, so they are limited to a range and not replaced by
    // defaults as wrongly typed fields are.
    mFolder.Write("SaveFile.json", R"({
        "user.data.save.key": {
            "totalPlayedRound": 2147483647, "winRound": 2147483647,
            "currentStreak": 2147483647, "maxStreak": -2147483648,
            "totalPlayedDailyGameRound": -1, "winDailyGameRound": -2147483648,
            "currentDailyGameStreak": 2147483647, "maxDailyGameStreak": 2147483647,
            "guessWinRound": {"6": 2147483647, "7": -2147483648},
            "guessDailyGameWinRound": {"4": 2147483647},
            "totalWinGameInEveryMode": 2147483647, "newGameCount": 2147483647,
            "eventOpenWinCount": 2147483647, "playedRoundEN5": 2147483647, "rvAdWatched": -7,
            "lastGetDailyBonusTime": -9223372036854775808, "lastOpenLevelViewTime": 9223372036854775807
        }
    })");
    using OrvaneGame::GameType;
    // Clamping is logged while the record loads, so capture must begin before registration.
    TestSupport::LogCapture log;
    auto proxy = RegisterUserProxy("fresh-id");
    const auto& user = proxy->GetUserData();
    // The upper limit for counters read from disk, 100000000 as the log message below shows. It
    // lies far below the 32-bit maximum, which leaves room for later additions.
    constexpr int32_t max = Brickfold::Scripts::UserData::MAX_STORED_COUNT;
    EXPECT_EQ(user.totalPlayedDailyGameRound, 0);
    EXPECT_EQ(user.winDailyGameRound, 0);
    EXPECT_EQ(user.maxStreak, 0);
    // Limits apply to the values inside the maps as well; a negative count becomes 0 and its entry
    // stays.
    EXPECT_EQ(user.guessWinRound, (std::map<int32_t, int32_t>{{6, max}, {7, 0}}));
    EXPECT_EQ(user.lastGetDailyBonusTime, Orvane::TimeTool::EARLIEST_TIME_STAMP);
    EXPECT_EQ(user.lastOpenLevelViewTime, Orvane::TimeTool::LATEST_TIME_STAMP);
    EXPECT_TRUE(log.Has({"UserData.winRound 2147483647 is out of range: read as 100000000"}));

    // The two games carry different ids; with the same one the second would be refused as already
    // counted.
    proxy->RecordGameWin(GameType::Normal, GameMode::Practice, 6, "1:A");
    proxy->RecordGameWin(GameType::Normal, GameMode::Daily, 4, "2:B");
    proxy->SetNewGameCount(proxy->GetNewGameCount() + 1);
    // The limit holds only when loading. Later results count past it, so 100000000 becomes
    // 100000001.
    EXPECT_EQ(user.totalPlayedRound, max + 1);
    EXPECT_EQ(user.winRound, max + 1);
    EXPECT_EQ(user.currentStreak, max + 1);
    // The best was read as 0 and the current streak as the limit, so the win lifts the best
    // straight to the new current value.
    EXPECT_EQ(user.maxStreak, max + 1);
    EXPECT_EQ(user.guessWinRound.at(6), max + 1);
    EXPECT_EQ(user.currentDailyGameStreak, max + 1);
    EXPECT_EQ(user.guessDailyGameWinRound.at(4), max + 1);
    // This total counts wins in both modes, so it is raised by two while the practice and daily
    // counters each rise by one.
    EXPECT_EQ(user.totalWinGameInEveryMode, max + 2);
    EXPECT_EQ(user.newGameCount, max + 1);
    // The next start reads what was saved as it is.
    EXPECT_EQ(StoredUserData()["winRound"], max + 1);
}

}  // namespace
}  // namespace PlayerTests
