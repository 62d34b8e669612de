/*
 * Checks reminders that pop up on the desktop while the game is in the background. Tests schedule
 * reminders at offsets from a fixed time, pause the application and let time pass, and the service
 * then shows popups through a fake notifier that records them. Clicks queued in the fake travel
 * the other way and lead to the opened callback and a raised window. Pending and shown reminders
 * are kept in the save store, so it must be open before a service is made, and a later service can
 * pick them up from there.
 */
#include "engine/DesktopNotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "support/LinkRecordingPlatform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::DesktopNotificationService;
using Notification = Engine::NotificationService::Notification;

// Popups that are kept in a list; clicks are queued by the test.
class FakeNotifier : public Engine::DesktopNotifier {
public:
    struct Popup {
        uint32_t id;
        std::string title;
        std::string text;
    };
    bool IsAvailable() override { return available; }
    uint32_t Show(const std::string& title, const std::string& text) override {
        // Zero means that no popup was made, so real ids have to start above it. They count up
        // from 7, and the tests rely on 7 for the first popup and 8 for the second.
        if (!available) return 0;
        shown.push_back({nextId, title, text});
        return nextId++;
    }
    void Close(uint32_t id) override { closed.push_back(id); }
    // Hands over the queued clicks and leaves the list empty, so a click is reported once however
    // often the service polls.
    std::vector<uint32_t> Poll() override { return std::exchange(clicks, {}); }

    bool available = true;
    uint32_t nextId = 7;
    std::vector<Popup> shown;
    std::vector<uint32_t> closed;
    std::vector<uint32_t> clicks;
};

class RaiseCountingPlatform : public TestSupport::LinkRecordingPlatform {
public:
    void RaiseWindow() override { ++raised; }
    int raised = 0;
};

constexpr int64_t NOW = 1710496800;  // a Friday, 10:00 UTC

class DesktopNotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));
        Engine::Clock::SetNow(static_cast<double>(NOW));
        Engine::Platform::Install(&platform);
    }
    void TearDown() override {
        // The platform is a member of the fixture, so it has to be uninstalled before the fixture
        // is destroyed, or the global pointer would dangle.
        Engine::Platform::Install(nullptr);
        Engine::Clock::UseSystemTime();
        Engine::SaveStore::Close();
    }

    // Game time passes: the clock and the scheduler move together, as in a frame.
    static void Pass(double seconds) {
        // Quarter seconds are exact in binary, so no rounding builds up: Pass(9) is 36 ticks and
        // ends exactly 9 seconds later. The clock moves before the tick, so the service sees the
        // new time in that tick.
        for (double t = 0; t < seconds; t += 0.25) {
            Engine::Clock::Advance(0.25);
            Engine::Scheduler::Main().Tick(0.25);
        }
    }

    // Offsets count from NOW and not from the current clock, and the list keeps the order given,
    // so a test can pass reminders unsorted.
    static std::vector<Notification> Reminders(std::initializer_list<int64_t> offsets) {
        std::vector<Notification> list;
        for (int64_t offset : offsets)
            list.push_back({NOW + offset, "title +" + std::to_string(offset), "text +" + std::to_string(offset)});
        return list;
    }

    Engine::World world;
    TestSupport::TempDir data{"notifications"};
    TestSupport::LogCapture log;
    RaiseCountingPlatform platform;
    FakeNotifier notifier;
};

TEST_F(DesktopNotificationServiceTest, ADueReminderPopsUpOnlyWhileTheGameIsAway) {
    DesktopNotificationService service(notifier);
    EXPECT_TRUE(service.AreNotificationsEnabled());
    service.Schedule(Reminders({30, 10}), "channel");
    ASSERT_EQ(service.GetPending().size(), 2u);
    EXPECT_EQ(service.GetPending()[0].fireTime, NOW + 10) << "kept earliest first";

    Engine::Application::Main().Pause();
    // This ends at NOW + 9, one second short of the first reminder; two more seconds pass it. The
    // 30 seconds after Resume end at NOW + 41, beyond the second one.
    Pass(9);
    EXPECT_TRUE(notifier.shown.empty()) << "nothing before its time";
    Pass(2);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].title, "title +10");
    EXPECT_EQ(notifier.shown[0].text, "text +10");
    EXPECT_EQ(service.GetShown(), std::vector<uint32_t>{7});

    // Back in the foreground, the next one falls due and is dropped.
    Engine::Application::Main().Resume();
    Pass(30);
    EXPECT_EQ(notifier.shown.size(), 1u);
    EXPECT_TRUE(service.GetPending().empty());
    EXPECT_TRUE(log.Has({"fell due in the foreground"}));
}

TEST_F(DesktopNotificationServiceTest, AfterASleepOnlyTheLatestDueReminderShows) {
    DesktopNotificationService service(notifier);
    service.Schedule(Reminders({10, 20, 30, 4000}), "channel");
    Engine::Application::Main().Pause();
    // Moves the clock without a tick, so the service finds the reminders at 10, 20 and 30 due all
    // at once. It shows the last of them and drops the other two, while the one at 4000 stays
    // pending.
    Engine::Clock::Advance(100);  // the machine slept past three of them
    Pass(1);
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].title, "title +30");
    ASSERT_EQ(service.GetPending().size(), 1u);
    EXPECT_EQ(service.GetPending()[0].fireTime, NOW + 4000);
}

TEST_F(DesktopNotificationServiceTest, AClickOnOurPopupRaisesTheGameAsOpenedFromANotification) {
    DesktopNotificationService service(notifier);
    int opened = 0;
    service.SetOnOpened([&] { ++opened; });
    service.Schedule(Reminders({1}), "channel");
    Engine::Application::Main().Pause();
    Pass(2);
    ASSERT_EQ(service.GetShown().size(), 1u);

    // The service has to compare ids with those it has shown, since a notifier may report clicks
    // on popups that are not its own.
    notifier.clicks = {99};  // another program's popup
    Pass(1);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(service.WasOpenedFromNotification());

    notifier.clicks = {7};
    Pass(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(platform.raised, 1);
    EXPECT_TRUE(service.WasOpenedFromNotification());
    EXPECT_TRUE(service.GetShown().empty());
}

TEST_F(DesktopNotificationServiceTest, CancellingTakesDownWhatIsShownAndDropsWhatWaits) {
    DesktopNotificationService service(notifier);
    service.Schedule(Reminders({1, 500}), "channel");
    Engine::Application::Main().Pause();
    Pass(2);
    service.CancelAll();
    EXPECT_EQ(notifier.closed, std::vector<uint32_t>{7});
    EXPECT_TRUE(service.GetPending().empty());
    EXPECT_TRUE(service.GetShown().empty());
    // Runs to NOW + 602, well past the cancelled reminder at 500, so a leftover would have popped
    // up.
    Pass(600);
    EXPECT_EQ(notifier.shown.size(), 1u);
    EXPECT_FALSE(Engine::Scheduler::Main().HasPendingWork()) << "nothing left to look at";
}

TEST_F(DesktopNotificationServiceTest, ARestartKnowsWhatIsPendingAndWhatIsShown) {
    {
        // The inner block ends the first service without cancelling, as quitting the game would.
        // The popup at 1 has been shown by then and the reminder at 500 still waits.
        DesktopNotificationService before(notifier);
        before.Schedule(Reminders({1, 500}), "channel");
        Engine::Application::Main().Pause();
        Pass(2);
    }
    // Read before the store is opened again, so it covers the writes of the first service.
    const int writes = Engine::SaveStore::GetWriteCount(DesktopNotificationService::FILE);
    EXPECT_LE(writes, 2) << "one write to schedule, one when the first shows";
    ASSERT_TRUE(Engine::SaveStore::Open(data.GetPath()));  // read from disk again
    DesktopNotificationService after(notifier);
    ASSERT_EQ(after.GetPending().size(), 1u);
    EXPECT_EQ(after.GetPending()[0].title, "title +500");
    EXPECT_EQ(after.GetShown(), std::vector<uint32_t>{7});
    // The application is still paused from the first block, so the reminder at 500 is shown and
    // not dropped.
    Pass(600);
    EXPECT_EQ(notifier.shown.size(), 2u) << "the restarted game delivers it";
    after.CancelAll();
    // The later service also closes popup 7, which it knows just from the saved list.
    EXPECT_EQ(notifier.closed, (std::vector<uint32_t>{7, 8}));
}

TEST_F(DesktopNotificationServiceTest, AForeignScheduleFileIsReadAsFarAsItMakesSense) {
    // One entry of four is usable. The others have a time that is text, are no object at all, or
    // have a number as title; they are skipped without losing the good one between them.
    ASSERT_TRUE(Engine::SaveStore::Set(DesktopNotificationService::FILE, "pending",
                                       nlohmann::json::parse(R"([{"time": "soon", "title": "a", "text": "b"},
                                           7, {"time": 1710496900, "title": "kept", "text": "yes"},
                                           {"time": 1710496900, "title": 3}])")));
    // Just 12 can be a popup id: zero means none, -4 is negative, "x" is text, and 99999999999 is
    // above 4294967295, the largest 32-bit unsigned value.
    ASSERT_TRUE(Engine::SaveStore::Set(DesktopNotificationService::FILE, "shown",
                                       nlohmann::json::parse(R"([0, -4, "x", 12, 99999999999])")));
    DesktopNotificationService service(notifier);
    ASSERT_EQ(service.GetPending().size(), 1u);
    EXPECT_EQ(service.GetPending()[0].title, "kept");
    EXPECT_EQ(service.GetShown(), std::vector<uint32_t>{12});
}

TEST_F(DesktopNotificationServiceTest, WithoutANotifierNothingIsEnabledAndNothingBreaks) {
    notifier.available = false;
    DesktopNotificationService service(notifier);
    EXPECT_FALSE(service.AreNotificationsEnabled());
    bool granted = false;
    service.RequestPermission([&](bool answer) { granted = answer; });
    EXPECT_TRUE(granted) << "a desktop asks nobody";
    service.Schedule(Reminders({1}), "channel");
    Engine::Application::Main().Pause();
    Pass(3);
    EXPECT_TRUE(notifier.shown.empty());
    // The reminder falls due, but no popup comes of it, so nothing may be recorded as shown.
    EXPECT_TRUE(service.GetShown().empty());
}

}  // namespace
