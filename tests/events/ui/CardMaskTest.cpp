/*
 * Checks how the card mask turns the saved boards of an event level into a progress value from 0
 * to 1. The fixture starts one event and generates a record for level 4; the test then swaps
 * boards into that record and asks for the progress.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "events/EventActivityManager.h"
#include "events/ui/CardMask.h"
#include "support/TempDir.h"

namespace Orvane::UI {
namespace {

using OrvaneGame::EventActivityManager;
using OrvaneGame::WordPos;
using OrvaneGame::WordPosData;

class CardMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::SaveStore::Open(mFolder.GetPath()));
        // A minute into the window, so the event is running when the level record is generated.
        Engine::Clock::SetNow(1742659200.0 + 60);
        Events().ResetForTests();
        Events().SetCalendar({{"20250302_easter", 1742659200, 1743508800, "UI_EASTER_EVENT_TITLE",
                               {{0, 3}, {1, 4}, {2, 4}}, {{0, 0}, {1, 9}, {2, 25}}}});
        Events().SetCurEventLevelId(4);
        Events().GenerateEventLevelData();
    }
    void TearDown() override {
        Events().ResetForTests();
        Engine::SaveStore::Close();
    }
    static EventActivityManager& Events() { return EventActivityManager::Instance(); }

    TestSupport::TempDir mFolder{"cardmask"};
};

TEST_F(CardMaskTest, ProgressScoresEachBoardsBestWord) {
    struct Case {
        std::vector<WordPosData> boards;
        float progress;
    };
    // The cases fit 20 points for a letter in place and 10 for one elsewhere: HOTEL against HOLLY
    // gives 20 + 20 + 10 = 50. A solved board is worth 100, hence 400 for four.
    const Case cases[] = {
        // A record without boards: no progress.
        {{}, 0},
        // Two letters in place and one elsewhere on one board: 50 / 400.
        {{{WordPos::LeftTop, "HOLLY", 1, {"HOTEL"}, 1, true}}, 0.125f},
        // The best word of the board counts, not the last.
        {{{WordPos::LeftTop, "HOLLY", 2, {"HOTEL", "ZZZZZ"}, 1, true}}, 0.125f},
        // Four solved boards are the whole bar.
        {{{WordPos::LeftTop, "HOLLY", 1, {"HOLLY"}, 0, true},
          {WordPos::RightTop, "CAROL", 1, {"CAROL"}, 0, true},
          {WordPos::LeftBottom, "CANDY", 1, {"CANDY"}, 0, true},
          {WordPos::RightBottom, "MERRY", 1, {"MERRY"}, 0, true}},
         1.0f},
    };
    for (const Case& c : cases) {
        // Assigning an empty list still gives the record a list, just one without boards.
        Events().GetEventDataStruct(4)->wordPosDataList = c.boards;
        EXPECT_FLOAT_EQ(CardMask::GetProgressByLevel(4), c.progress);
    }
    EXPECT_FLOAT_EQ(CardMask::GetProgressByLevel(5), 0);  // never started
}

}  // namespace
}  // namespace Orvane::UI
