/*
 * Tests the facade that connects commands, mediators and proxies by name. Recording versions of
 * all three write each hook and each notification into one shared log, so most tests register some
 * receivers, clear the log, send, and compare the exact order of lines. Much of the weight is on
 * changes made during delivery: receivers that remove others, remove themselves, add new ones or
 * send again from a handler. The GameFacade tests work on one shared instance and reset it around
 * their own use.
 */
#include "app/Facade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameFacade.h"
#include "app/NotiName.h"

namespace Orvane {
namespace {

using Brickfold::Scripts::GameFacade;
using Brickfold::Scripts::NotiName;

using Log = std::vector<std::string>;

// A mediator that writes what happens to it into a shared log and can run
// an extra action while it handles a notification.
class RecordingMediator : public Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests, Log& log)
        : Mediator(std::move(name)), mInterests(std::move(interests)), mLog(log) {}

    // Logs the read as well, so tests can see when the facade asks for the interests. The method
    // is const, but the log is a reference and can still be written.
    std::vector<std::string> ListNotificationInterests() const override {
        mLog.push_back(GetMediatorName() + " lists");
        return mInterests;
    }
    // Writes its line before running the extra action, so whatever the action causes appears after
    // it in the log.
    void HandleNotification(const Notification& notification) override {
        mLog.push_back(GetMediatorName() + " hears " + notification.GetName());
        if (onHandle) onHandle(notification);
    }
    void OnRegister() override { mLog.push_back(GetMediatorName() + " registered"); }
    void OnRemove() override { mLog.push_back(GetMediatorName() + " removed"); }

    std::function<void(const Notification&)> onHandle;

private:
    std::vector<std::string> mInterests;
    // Not owned; the log must outlive every use of the mediator.
    Log& mLog;
};

// Counts instances so a test can see that every send makes a new command.
class RecordingCommand : public Command {
public:
    // Static because the facade makes the commands itself and passes them no log. It must be set
    // before a command runs, which the fixture's SetUp does.
    static inline Log* log = nullptr;
    static inline int made = 0;

    RecordingCommand() { ++made; }
    void Execute(const Notification& notification) override {
        // Prints the number of instances made so far, so #2 on the second send proves that the
        // first command was not reused.
        log->push_back("command runs " + notification.GetName() + " #" + std::to_string(made));
    }
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingCommand::log = &log;
        RecordingCommand::made = 0;
    }

    // Returns a pointer shared with the facade, so a test can set onHandle after registering.
    std::shared_ptr<RecordingMediator> Register(const std::string& name, std::vector<std::string> interests) {
        auto mediator = std::make_shared<RecordingMediator>(name, std::move(interests), log);
        facade.RegisterMediator(mediator);
        return mediator;
    }

    Facade facade;
    Log log;
};

TEST_F(FacadeTest, CommandRunsInANewInstanceBeforeMediatorsAndBeforeSendReturns) {
    facade.RegisterCommand<RecordingCommand>("start.up");
    Register("LoadingPageMediator", {"start.up"});
    // Drops the lines written by registration, leaving only those of the sends.
    log.clear();

    facade.SendNotification("start.up");
    facade.SendNotification("start.up");

    EXPECT_EQ(log, (Log{"command runs start.up #1", "LoadingPageMediator hears start.up",
                        "command runs start.up #2", "LoadingPageMediator hears start.up"}));
}

TEST_F(FacadeTest, RegistrationReadsInterestsThenCallsTheHook) {
    Register("SoundManager", {NotiName::PLAY_SOUND});
    EXPECT_EQ(log, (Log{"SoundManager lists", "SoundManager registered"}));
    EXPECT_TRUE(facade.HasMediator("SoundManager"));
    EXPECT_NE(facade.RetrieveMediator<RecordingMediator>("SoundManager"), nullptr);
    EXPECT_EQ(facade.RetrieveMediator("Unknown"), nullptr);
}

TEST_F(FacadeTest, OnlyMediatorsThatListedTheNameHearIt) {
    // The sound mediator can handle "stop.sound" but does not list it.
    Register("SoundManager", {NotiName::PLAY_SOUND, NotiName::PAUSE_BG_MUSIC});
    Register("CoreGameViewMediator", {NotiName::UPDATE_AWARD_TIPS, NotiName::UPDATE_TIPS_TEXT});
    Register("SettingViewUIMediator", {NotiName::UPDATE_AWARD_TIPS});
    log.clear();

    facade.SendNotification(NotiName::STOP_SOUND);
    EXPECT_TRUE(log.empty());

    facade.SendNotification(NotiName::UPDATE_AWARD_TIPS);
    // Receivers hear a notification in the order they were registered.
    EXPECT_EQ(log, (Log{"CoreGameViewMediator hears update.award.tips",
                        "SettingViewUIMediator hears update.award.tips"}));
}

TEST_F(FacadeTest, ANameListedTwiceIsDeliveredOnce) {
    Register("CoreGameViewMediator", {NotiName::UPDATE_MODE_BTN, NotiName::UPDATE_MODE_BTN});
    log.clear();
    facade.SendNotification(NotiName::UPDATE_MODE_BTN);
    EXPECT_EQ(log, (Log{"CoreGameViewMediator hears update.mode.btn"}));
}

TEST_F(FacadeTest, SecondMediatorWithTheSameNameIsRefused) {
    auto first = Register("GameGuideMediator", {"a"});
    auto second = Register("GameGuideMediator", {"a"});
    // The first mediator stays, and as both listed the same name, the single line in the log shows
    // that the second was not hooked up for delivery either.
    EXPECT_EQ(facade.RetrieveMediator("GameGuideMediator"), first);
    log.clear();
    facade.SendNotification("a");
    EXPECT_EQ(log, (Log{"GameGuideMediator hears a"}));
}

TEST_F(FacadeTest, RemovedMediatorGetsItsHookAndHearsNothingMore) {
    auto mediator = Register("ExitViewMediator", {"a"});
    log.clear();
    EXPECT_EQ(facade.RemoveMediator("ExitViewMediator"), mediator);
    EXPECT_EQ(facade.RemoveMediator("ExitViewMediator"), nullptr);
    facade.SendNotification("a");
    EXPECT_EQ(log, (Log{"ExitViewMediator removed"}));
    EXPECT_FALSE(facade.HasMediator("ExitViewMediator"));
    // The test now holds the only pointer, so the facade has kept none.
    EXPECT_EQ(mediator.use_count(), 1);
}

TEST_F(FacadeTest, MediatorRemovedDuringDeliveryIsNotCalledAfterwards) {
    auto remover = Register("First", {"a"});
    Register("Second", {"a"});
    Register("Third", {"a"});
    remover->onHandle = [this](const Notification&) { facade.RemoveMediator("Second"); };
    log.clear();

    facade.SendNotification("a");

    // Second was due after First, so a registration is checked again just before each call, and
    // removing one does not make the delivery skip Third.
    EXPECT_EQ(log, (Log{"First hears a", "Second removed", "Third hears a"}));
}

TEST_F(FacadeTest, MediatorRemovingItselfFromItsHandlerStaysAliveUntilItReturns) {
    std::weak_ptr<RecordingMediator> watch;
    {
        auto self = Register("GameWinViewMediator", {"a"});
        watch = self;
        // Captures the weak pointer, because a shared one stored in the mediator's own handler
        // would keep it alive for good. The block around it gives up the test's pointer, leaving
        // the facade as the owner.
        self->onHandle = [this, watch](const Notification&) {
            facade.RemoveMediator("GameWinViewMediator");
            // Still alive here even though the registry let go of it.
            EXPECT_FALSE(watch.expired());
        };
    }
    log.clear();

    facade.SendNotification("a");

    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, (Log{"GameWinViewMediator hears a", "GameWinViewMediator removed"}));
}

TEST_F(FacadeTest, MediatorAddedDuringDeliveryFirstHearsTheNextNotification) {
    auto adder = Register("First", {"a"});
    adder->onHandle = [this](const Notification&) {
        // The check keeps the second send from registering Late again.
        if (!facade.HasMediator("Late")) Register("Late", {"a"});
    };
    log.clear();

    facade.SendNotification("a");
    facade.SendNotification("a");

    EXPECT_EQ(log, (Log{"First hears a", "Late lists", "Late registered", "First hears a", "Late hears a"}));
}

TEST_F(FacadeTest, NotificationsSentFromHandlersAreDeliveredBeforeTheOuterSendContinues) {
    auto outer = Register("Outer", {"outer"});
    Register("Inner", {"inner", "outer"});
    // Sends through the mediator itself, which reaches the facade it was registered with.
    outer->onHandle = [&outer](const Notification&) { outer->SendNotification("inner"); };
    log.clear();

    facade.SendNotification("outer");

    // Inner hears the nested notification first, although the outer one was sent earlier.
    EXPECT_EQ(log, (Log{"Outer hears outer", "Inner hears inner", "Inner hears outer"}));
}

TEST_F(FacadeTest, BodyAndTypeReachTheReceiverAndTextBodiesReadAsStrings) {
    auto receiver = Register("CoreGameViewMediator", {NotiName::UPDATE_TIPS_TEXT, NotiName::LOADING_PROGRESS_UPDATE});
    std::vector<std::string> tips;
    std::vector<float> progress;
    receiver->onHandle = [&](const Notification& n) {
        // GetBodyAs gives null unless the body holds exactly that type, so one handler can sort
        // texts from floats. A notification sent without a type leaves nothing after the bar.
        if (const auto* tip = n.GetBodyAs<std::string>()) tips.push_back(*tip + "|" + n.GetType());
        if (const auto* value = n.GetBodyAs<float>()) progress.push_back(*value);
    };

    // A string literal must read back as std::string, not as a character pointer.
    facade.SendNotification(NotiName::UPDATE_TIPS_TEXT, "Not in word list");
    facade.SendNotification(NotiName::UPDATE_TIPS_TEXT, std::string("Not enough letters"), "kind");
    facade.SendNotification(NotiName::UPDATE_TIPS_TEXT, 42);  // wrong type: treated as absent
    facade.SendNotification(NotiName::UPDATE_TIPS_TEXT);
    facade.SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 1.0f);

    EXPECT_EQ(tips, (std::vector<std::string>{"Not in word list|", "Not enough letters|kind"}));
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

// Exists only to ask for a registered proxy under the wrong type.
class OtherProxy : public Proxy {
public:
    OtherProxy() : Proxy("OtherProxy") {}
};

class RecordingProxy : public Proxy {
public:
    explicit RecordingProxy(Log& log) : Proxy("UserProxy"), mLog(log) {}
    void OnRegister() override {
        mLog.push_back("proxy registered");
        // Sending from the hook works only if the proxy was given its facade before the hook ran.
        SendNotification(NotiName::UPDATE_AWARD_TIPS);
    }
    void OnRemove() override { mLog.push_back("proxy removed"); }

private:
    Log& mLog;
};

TEST_F(FacadeTest, ProxiesAreRegisteredRetrievedByNameAndTypeAndRemoved) {
    Register("CoreGameViewMediator", {NotiName::UPDATE_AWARD_TIPS});
    log.clear();
    auto proxy = std::make_shared<RecordingProxy>(log);

    facade.RegisterProxy(proxy);

    // The hook runs with the proxy already bound to this facade.
    EXPECT_EQ(log, (Log{"proxy registered", "CoreGameViewMediator hears update.award.tips"}));
    EXPECT_EQ(facade.RetrieveProxy("UserProxy"), proxy);
    EXPECT_EQ(facade.RetrieveProxy<RecordingProxy>("UserProxy"), proxy);
    // The name is right but the class is not, so the answer is null instead of a wrongly typed
    // pointer.
    EXPECT_EQ(facade.RetrieveProxy<OtherProxy>("UserProxy"), nullptr);
    EXPECT_EQ(facade.RetrieveProxy("Missing"), nullptr);

    EXPECT_EQ(facade.RemoveProxy("UserProxy"), proxy);
    EXPECT_FALSE(facade.HasProxy("UserProxy"));
    EXPECT_EQ(log.back(), "proxy removed");
}

TEST_F(FacadeTest, ProxyUnderATakenNameReplacesTheOldOne) {
    auto first = std::make_shared<RecordingProxy>(log);
    auto second = std::make_shared<RecordingProxy>(log);
    facade.RegisterProxy(first);
    // Registering the same object again does nothing, so the log shows neither a removal nor a
    // second registration for it.
    facade.RegisterProxy(first);
    facade.RegisterProxy(second);
    // The old proxy's removal hook runs before the new one's registration hook. Mediators differ
    // here: a taken name refuses the newcomer.
    EXPECT_EQ(log, (Log{"proxy registered", "proxy removed", "proxy registered"}));
    EXPECT_EQ(facade.RetrieveProxy("UserProxy"), second);
}

TEST(GameFacadeTest, IsOneInstanceThatTestsCanReset) {
    GameFacade::ResetForTests();
    GameFacade& facade = GameFacade::Instance();
    EXPECT_EQ(&facade, &GameFacade::Instance());
    Log log;
    facade.RegisterMediator(std::make_shared<RecordingMediator>("SoundManager", std::vector<std::string>{}, log));

    // Must drop the mediator, which also refers to the log local to this test.
    GameFacade::ResetForTests();

    EXPECT_FALSE(GameFacade::Instance().HasMediator("SoundManager"));
}

TEST(GameFacadeTest, UnregisteredNotifierSendsThroughTheGameFacade) {
    GameFacade::ResetForTests();
    Log log;
    GameFacade::Instance().RegisterMediator(
        std::make_shared<RecordingMediator>("SoundManager", std::vector<std::string>{NotiName::PLAY_SOUND}, log));
    log.clear();

    // Never registered, so it has no facade of its own and falls back to the shared one.
    RecordingMediator loose("Loose", {}, log);
    loose.SendNotification(NotiName::PLAY_SOUND, "Assets/Game/GameRes/Audio/click.mp3");

    EXPECT_EQ(log, (Log{"SoundManager hears play.sound"}));
    GameFacade::ResetForTests();
}

}  // namespace
}  // namespace Orvane
