/*
 * Covers the event system on two levels: the static EventManager, which sends each event to the
 * subscribers of its class, and the EventCollector, which also finds dispatchers by number. The
 * small event structs differ in how they get an id: a member, a trait specialisation or not at
 * all. Tests on the manager share static state, so their fixture resets it before and after each
 * one and holds the subscriptions in a bag.
 */
#include "app/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventCollector.h"
#include "app/GameEvents.h"
#include "app/OrvaneEvents.h"
#include "engine/SubscriptionBag.h"
#include "engine/OrvaneLog.h"

namespace Orvane {
namespace {

using Brickfold::Scripts::GameEvents;
using Brickfold::Scripts::OrvaneEvents;

struct ZeroIdEvent {
    static constexpr int EventIDValue = 0;
};
struct NumberedEvent {
    static constexpr int EventIDValue = 7;
};
// Takes the same id as NumberedEvent on purpose, to provoke a clash.
struct ClashingEvent {
    static constexpr int EventIDValue = 7;
};
// Has no id member; the EventID specialisation below gives it 12.
struct TraitNumberedEvent {};
struct ScoreEvent {
    int score = 0;
};

}  // namespace

// Specialised outside the unnamed namespace, because a specialisation must be declared in a
// namespace that encloses the template, and ahead of the first use of this event's id.
template <>
struct EventID<TraitNumberedEvent> {
    static constexpr bool IsPresent = true;
    static constexpr int ID = 12;
};

namespace {

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::ResetForTests(); }
    void TearDown() override {
        // Drops the subscriptions while the subjects they belong to are still in place, then
        // resets the manager.
        subscriptions.Dispose();
        EventManager::ResetForTests();
    }

    // Subscribes a counter to one event class. The counter is a local of the test and is gone
    // before TearDown disposes the bag, so nothing may send events in between.
    template <typename T>
    void Count(int& counter) {
        subscriptions += EventManager::Register<T>().Subscribe([&counter](const T&) { ++counter; });
    }

    Engine::SubscriptionBag subscriptions;
};

TEST_F(EventManagerTest, StartGameSentTwiceIsDeliveredTwice) {
    int starts = 0;
    Count<GameEvents::StartGame>(starts);
    EventManager::Send(GameEvents::StartGame{});
    EventManager::Send(GameEvents::StartGame{});
    EXPECT_EQ(starts, 2);
}

TEST_F(EventManagerTest, EventSentBeforeAnyoneSubscribedIsLost) {
    EventManager::Send(GameEvents::StartGame{});
    int starts = 0;
    Count<GameEvents::StartGame>(starts);
    EXPECT_EQ(starts, 0);
    EventManager::Send(GameEvents::StartGame{});
    EXPECT_EQ(starts, 1);
}

TEST_F(EventManagerTest, EachClassHasItsOwnStreamAndCarriesItsData) {
    int starts = 0;
    int newGames = 0;
    std::vector<int> scores;
    Count<GameEvents::StartGame>(starts);
    Count<GameEvents::StartNewGame>(newGames);
    subscriptions += EventManager::Register<ScoreEvent>().Subscribe(
        [&](const ScoreEvent& e) { scores.push_back(e.score); });

    EventManager::Send(GameEvents::StartNewGame{});
    EventManager::Send(ScoreEvent{5});
    EventManager::Send(GameEvents::StartEventGame{});  // registered by nobody

    EXPECT_EQ(starts, 0);
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(scores, std::vector<int>{5});
    // Registering again returns the existing stream, which still has its one subscriber.
    EXPECT_EQ(EventManager::Register<GameEvents::StartGame>().GetSubscriberCount(), 1u);
}

TEST_F(EventManagerTest, DisposedSubscriptionHearsNothingMore) {
    int starts = 0;
    Engine::Subscription subscription =
        EventManager::Register<GameEvents::StartGame>().Subscribe([&](const auto&) { ++starts; });
    subscription.Dispose();
    EventManager::Send(GameEvents::StartGame{});
    EXPECT_EQ(starts, 0);
}

TEST_F(EventManagerTest, ResetLeavesEarlierSubscriptionsHarmless) {
    int starts = 0;
    Count<GameEvents::StartGame>(starts);
    EventManager::ResetForTests();
    EventManager::Send(GameEvents::StartGame{});
    EXPECT_EQ(starts, 0);
    // The streams were reset after this subscription was made, so disposing it now must still
    // work. TearDown then disposes the same bag once more.
    subscriptions.Dispose();
}

TEST(EventCollectorTest, IdsAboveZeroAreAlsoListedById) {
    EventCollector collector;
    Engine::Subject<ZeroIdEvent>& zero = collector.Register<ZeroIdEvent>();
    collector.Register<NumberedEvent>();
    collector.Register<TraitNumberedEvent>();
    collector.Register<GameEvents::Hint>();

    EXPECT_EQ(collector.GetDispatcherCount(), 4u);
    // Id 0 counts as having no number, so such events are found by class only, even when the class
    // declares the 0 itself.
    EXPECT_EQ(collector.FindDispatcher(0), nullptr);
    EXPECT_EQ(collector.FindDispatcher<ZeroIdEvent>()->GetEventID(), 0);
    EXPECT_EQ(&collector.FindDispatcher<ZeroIdEvent>()->GetEventSubject(), &zero);
    EXPECT_EQ(collector.FindDispatcher(7), collector.FindDispatcher<NumberedEvent>());
    EXPECT_EQ(collector.FindDispatcher(12), collector.FindDispatcher<TraitNumberedEvent>());
    EXPECT_EQ(collector.FindDispatcher<GameEvents::Hint>()->GetEventID(), 0);
}

TEST(EventCollectorTest, SecondClassWithATakenIdKeepsWorkingByClassAndIsLogged) {
    std::vector<std::string> errors;
    // The log must be switched on for the error to reach the sink. The sink writes to a local
    // vector, so it is removed before the test ends.
    OrvaneLog::SetEnabled(true);
    OrvaneLog::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    EventCollector collector;
    collector.Register<NumberedEvent>();
    int clashes = 0;
    Engine::Subscription subscription =
        collector.Register<ClashingEvent>().Subscribe([&](const ClashingEvent&) { ++clashes; });
    collector.Send(ClashingEvent{});
    OrvaneLog::SetSink(nullptr);
    OrvaneLog::SetEnabled(false);

    // The first class keeps number 7. The second is still delivered by class, and the clash is
    // logged once.
    EXPECT_EQ(collector.FindDispatcher(7), collector.FindDispatcher<NumberedEvent>());
    EXPECT_EQ(clashes, 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(EventIDTest, IsReadAtCompileTime) {
    // Ids are constants, so a mistake here stops the build instead of failing a run. A declared 0
    // is present, while StartGame has ID 0 without being present.
    static_assert(EventID<NumberedEvent>::ID == 7 && EventID<NumberedEvent>::IsPresent);
    static_assert(EventID<ZeroIdEvent>::ID == 0 && EventID<ZeroIdEvent>::IsPresent);
    static_assert(EventID<GameEvents::StartGame>::ID == 0 && !EventID<GameEvents::StartGame>::IsPresent);
    static_assert(EventID<TraitNumberedEvent>::ID == 12);
}

TEST(CommonMessagePanelTest, KeepsItsFieldsAndAlwaysHasACallableCallback) {
    int called = 0;
    OrvaneEvents::CommonMessagePanel shown(true, "Title", "Content", [&] { ++called; });
    shown.Callback();
    EXPECT_TRUE(shown.IsShow);
    EXPECT_EQ(shown.Title, "Title");
    EXPECT_EQ(shown.Content, "Content");
    EXPECT_EQ(called, 1);

    // A null callback must be replaced by something callable, as calling an empty std::function
    // would throw.
    OrvaneEvents::CommonMessagePanel empty(false, "", "", nullptr);
    EXPECT_NO_THROW(empty.Callback());
}

}  // namespace
}  // namespace Orvane
