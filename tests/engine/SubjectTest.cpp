/*
 * Sends integers through a Subject and checks which handlers receive them, in what order and for
 * how long. A subscription lasts as long as its handle, so the cases keep, move, dispose or drop
 * handles and then look at what the next value reaches. Several of them change the subscriptions,
 * send another value, throw or destroy the subject from inside a handler, while a delivery is
 * still under way.
 */
#include "engine/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SubscriptionBag.h"

namespace Engine {
namespace {

class SubjectTest : public ::testing::Test {
protected:
    // The handle has to be stored by the caller: dropping it ends the subscription at once. Each
    // delivery is logged as the tag followed by the value, such as a1.
    Subscription Record(const std::string& tag) {
        return subject.Subscribe([this, tag](const int& v) { calls.push_back(tag + std::to_string(v)); });
    }

    Subject<int> subject;
    std::vector<std::string> calls;
};

TEST_F(SubjectTest, DeliversEveryValueToEverySubscriberInSubscriptionOrder) {
    Subscription a = Record("a");
    Subscription b = Record("b");
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(SubjectTest, DisposingDestroyingOrReassigningAHandleUnsubscribes) {
    Subscription disposed = Record("d");
    Subscription reassigned = Record("r");
    Subscription kept = Record("k");
    { Subscription scoped = Record("s"); }
    disposed.Dispose();
    // Disposing the same handle again has no effect.
    disposed.Dispose();
    // Assigning an empty handle over a live one ends the subscription it held.
    reassigned = Subscription();
    subject.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"k1"}));
    EXPECT_EQ(subject.GetSubscriberCount(), 1u);
}

TEST_F(SubjectTest, MovedHandleKeepsTheSubscriptionAndTheMovedFromOneIsInert) {
    Subscription original = Record("a");
    Subscription moved = std::move(original);
    // The moved-from handle no longer refers to the subscription, so this must not end it; a1
    // still arrives below.
    original.Dispose();
    EXPECT_FALSE(original.IsActive());
    subject.OnNext(1);
    moved.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
}

TEST_F(SubjectTest, HandlerAddedDuringDeliveryFirstSeesTheNextValue) {
    std::vector<Subscription> added;
    Subscription adder = subject.Subscribe([&](const int& v) {
        calls.push_back("adder" + std::to_string(v));
        // The handle is kept outside the handler, or the new subscription would end on return. The
        // check for empty makes sure it is added only once.
        if (added.empty()) added.push_back(Record("late"));
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder1", "adder2", "late2"}));
}

TEST_F(SubjectTest, HandlerRemovedDuringDeliveryIsNotCalledAgain) {
    // Declared ahead of the handlers, which capture them by reference and use them once they have
    // been assigned.
    Subscription later;
    Subscription self;
    Subscription remover = subject.Subscribe([&](const int& v) {
        calls.push_back("remover" + std::to_string(v));
        later.Dispose();
    });
    self = subject.Subscribe([&](const int& v) {
        calls.push_back("self" + std::to_string(v));
        self.Dispose();
    });
    later = Record("later");
    Subscription last = Record("last");
    subject.OnNext(1);
    subject.OnNext(2);
    // The remover runs before later has had its turn, so later misses even the first value. The
    // self handler finishes the call in which it disposes itself and gets nothing after that.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover1", "self1", "last1", "remover2", "last2"}));
    EXPECT_EQ(subject.GetSubscriberCount(), 2u);
}

TEST_F(SubjectTest, NestedValueSentFromAHandlerReachesEveryoneBeforeTheOuterContinues) {
    Subscription first = subject.Subscribe([&](const int& v) {
        calls.push_back("first" + std::to_string(v));
        // The condition stops the nesting at one level; without it each value would send another
        // without end.
        if (v == 1) subject.OnNext(2);
    });
    Subscription second = Record("second");
    subject.OnNext(1);
    // The inner value 2 reaches both handlers before the outer delivery goes on, so second sees 2
    // before 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "second2", "second1"}));
}

TEST_F(SubjectTest, ThrowingHandlerLeavesTheSubjectUsable) {
    Subscription removed = Record("removed");
    // Changes the subscriptions and then throws in the same delivery, so the removal has to hold
    // although OnNext is left by an exception.
    Subscription thrower = subject.Subscribe([&](const int& v) {
        removed.Dispose();
        if (v == 1) throw std::runtime_error("handler failed");
    });
    Subscription after = Record("after");
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    // The handler subscribed ahead of the thrower has already logged the first value, which is not
    // what is checked here.
    calls.clear();
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"after2"}));
    EXPECT_EQ(subject.GetSubscriberCount(), 2u);
}

TEST(SubjectLifetimeTest, SubscriptionsOutlivingTheSubjectAreHarmless) {
    auto subject = std::make_unique<Subject<int>>();
    Subscription outliving = subject->Subscribe([](const int&) {});
    subject.reset();
    // The end of the subject does not change the handle: it stays active until it is disposed,
    // which must work without the subject.
    EXPECT_TRUE(outliving.IsActive());
    outliving.Dispose();
    EXPECT_FALSE(outliving.IsActive());
}

TEST(SubjectLifetimeTest, SubjectDestroyedByItsOwnHandlerFinishesTheDelivery) {
    auto subject = std::make_unique<Subject<int>>();
    int laterCalls = 0;
    // Resets the pointer while OnNext is still running on the subject. The delivery goes on to the
    // later handler, so it cannot depend on the subject object still being there.
    Subscription destroyer = subject->Subscribe([&](const int&) { subject.reset(); });
    Subscription later = subject->Subscribe([&](const int&) { ++laterCalls; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(laterCalls, 1);
}

TEST(SubscriptionBagTest, EndsAllItsSubscriptionsTogetherAndCanBeRefilled) {
    Subject<int> subject;
    int calls = 0;
    SubscriptionBag bag;
    bag += subject.Subscribe([&](const int&) { ++calls; });
    bag.Add(subject.Subscribe([&](const int&) { ++calls; }));
    subject.OnNext(1);
    bag.Dispose();
    subject.OnNext(2);
    // Two handlers received the first value and none the second, which came after the bag was
    // disposed.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(bag.IsEmpty());

    bag += subject.Subscribe([&](const int&) { ++calls; });
    subject.OnNext(3);
    EXPECT_EQ(calls, 3);
}

TEST(SubscriptionBagTest, DestroyingTheBagUnsubscribes) {
    Subject<int> subject;
    int calls = 0;
    {
        // The inner scope destroys the bag before the value is sent, with no call to Dispose.
        SubscriptionBag bag;
        bag += subject.Subscribe([&](const int&) { ++calls; });
    }
    subject.OnNext(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(subject.HasSubscribers());
}

}  // namespace
}  // namespace Engine
