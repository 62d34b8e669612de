/*
 * Checks the reminders that the native manager hands to the notification service: their times,
 * their texts, their cancelling, the permission request and the tap that opens the game. A fake
 * service collects what is scheduled, and the clock and the time zone are fixed, so the expected
 * times can be computed exactly. Tests set the clock first, then call AddLocalNoti and read the
 * fake's pending list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ServicesFixture.h"
#include "engine/Clock.h"
#include "services/NativeManager.h"
#include "support/FakeNotificationService.h"
#include "support/TimeZoneScope.h"

namespace ServicesTests {
namespace {

using Brickfold::Scripts::Services::NativeManager;
using TestSupport::FakeNotificationService;

// A platform that answers a given Android API level.
class ApiLevelPlatform : public TestSupport::LinkRecordingPlatform {
public:
    int GetAndroidApiLevel() const override { return apiLevel; }
    int apiLevel = -1;
};

// The bridge over a fake notification service, the clock set by hand, in a
// zone with daylight saving time (central Europe: summer time from the
// last Sunday of March, 02:00, to the last Sunday of October, 03:00).
class ReminderScheduleTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto owned = std::make_unique<FakeNotificationService>();
        // The manager takes ownership in the next line, and the tests keep this pointer to look
        // inside the service. It is valid until TearDown removes the service.
        fake = owned.get();
        NativeManager::Instance().SetNotificationService(std::move(owned));
    }
    void TearDown() override {
        NativeManager::Instance().SetNotificationService(nullptr);
        // The callback may refer to local variables of a finished test, so it must not stay in the
        // singleton.
        NativeManager::Instance().SetOnLaunchFromNotification({});
        Engine::Clock::UseSystemTime();
        ServicesFixture::TearDown();
    }

    // Turns a wall-clock time of the fixture's zone into a stamp. With tm_isdst at -1, mktime
    // decides itself whether summer time applies. It also carries days past the end of a month
    // over: March 40 becomes April 9, which the schedule test relies on.
    static int64_t Local(int year, int month, int day, int hour, int minute) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&local));
    }

    static std::tm LocalTm(int64_t stamp) {
        const std::time_t time = static_cast<std::time_t>(stamp);
        std::tm local{};
        localtime_r(&time, &local);
        return local;
    }

    // Without a text table a text key reads as itself: the content number
    // is the key's tail.
    static int ContentNumber(const std::string& title, const char* key) {
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // text begins with the key. What follows is the number: a key with 7 behind it gives 7.
        EXPECT_EQ(title.rfind(key, 0), 0u) << title;
        return std::stoi(title.substr(std::string(key).size()));
    }

    // In this notation the sign counts westwards, so CET-1 is one hour ahead of UTC. As a member,
    // the zone is in place before SetUp and before a test computes its times.
    TestSupport::TimeZoneScope zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    FakeNotificationService* fake = nullptr;
};

TEST_F(ReminderScheduleTest, SixtyRemindersAtFourHoursOnEachOfTheNextFifteenDays) {
    struct Case {
        const char* what;
        int64_t now;
        int firstDay;  // day of month of the first reminder (March 2024)
    };
    // The first reminder is expected on the day after today in each case, even at 8:00, when all
    // four hours of today are still ahead.
    const Case cases[] = {
        {"a minute to midnight: none today", Local(2024, 3, 15, 23, 59), 16},
        {"just after midnight: still none today", Local(2024, 3, 15, 0, 0), 16},
        {"before the first hour of today", Local(2024, 3, 15, 8, 0), 16},
        {"summer time begins on the 31st", Local(2024, 3, 25, 23, 59), 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake->pending.clear();
        Engine::Clock::SetNow(static_cast<double>(c.now));
        NativeManager::Instance().AddLocalNoti();
        ASSERT_EQ(fake->pending.size(), 60u);
        const int hours[] = {9, 12, 17, 20};
        for (size_t i = 0; i < fake->pending.size(); ++i) {
            const std::tm at = LocalTm(fake->pending[i].fireTime);
            // Four reminders make a day: number 5 is on the second day at 12:00.
            const int dayOffset = static_cast<int>(i / 4);
            EXPECT_EQ(at.tm_hour, hours[i % 4]) << i;
            EXPECT_EQ(at.tm_min, 0) << i;
            // Comparing stamps catches the change to summer time. In the last case, numbers 20 to
            // 23 fall on March 31, when 9:00 is 07:00 UTC, while the day before it was 08:00 UTC.
            // Steps of 24 hours would arrive at 10:00 there.
            EXPECT_EQ(fake->pending[i].fireTime, Local(2024, 3, c.firstDay + dayOffset, hours[i % 4], 0)) << i;
        }
        // The last one: 20:00 fifteen days on.
        EXPECT_EQ(fake->pending.back().fireTime, Local(2024, 3, c.firstDay + 14, 20, 0));
    }
    EXPECT_TRUE(log.Has({"60 reminders scheduled"}));
}

TEST_F(ReminderScheduleTest, EveryTextThreeTimesInShuffledRoundsOfTwenty) {
    Engine::Clock::SetNow(static_cast<double>(Local(2024, 6, 1, 12, 0)));
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 3; ++run) {
        // The list is not cleared between runs, yet 60 are expected again, so a new schedule
        // replaces the old one.
        NativeManager::Instance().AddLocalNoti();
        ASSERT_EQ(fake->pending.size(), 60u);
        std::vector<int> order;
        for (size_t i = 0; i < fake->pending.size(); ++i) {
            const int title = ContentNumber(fake->pending[i].title, NativeManager::NOTI_TITLE_KEY);
            EXPECT_EQ(ContentNumber(fake->pending[i].text, NativeManager::NOTI_DES_KEY), title) << "a pair stays a pair";
            order.push_back(title);
        }
        // Entries 0 to 19, 20 to 39 and 40 to 59 are sorted separately, and each must give exactly
        // 1 to 20. So a text does not return before the other 19 of its round are used.
        for (size_t round = 0; round < 3; ++round) {
            std::vector<int> numbers(order.begin() + round * 20, order.begin() + round * 20 + 20);
            std::sort(numbers.begin(), numbers.end());
            for (int n = 1; n <= 20; ++n) EXPECT_EQ(numbers[n - 1], n) << "round " << round;
        }
        orders.insert(order);
    }
    // Three runs in the same order would mean no shuffle (a chance of one
    // in 20! squared).
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(ReminderScheduleTest, PausingTwiceLeavesSixtyAndResumingCancelsThemAll) {
    Engine::Clock::SetNow(static_cast<double>(Local(2024, 6, 1, 12, 0)));
    NativeManager& native = NativeManager::Instance();
    native.AddLocalNoti();
    native.AddLocalNoti();
    EXPECT_EQ(fake->pending.size(), 60u);
    // Each of the two calls registered a channel, and the last reminder has to be on the newer
    // one.
    ASSERT_EQ(fake->channels.size(), 2u);
    EXPECT_EQ(fake->scheduledOn.back(), fake->channels.back().id) << "scheduled on the channel it registered";
    native.RemoveLocalNoti();
    EXPECT_TRUE(fake->pending.empty());
}

TEST_F(ReminderScheduleTest, ThePermissionIsAskedOnlyFromApiLevel33AndTheAnswerLogged) {
    ApiLevelPlatform levels;
    // The platform is global and points to a local object here, so the fixture's own is installed
    // again before this test returns.
    Engine::Platform::Install(&levels);
    struct Case {
        int apiLevel;
        bool grants;
        int requests;
        const char* logged;
    };
    const Case cases[] = {
        {-1, true, 0, nullptr},  // a desktop: nothing to ask
        {32, true, 0, nullptr},
        {33, true, 1, "android.permission.POST_NOTIFICATIONS has been granted..."},
        {34, false, 1, "android.permission.POST_NOTIFICATIONS has denied..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apiLevel);
        levels.apiLevel = c.apiLevel;
        fake->grants = c.grants;
        // The counter and the log are reset per case, so each case sees only its own request and
        // message.
        fake->permissionRequests = 0;
        log.Clear();
        NativeManager::Instance().RequestNotificationPermissionOnAndroid13();
        EXPECT_EQ(fake->permissionRequests, c.requests);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Has({c.logged}));
        }
    }
    Engine::Platform::Install(&platform);
}

TEST_F(ReminderScheduleTest, ATapOnAReminderReachesTheGame) {
    int launches = 0;
    NativeManager::Instance().SetOnLaunchFromNotification([&] { ++launches; });
    // Asked before the tap as well, so the true below can only come from the tap.
    EXPECT_FALSE(NativeManager::Instance().CheckAppLaunchFromNotification());
    fake->Tap();
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(NativeManager::Instance().CheckAppLaunchFromNotification());
}

}  // namespace
}  // namespace ServicesTests
