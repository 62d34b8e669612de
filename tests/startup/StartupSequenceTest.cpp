/*
 * Runs the real start-up frame by frame and checks its order, its result, and what carries over
 * from one start to the next. These tests use the shared fixture, whose Restart builds a new world
 * over the same data folder. The loading page's tests instead build the page by hand and drive its
 * updates, tweens and notifications directly, so each step can be observed alone. Progress flows
 * from notifications into the mediator, which adds them up, and from there to the page, which
 * announces completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "app/GameEvents.h"
#include "app/NotiName.h"
#include "core/GameGuide.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "player/UserProxy.h"
#include "services/NativeManager.h"
#include "startup/LoadingPage.h"
#include "startup/LoadingPageMediator.h"
#include "support/FakeNotificationService.h"
#include "ui/CustomParam.h"

namespace StartupTest {
namespace {

using Brickfold::Scripts::GameFacade;
using Brickfold::Scripts::LoadingPage;
using Brickfold::Scripts::LoadingPageMediator;
using Brickfold::Scripts::NotiName;

// Returns the number of lines when nothing matches, so a missing line compares as later than those
// found. An order check therefore needs a final comparison with the size to prove that its last
// line exists.
size_t IndexOfLine(const TestSupport::LogCapture& log, const std::string& fragment) {
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return i;
    return lines.size();
}

// Counts one notification name.
class CountingMediator : public Orvane::Mediator {
public:
    // The count is held by reference, so the caller's integer must outlive the mediator. The
    // notification's name is part of the mediator's own name, which keeps counters for different
    // notifications apart.
    CountingMediator(std::string name, int& count) : Mediator("Counting" + name), mName(name), mCount(count) {}
    std::vector<std::string> ListNotificationInterests() const override { return {mName}; }
    void HandleNotification(const Orvane::Notification&) override { ++mCount; }

private:
    std::string mName;
    int& mCount;
};

using StartupSequenceTest = StartupFixture;

TEST_F(StartupSequenceTest, FirstStartRunsInOrderAndStartsTheGameInTheFrameThatOpensTheScreen) {
    int frame = 0;
    int screenOpenedAfterFrame = -1;
    int startGameInFrame = -1;
    bool screenOpenAtStartGame = false;
    // The handler is in place before the loading stage exists, so the event cannot slip by. It
    // reads the loop's own frame variable, and so records the number of the frame being stepped at
    // that moment.
    Engine::Subscription startGame =
        Orvane::EventManager::Register<Brickfold::Scripts::GameEvents::StartGame>().Subscribe(
            [&](const Brickfold::Scripts::GameEvents::StartGame&) {
                startGameInFrame = frame;
                screenOpenAtStartGame = IsGameScreenOpen();
            });

    ASSERT_NE(Brickfold::Scripts::StageLoader::LoadLoadingStage(), nullptr);
    EXPECT_NE(Engine::Scene::Current().Find("LoadingScene/prefab_loading_page/logo/logoShadow"), nullptr);
    // Both numbers are taken from the same counter: if the event fires while frame 200 is stepped
    // and the screen is first seen open after that step, both are 200. A screen that opened one
    // frame earlier would give 199 and fail the comparison below.
    for (frame = 0; frame < 30 * 60 && startGameInFrame < 0; ++frame) {
        Frames(1);
        if (screenOpenedAfterFrame < 0 && Engine::Scene::Current().Find("UIRoot") != nullptr && IsGameScreenOpen())
            screenOpenedAfterFrame = frame;
    }
    ASSERT_GE(startGameInFrame, 0) << log.All();
    EXPECT_EQ(startGameInFrame, screenOpenedAfterFrame) << "no frame ends with the screen open and no game";
    EXPECT_TRUE(screenOpenAtStartGame) << "the screen opens first";

    const size_t registered = IndexOfLine(log, "LoadingPage.OnRegister...");
    const size_t completed = IndexOfLine(log, "LoadingPage加载完成，开始加载游戏场景...");
    const size_t guide = IndexOfLine(log, "guide step: Guide01_Howtoplay");
    EXPECT_LT(registered, completed);
    EXPECT_LT(completed, guide);
    // This closes the chain: registered < completed < guide < number of lines, so none of the
    // three can be the "not found" value.
    EXPECT_LT(guide, log.Lines().size()) << "the first start shows the guide";
    ASSERT_NE(Orvane::UI::UIManager::Instance(), nullptr);
    EXPECT_NE(Orvane::UI::UIManager::Instance()->GetUI<Orvane::UI::GameGuide>(), nullptr);

    EXPECT_EQ(Engine::Scene::Current().Find("LoadingScene"), nullptr) << "the loading stage is gone";
    EXPECT_NE(Engine::Scene::Current().Find("Main Camera"), nullptr);
    EXPECT_EQ(OrvaneGame::GameManager::Instance().GetGameType(), OrvaneGame::GameType::Normal);
    auto* proxy = Brickfold::Scripts::GetUserProxy();
    ASSERT_NE(proxy, nullptr);
    // The flag is already cleared by the end of the first start; the next test relies on that
    // being saved.
    EXPECT_FALSE(proxy->GetFirstEnterGame());
    EXPECT_TRUE(Brickfold::Scripts::GameEntry::Instance()->IsGameStarted());
}

TEST_F(StartupSequenceTest, LaterStartsShowNoGuide) {
    ASSERT_TRUE(StartUp()) << log.All();
    // The data folder survives, so the second start reads the player record left by the first. The
    // log is cleared so that a failure shows the second run alone.
    Restart();
    log.Clear();
    ASSERT_TRUE(StartUp()) << log.All();
    EXPECT_EQ(Orvane::UI::UIManager::Instance()->GetUI<Orvane::UI::GameGuide>(), nullptr);
    EXPECT_FALSE(Brickfold::Scripts::GetUserProxy()->GetFirstEnterGame());
}

TEST_F(StartupSequenceTest, ALaunchFromAReminderIsNotedWhenNotificationsAreEnabled) {
    using Brickfold::Scripts::Services::NativeManager;
    struct Case {
        bool enabled;
        bool opened;
        bool noted;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        // Each case needs a world that has not started yet, because the service has to be in place
        // before StartUp runs.
        Restart();
        auto owned = std::make_unique<TestSupport::FakeNotificationService>();
        // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
        // reference still reaches the fake afterwards.
        TestSupport::FakeNotificationService& fake = *owned;
        NativeManager::Instance().SetNotificationService(std::move(owned));
        fake.enabled = c.enabled;
        fake.opened = c.opened;
        ASSERT_TRUE(StartUp()) << log.All();
        EXPECT_EQ(Orvane::UI::CustomParam::Instance()->fromNotificationClickLaunch, c.noted)
            << c.enabled << c.opened;
        // A tap on a reminder while the game is away counts the same.
        fake.Tap();
        // This holds in the third case too, where notifications are disabled and the launch itself
        // was not noted.
        EXPECT_TRUE(Orvane::UI::CustomParam::Instance()->fromNotificationClickLaunch);
    }
}

TEST_F(StartupSequenceTest, ThemeFollowsTheColourSettings) {
    ASSERT_TRUE(StartUp());
    auto* proxy = Brickfold::Scripts::GetUserProxy();
    EXPECT_EQ(Orvane::UI::UIHelper::GetSkinMode(), Orvane::UI::SkinMode::Light);
    proxy->SetDarkMode(true);
    EXPECT_EQ(Orvane::UI::UIHelper::GetSkinMode(), Orvane::UI::SkinMode::Dark);
    // Dark mode was switched on just before and is not switched off here, so the colour-blind
    // theme wins over the dark one.
    proxy->SetBlindMode(true);
    EXPECT_EQ(Orvane::UI::UIHelper::GetSkinMode(), Orvane::UI::SkinMode::ColorBlind);
}

class LoadingPageTest : public StartupFixture {
protected:
    // The base goes first because the page's objects and the facade belong to the world it
    // creates. The shadow is assigned before a test calls Update, which starts its animation.
    void SetUp() override {
        StartupFixture::SetUp();
        pageObject = Engine::GameObject::Create("page");
        shadow = Engine::GameObject::Create("shadow", pageObject);
        page = pageObject->AddComponent<LoadingPage>();
        page->logoShadow = shadow;
        GameFacade::Instance().RegisterMediator(
            std::make_shared<CountingMediator>(NotiName::LOADING_COMPLETED, completedCount));
    }

    Engine::GameObject* pageObject = nullptr;
    Engine::GameObject* shadow = nullptr;
    LoadingPage* page = nullptr;
    int completedCount = 0;
};

TEST_F(LoadingPageTest, ProgressNeverDropsAndCompletesOnce) {
    page->UpdateProgressValue(0.8f);
    page->UpdateProgressValue(0.5f);
    EXPECT_FLOAT_EQ(page->GetFinalProgressVal(), 0.8f);

    // At 0.8 an update announces nothing. Once the value is 1.0, three updates send a single
    // notification, and raising it further to 2.0 does not send another.
    page->Update(0);
    EXPECT_EQ(completedCount, 0);
    page->UpdateProgressValue(1.0f);
    for (int i = 0; i < 3; ++i) page->Update(0);
    page->UpdateProgressValue(2.0f);
    page->Update(0);
    EXPECT_EQ(completedCount, 1);
    EXPECT_TRUE(page->IsProgressCompleted());
}

TEST_F(LoadingPageTest, ShadowSettlesThenTheFacadeLaunches) {
    page->Update(0);
    EXPECT_FLOAT_EQ(shadow->Rect().localScale.x, LoadingPage::SHADOW_START_SCALE);
    EXPECT_FLOAT_EQ(shadow->Rect().localScale.z, 1.0f);
    // Twenty steps are a third of a second, with the shadow still shrinking and the facade not
    // launched. Twelve more make about 0.53 seconds, by which time the scale is exactly 1 and the
    // launch has happened. Only the tweens are stepped, so the launch must come from the animation
    // and not from a page update.
    for (int i = 0; i < 20; ++i) Engine::TweenManager::Main().Update(1.0f / 60);
    EXPECT_GT(shadow->Rect().localScale.x, 1.0f);
    EXPECT_FALSE(log.Has({"LoadingPage.OnRegister..."}));
    for (int i = 0; i < 12; ++i) Engine::TweenManager::Main().Update(1.0f / 60);
    EXPECT_FLOAT_EQ(shadow->Rect().localScale.x, 1.0f);
    EXPECT_TRUE(log.Has({"LoadingPage.OnRegister..."}));
    EXPECT_TRUE(GameFacade::Instance().HasMediator(LoadingPageMediator::NAME));
    EXPECT_NE(Brickfold::Scripts::GetUserProxy(), nullptr) << "start.up registered the player record";
}

TEST_F(LoadingPageTest, MediatorAddsReportsAndRaisesThePageOnlyWhenNotBelow) {
    auto mediator = std::make_shared<LoadingPageMediator>(page);
    GameFacade::Instance().RegisterMediator(mediator);
    GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 0.5f);
    GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 0.25f);
    EXPECT_FLOAT_EQ(mediator->GetCurProgressVal(), 0.75f);
    EXPECT_FLOAT_EQ(page->GetFinalProgressVal(), 0.75f);

    // The page is now ahead of the mediator's sum of 0.75. Adding 0.1 gives 0.85, which is below
    // 0.9 and changes nothing; adding 0.2 gives 1.05, which is passed on without being cut to 1.
    page->UpdateProgressValue(0.9f);
    GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 0.1f);
    EXPECT_FLOAT_EQ(page->GetFinalProgressVal(), 0.9f) << "a sum below the page's value leaves it";
    GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 0.2f);
    EXPECT_FLOAT_EQ(page->GetFinalProgressVal(), 1.05f);

    // The mediator stays registered after its page is destroyed, so it must cope with a report
    // that has nowhere to go: 1.05 + 1.0 = 2.05.
    Engine::GameObject::Destroy(pageObject);
    Frames(1);
    GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 1.0f);
    EXPECT_FLOAT_EQ(mediator->GetCurProgressVal(), 2.05f) << "reports after the page is gone are only added up";
}

}  // namespace
}  // namespace StartupTest
