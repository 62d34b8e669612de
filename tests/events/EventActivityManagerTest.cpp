/*
 * Drives the event manager through event windows, level progress and card unlocks, against a save
 * store in a temporary folder and a clock the tests set by hand. The manager and the card map are
 * singletons, so the fixture resets both before and after a test and installs a calendar of two
 * windows with a gap between them. Tests move time with SetNow, change the fake game's boards to
 * stand for guesses, and call Restart to check what reached the disk. The store has to be open
 * before the manager reads or saves anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "events/CardMapManager.h"
#include "events/EventActivityManager.h"
#include "player/PlayerWorld.h"
#include "player/RunningGameSource.h"
#include "support/TempDir.h"
#include "support/TimeZoneScope.h"

namespace OrvaneGame {
namespace {

// 2025-03-22 16:00 to 2025-04-01 12:00 UTC, and the next window.
constexpr int64_t EASTER_START = 1742659200;
// TRAVEL_START follows 360000 seconds (100 hours) later, which leaves a gap where no event runs.
constexpr int64_t EASTER_END = 1743508800;
constexpr int64_t TRAVEL_START = 1743868800;
constexpr int64_t TRAVEL_END = 1744718400;

// The grid sides 3, 4 and 4 give cards of 9, 16 and 16 levels, so the cards start at levels 0, 9
// and 25 and the event has 41 levels. The title is the name with "UI_" in front, so a test can
// tell the two apart.
EventParam Event(const std::string& name, int64_t start, int64_t end) {
    return {name, start, end, "UI_" + name, {{0, 3}, {1, 4}, {2, 4}}, {{0, 0}, {1, 9}, {2, 25}}};
}

// The boards a running game would report.
class FakeGame : public RunningGameSource {
public:
    // Handed over as they stand; a test edits them between two saves to play a further guess.
    std::vector<WordPosData> boards;
    GameMode GetSaveGameMode() const override { return GameMode::None; }
    std::vector<WordPosData> GetSaveGameBoards() const override { return boards; }
};

class EventActivityManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::SaveStore::Open(mFolder.GetPath()));
        Events().ResetForTests();
        CardMapManager::Instance().ResetForTests();
        Events().SetRunningGameSource(&mGame);
        // An hour past the start, because the start second itself lies outside the window.
        SetNow(EASTER_START + 3600);
        Events().SetCalendar({Event("20250302_easter", EASTER_START, EASTER_END),
                              Event("20250401_traveltime", TRAVEL_START, TRAVEL_END)});
    }
    void TearDown() override {
        // mGame dies with the fixture while the singleton lives on, so the pointer is taken back
        // first.
        Events().SetRunningGameSource(nullptr);
        Events().ResetForTests();
        CardMapManager::Instance().ResetForTests();
        Engine::SaveStore::Close();
    }

    static EventActivityManager& Events() { return EventActivityManager::Instance(); }
    static void SetNow(int64_t seconds) { Engine::Clock::SetNow(static_cast<double>(seconds)); }
    // Turns the null of "no running event" into an empty string, so one comparison covers both
    // outcomes.
    static std::string Running() {
        const EventParam* event = Events().GetActiveEventParam();
        return event != nullptr ? event->eventName : "";
    }
    // Reads the store back from disk, as a new start of the game does.
    void Restart() {
        Engine::SaveStore::Close();
        ASSERT_TRUE(Engine::SaveStore::Open(mFolder.GetPath()));
        // A copy, not a reference, so the calendar survives the reset and can be installed again
        // after Init.
        auto calendar = Events().GetEvents();
        Events().ResetForTests();
        Events().Init();  // no assets here: an empty calendar, then the store
        Events().SetCalendar(calendar);
    }

    TestSupport::TempDir mFolder{"events"};
    // Declared after mFolder, so the world is destroyed before the folder is.
    std::optional<PlayerWorld> mWorld{std::in_place};
    FakeGame mGame;
};

TEST_F(EventActivityManagerTest, BothBoundsOfAWindowAreOutsideIt) {
    struct Case {
        int64_t now;
        const char* running;
    };
    const Case cases[] = {
        {EASTER_START, ""},
        {EASTER_START + 1, "20250302_easter"},
        {EASTER_END - 1, "20250302_easter"},
        {EASTER_END, ""},
        {EASTER_END + 3600, ""},  // between two windows
        {TRAVEL_START + 1, "20250401_traveltime"},
    };
    // Nothing but the clock changes between cases, so the active event has to be judged against
    // the current time at each query.
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(Running(), c.running) << c.now;
    }
}

TEST_F(EventActivityManagerTest, AnEventWhoseEndWasHandledNeverRunsAgain) {
    // The handled mark outranks the window: at this same time the event would otherwise be
    // running, as the window test shows for times inside it.
    Events().SetEventViewEnd("20250302_easter");
    SetNow(EASTER_START + 3600);  // the clock set back into its window
    EXPECT_EQ(Running(), "");
}

TEST_F(EventActivityManagerTest, EndedEventsAreHandledOneDialogAtATimeInCalendarOrder) {
    Events().SetCurEventLevelId(0);
    Events().GenerateEventLevelData();  // progress in Easter
    SetNow(TRAVEL_START + 60);
    // Moves the manager on to the travel event before a level is generated; the level 3 record
    // then counts for that event and not for Easter.
    Events().CheckCurEventParam();
    Events().SetCurEventLevelId(3);
    Events().GenerateEventLevelData();  // progress in the travel event
    SetNow(TRAVEL_END + 60);

    // Both windows are over by now. One call marks Easter as handled and drops its progress,
    // leaving the travel event's single record for the next call.
    EXPECT_TRUE(Events().PopEventEndView());
    EXPECT_TRUE(Events().IsViewEventEnd("20250302_easter"));
    EXPECT_FALSE(Events().IsViewEventEnd("20250401_traveltime"));
    EXPECT_EQ(Events().GetEventProgDataNum("20250302_easter"), 0);
    EXPECT_EQ(Events().GetEventProgDataNum("20250401_traveltime"), 1);

    EXPECT_TRUE(Events().PopEventEndView());
    EXPECT_EQ(Events().GetEventProgDataNum("20250401_traveltime"), 0);
    // Both events carry the handled mark now, so there is no dialog left to show.
    EXPECT_FALSE(Events().PopEventEndView());
}

TEST_F(EventActivityManagerTest, AnEndedEventWithoutProgressIsHandledSilently) {
    SetNow(EASTER_END + 60);
    // False means no dialog, yet the call still has an effect: it marks the event as handled.
    EXPECT_FALSE(Events().PopEventEndView());
    EXPECT_TRUE(Events().IsViewEventEnd("20250302_easter"));
}

TEST_F(EventActivityManagerTest, AGuessSavesTheBoardsAndTheLastSolvedBoardDropsThem) {
    Events().SetCurEventLevelId(7);
    Events().GenerateEventLevelData();
    ASSERT_EQ(Events().GetEventDataKey(7), "20250302_easter_7");

    // Result 0 means solved and 1 unsolved. CAROL is solved from the start, so HOLLY alone keeps
    // the level open.
    mGame.boards = {{WordPos::LeftTop, "HOLLY", 1, {"CAROL"}, 1, false},
                    {WordPos::RightTop, "CAROL", 1, {"CAROL"}, 0, false}};
    Events().SaveEventProgData(false);
    const EventActivityDataStruct* record = Events().GetEventDataStruct(7);
    ASSERT_TRUE(record->IsValid());
    EXPECT_EQ(record->wordPosDataList->size(), 2u);
    // The boards went in with the flag false; saving sets it because the board holds a whole word.
    EXPECT_TRUE(record->wordPosDataList->front().dataValidFlag);
    EXPECT_FALSE(record->isCompleted);

    // Kept over a restart.
    Restart();
    Events().SetCurEventLevelId(7);
    ASSERT_EQ(Events().GetCurEventLevelBoards().size(), 2u);

    // HOLLY was the last unsolved board, so this save completes the level.
    mGame.boards[0].result = 0;
    Events().SaveEventProgData(false);
    // Fetched again, since the earlier pointer was taken before the restart reloaded the records.
    record = Events().GetEventDataStruct(7);
    EXPECT_TRUE(record->isCompleted);
    EXPECT_FALSE(record->wordPosDataList.has_value());
}

TEST_F(EventActivityManagerTest, ALevelWithoutAWholeWordKeepsNoBoards) {
    Events().SetCurEventLevelId(2);
    Events().GenerateEventLevelData();
    // "HOL" is three letters of a five-letter answer. The record exists afterwards but does not
    // count as valid.
    mGame.boards = {{WordPos::LeftTop, "HOLLY", 0, {"HOL"}, 1, false}};
    Events().SaveEventProgData(false);
    EXPECT_FALSE(Events().GetEventDataStruct(2)->IsValid());
}

TEST_F(EventActivityManagerTest, ALostLevelNeedsAnAdAndTheNextUnsolvedLevelIsOffered) {
    CardMapManager::Instance().SetMapParam({{0, 3}, {1, 4}, {2, 4}}, {{0, 0}, {1, 9}, {2, 25}});
    for (int level : {0, 1}) {
        Events().SetCurEventLevelId(level);
        // The returned pointer leads to the manager's own record, so setting the field here
        // changes what the queries below see.
        Events().GenerateEventLevelData()->isCompleted = true;
    }
    EXPECT_EQ(Events().GetNextUnlockLevel(), 2);
    // Card 0 covers levels 0 to 8, so both completed levels fall on it.
    EXPECT_EQ(Events().GetCompletedNumByCardIndex(0), 2);
    Events().SetCurEventLevelId(2);
    EventActivityDataStruct* lost = Events().GenerateEventLevelData();
    lost->Reset(false);
    lost->SetWatchRv();
    // No separate save call comes before this, so the lost state must have reached the store
    // through the calls on the record.
    Restart();
    EXPECT_TRUE(Events().GetEventDataStruct(2)->needRv);
    EXPECT_FALSE(Events().IsAllCompleted());
}

TEST_F(EventActivityManagerTest, ACardKeepsTheDateItWasFirstCompleted) {
    // The date is written in local time; a fixed zone keeps it the same on whatever machine runs
    // the test.
    TestSupport::TimeZoneScope utc("UTC");
    SetNow(EASTER_START + 3600);
    Events().UnlockCard("tex_20250302_easter_card_0");
    // Still inside the window. If the second unlock replaced the first, the date would read
    // 2025-3-25.
    SetNow(EASTER_START + 3 * 86400);
    Events().UnlockCard("tex_20250302_easter_card_0");
    Restart();
    const auto& cards = Events().GetAllUnlockCardData();
    ASSERT_EQ(cards.size(), 1u);
    const UnlockCardParam& card = cards.begin()->second;
    // The card stores the event's title, while the count below is asked for by the calendar name.
    EXPECT_EQ(card.eventName, "UI_20250302_easter");
    EXPECT_EQ(Events().GetUnlockCardNumByEventName("20250302_easter"), 1);
    EXPECT_EQ(card.date, "2025-3-22");
}

TEST_F(EventActivityManagerTest, CardsAndInfoNeedARunningEvent) {
    EXPECT_EQ(Events().GetCardName(1), "tex_20250302_easter_card_1");
    EXPECT_EQ(Events().GetEventLevelNum(), 41);
    // The travel window is still days away, so no event takes over and the queries fall back to
    // empty values and 0.
    SetNow(EASTER_END + 60);
    Events().CheckCurEventParam();
    EXPECT_EQ(Events().GetCardName(1), "");
    EXPECT_EQ(Events().GetEventLevelNum(), 0);
    EXPECT_EQ(Events().GetEventEntryIconName(), "");
}

}  // namespace
}  // namespace OrvaneGame
