/*
 * Opens, closes, reopens and destroys probe windows through the fixture's manager and checks what
 * is left in the open count, the hidden windows, the window stack and the log. Probe windows,
 * their mediator and event handlers can all write to the shared Journal(), so one list shows the
 * order in which they ran. Animations advance only when time is stepped, so cases that depend on
 * their end call SettleAnimations() first. The last cases cover the touch lock, whose count
 * decides whether a shield takes the taps, and the back key, which is handled in the Frame() after
 * the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "app/GameFacade.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "ui/UIClassRegistry.h"
#include "ui/UISystemEvent.h"

namespace UITest {
namespace {

using Orvane::UI::UICallBack;
using Orvane::UI::UIEvent;
using Orvane::UI::UIObjects;
using Orvane::UI::UISystemEvent;
using Orvane::UI::UIType;
using Orvane::UI::UIWindowBase;
using Status = UIWindowBase::WindowStatus;

using UIManagerTest = UIFixture;

// The open count and the stack follow different rules. A window counts as open once however often
// it is opened, while the stack gains an entry with each open. After two opens the numbers are 1
// and 2.
TEST_F(UIManagerTest, OpeningTwiceKeepsOneInstanceRunsOnOpenTwiceAndListsItTwice) {
    ProbeWindow* first = Open<ProbeWindow>();
    ProbeWindow* second = Open<ProbeWindow>();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->openCount, 2);
    EXPECT_EQ(manager->GetOpenedUINum(), 1);
    EXPECT_EQ(manager->GetUIStackManager().CountOf(first), 2u);
    // The second open found it open, not hidden.
    EXPECT_TRUE(log.Has({"[错误]: 找不到名为 Orvane.UI.ProbeWindow 的UI"}));

    // One close takes one entry off the stack (2 to 1) but ends the open state altogether, so the
    // open count drops to 0 and GetUI no longer finds the window.
    manager->CloseUIWindow(first, false);
    EXPECT_EQ(manager->GetUIStackManager().CountOf(first), 1u);
    EXPECT_EQ(manager->GetOpenedUINum(), 0);
    EXPECT_EQ(manager->GetUI<ProbeWindow>(), nullptr);

    // Reopened from the hidden map: still the same object.
    EXPECT_EQ(Open<ProbeWindow>(), first);
    // The counter lives in the window object, so going on to 3 rather than starting again at 1
    // shows that OnOpen ran on the kept instance.
    EXPECT_EQ(first->openCount, 3);
}

TEST_F(UIManagerTest, LifecycleRunsInOrderAndStatusFollowsIt) {
    // Taken by reference because the handlers below must append to the same list the probe window
    // and its mediator write to; a copy would lose their relative order.
    std::vector<std::string>& journal = Journal();
    for (UIEvent event : {UIEvent::OnInit, UIEvent::OnOpen, UIEvent::OnOpened, UIEvent::OnStartEnterAnim,
                          UIEvent::OnCompleteEnterAnim, UIEvent::OnStartExitAnim, UIEvent::OnCompleteExitAnim,
                          UIEvent::OnClose, UIEvent::OnClosed}) {
        // The event is captured by value, since the loop variable is gone by the time the handlers
        // run.
        UISystemEvent::RegisterAllUIEvent(event, [event, &journal](UIWindowBase*, const UIObjects&) {
            // Entries carry the enumerator's number, so the expected list depends on the values in
            // UIEvent: OnOpen appears as event0 and OnClose as event2. Renumbering the enum breaks
            // this case even if the order stays right.
            journal.push_back("event" + std::to_string(static_cast<int>(event)));
        });
    }
    // The callback passed to Open belongs to the end of the enter animation: its entry comes after
    // event10, not right after the window's OnOpen.
    ProbeWindow* ui = Open<ProbeWindow>(true, [&journal](UIWindowBase*, const UIObjects&) {
        journal.push_back("opened callback");
    });
    ASSERT_NE(ui, nullptr);
    // No time has passed since Open returned, so the window is still entering. It counts as Open
    // only once the animation has run out.
    EXPECT_EQ(ui->windowStatus, Status::OpenAnim);
    SettleAnimations();
    EXPECT_EQ(ui->windowStatus, Status::Open);

    manager->CloseUIWindow(ui, true);
    EXPECT_EQ(ui->windowStatus, Status::CloseAnim);
    SettleAnimations();
    EXPECT_EQ(ui->windowStatus, Status::Close);

    // The template's elements are bound before the mediator and the window's
    // own init run.
    EXPECT_EQ(journal, (std::vector<std::string>{"ProbeWindowMediator.OnRegister label bound", "event6",
                                                 "ProbeWindow.OnInit label bound", "event0", "ProbeWindow.OnOpen",
                                                 "event1", "event9",
                                                 "event10", "opened callback", "event11", "event12", "event2",
                                                 "ProbeWindow.OnClose", "event3"}));
}

// An animated close has two stages. The call itself only starts the exit animation; when that
// ends, the status becomes Close, the callback runs with the window still active, and then the
// window is hidden.
TEST_F(UIManagerTest, ClosingWithAnimationCallsBackBeforeTheWindowIsHidden) {
    ProbeWindow* ui = Open<ProbeWindow>();
    bool activeInCallback = false;
    int calls = 0;
    manager->CloseUIWindow(ui, true, [&](UIWindowBase* closed, const UIObjects& objs) {
        ++calls;
        activeInCallback = closed->GetGameObject()->GetActiveSelf();
        EXPECT_EQ(closed->windowStatus, Status::Close);
        // ASSERT_EQ returns from the lambda alone, not from the test. That is enough to keep
        // objs[0] from being read when the list is empty.
        ASSERT_EQ(objs.size(), 1u);
        // any_cast needs the exact stored type; the 7 passed below is held as an int, and asking
        // for another number type would throw.
        EXPECT_EQ(std::any_cast<int>(objs[0]), 7);
    }, {7});

    // Checked before time moves on: the window is still visible and the caller has not been told
    // yet.
    EXPECT_TRUE(ui->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(calls, 0);
    SettleAnimations();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(ui->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(manager->GetHideUI(ProbeWindow::UI_CLASS_NAME), ui);
}

// Without an animation the whole close happens inside the call, so the window is hidden as soon as
// it returns. The callback belongs to the animated path and is not run here.
TEST_F(UIManagerTest, ClosingWithoutAnimationHidesAtOnceAndSkipsTheCallback) {
    ProbeWindow* ui = Open<ProbeWindow>();
    int calls = 0;
    manager->CloseUIWindow(ui, false, [&](UIWindowBase*, const UIObjects&) { ++calls; });

    EXPECT_FALSE(ui->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(ui->windowStatus, Status::Close);
    EXPECT_EQ(manager->GetHideUI(ProbeWindow::UI_CLASS_NAME), ui);
    // Lets time pass before counting, so that a callback merely put off to a later frame would be
    // caught too.
    SettleAnimations();
    EXPECT_EQ(calls, 0);
}

// The root's scale and the panel's alpha run from 0 to 1 and back, while the mask behind them
// stops at 0.7 and so stays partly see-through.
TEST_F(UIManagerTest, EnterAnimationZoomsAndFadesInAndExitAnimationOut) {
    ProbeWindow* ui = Open<ProbeWindow>(true);
    ASSERT_NE(ui->uiRoot, nullptr);
    ASSERT_NE(ui->bgMask, nullptr);
    // The starting values must be in place when Open returns; otherwise the window would show at
    // full size for a moment before the animation began.
    EXPECT_EQ(ui->uiRoot->Rect().localScale.x, 0);
    EXPECT_EQ(ui->bgMask->GetAlpha(), 0);
    auto* panel = ui->uiRoot->Find("panel")->GetComponent<Engine::Image>();
    EXPECT_EQ(panel->GetAlpha(), 0);

    SettleAnimations();
    EXPECT_FLOAT_EQ(ui->uiRoot->Rect().localScale.x, 1);
    EXPECT_FLOAT_EQ(ui->bgMask->GetAlpha(), 0.7f);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1);

    manager->CloseUIWindow(ui, true);
    SettleAnimations();
    EXPECT_FLOAT_EQ(ui->uiRoot->Rect().localScale.x, 0);
    EXPECT_FLOAT_EQ(ui->bgMask->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0);
}

// Closing must also stop the running enter animation. If its end still arrived, it would set the
// status back to Open and call the opened callback on a window that is already hidden.
TEST_F(UIManagerTest, ClosedDuringItsEnterAnimationAWindowStaysClosed) {
    int openedCallbacks = 0;
    ProbeWindow* ui = Open<ProbeWindow>(true, [&](UIWindowBase*, const UIObjects&) { ++openedCallbacks; });
    // A short step that leaves the enter animation unfinished, so the close lands in the middle of
    // it.
    Step(0.05);
    manager->CloseUIWindow(ui, true);
    SettleAnimations();

    EXPECT_EQ(ui->windowStatus, Status::Close);
    EXPECT_FALSE(ui->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(openedCallbacks, 0);
}

TEST_F(UIManagerTest, GameWindowKeepsItsPlaceWhileOthersFillTheirLayerAndComeToTheFront) {
    ProbeGameView* game = Open<ProbeGameView>();
    ASSERT_NE(game, nullptr);
    // Placed by its screen, then reopened among other windows.
    game->GetGameObject()->Rect().SetLocalPosition({120, -340, 8});
    // This second open is the one under test: x and y keep the values set above, and only z goes
    // from 8 back to 0.
    Open<ProbeGameView>();
    ProbeWindow* window = Open<ProbeWindow>();
    ProbePanel* panel = Open<ProbePanel>();
    ASSERT_TRUE(window && panel);

    EXPECT_EQ(game->GetGameObject()->GetParent(), Layer("GameUILayer"));
    const Engine::Vec3 gamePos = game->GetGameObject()->Rect().GetLocalPosition();
    EXPECT_FLOAT_EQ(gamePos.x, 120);
    EXPECT_FLOAT_EQ(gamePos.y, -340);
    EXPECT_FLOAT_EQ(gamePos.z, 0);

    Engine::GameObject* normal = Layer("NormalLayer");
    EXPECT_EQ(panel->GetGameObject()->GetParent(), normal);
    // The last child of a layer is its front one, and the panel was opened after the window.
    EXPECT_EQ(normal->GetChild(normal->GetChildCount() - 1), panel->GetGameObject());

    // Reopening brings a window to the front of its layer, filling it.
    Open<ProbeWindow>();
    EXPECT_EQ(normal->GetChild(normal->GetChildCount() - 1), window->GetGameObject());
    const Engine::RectTransform& rect = window->GetGameObject()->Rect();
    // Anchors at opposite corners with a zero sizeDelta make the rectangle exactly as large as its
    // parent, which is why the size compared at the end equals the layer's.
    EXPECT_EQ(rect.anchorMin, (Engine::Vec2{0, 0}));
    EXPECT_EQ(rect.anchorMax, (Engine::Vec2{1, 1}));
    EXPECT_EQ(rect.sizeDelta, (Engine::Vec2{0, 0}));
    EXPECT_EQ(rect.GetLocalPosition(), (Engine::Vec3{0, 0, 5}));
    EXPECT_EQ(rect.GetSize(), normal->Rect().GetSize());
}

// Two different failures of SetLayer: a key that no camera set has, and no camera sets at all. The
// exact messages are compared, so changing their wording or spacing breaks this case.
TEST_F(UIManagerTest, MissingCameraSetsRaiseErrorsNamingTheKey) {
    ProbeWindow* ui = Open<ProbeWindow>();
    auto& layers = manager->GetUILayerManager();
    try {
        layers.SetLayer(ui, std::string("Overlay"));
        // Reached only if SetLayer did not throw. Without it the case would pass when no error is
        // raised.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dont Find UILayerData by Overlay");
    }
    // Done after the check by key, because an empty list would make that call fail for another
    // reason.
    layers.uiCameraList.clear();
    try {
        layers.SetLayer(ui);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UICameraList is null ! ");
    }
}

// The window's own OnClose throws halfway through the close. The steps after it must still happen:
// the closed event is raised, the object is hidden and the stack entry is removed.
TEST_F(UIManagerTest, AnExceptionInOnCloseIsLoggedAndClosingGoesOn) {
    ProbeWindow* ui = Open<ProbeWindow>();
    ui->throwOnClose = true;
    bool closedRaised = false;
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClosed, [&](UIWindowBase*, const UIObjects&) { closedRaised = true; });

    manager->CloseUIWindow(ui, false);

    // The log line has to carry the object name, the class name and the exception's text; on a
    // mismatch the whole captured log is printed.
    EXPECT_TRUE(log.Has({"[异常]: probe_window (Orvane.UI.ProbeWindow) 关闭(OnClose)出错: close went wrong"}))
        << log.All();
    EXPECT_TRUE(closedRaised);
    EXPECT_FALSE(ui->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(manager->GetUIStackManager().CountOf(ui), 0u);
}

// Here the exception comes from the caller's callback, which runs while the animations settle. It
// must not escape into the frame loop or keep the window from being hidden.
TEST_F(UIManagerTest, AThrowingCloseCallbackIsLoggedAndTheWindowStillCloses) {
    ProbeWindow* ui = Open<ProbeWindow>();
    manager->CloseUIWindow(ui, true, [](UIWindowBase*, const UIObjects&) { throw std::runtime_error("caller broke"); });
    SettleAnimations();

    EXPECT_TRUE(log.Has({"caller broke"}));
    EXPECT_FALSE(ui->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(manager->GetHideUI(ProbeWindow::UI_CLASS_NAME), ui);
}

TEST_F(UIManagerTest, MediatorIsRegisteredOnCreationAndHearsTheWindowsNotifications) {
    auto& facade = Brickfold::Scripts::GameFacade::Instance();
    // The facade is a single shared instance, so this shows both that no earlier case left the
    // mediator behind and that the open below is what registers it.
    EXPECT_FALSE(facade.HasMediator(ProbeWindowMediator::NAME));
    ProbeWindow* ui = Open<ProbeWindow>();

    auto mediator = facade.RetrieveMediator<ProbeWindowMediator>(ProbeWindowMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->GetViewComponentAs<ProbeWindow>(), ui);
    ui->SendNotification(ProbeWindowMediator::PING, std::string("hello"));
    // The mediator notes its own name, the notification and its text in the journal, which shows
    // that the message and its body both arrived.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "ProbeWindowMediator.probe.ping:hello"), Journal().end());

    // Closing keeps it; destroying the window removes it.
    manager->CloseUIWindow(ui, false);
    EXPECT_TRUE(facade.HasMediator(ProbeWindowMediator::NAME));
    manager->DestroyUI(ui);
    EXPECT_FALSE(facade.HasMediator(ProbeWindowMediator::NAME));
    EXPECT_TRUE(log.Has({"UIManager DestroyUI Orvane.UI.ProbeWindow"}));
    EXPECT_EQ(manager->GetHideUI(ProbeWindow::UI_CLASS_NAME), nullptr);

    // A window class without a mediator gets none.
    Open<ProbePanel>();
    EXPECT_FALSE(facade.HasMediator("ProbePanelMediator"));
}

// Covers three kinds of entry at once: an open window, its second stack entry from being opened
// twice, and a panel that is already hidden. None may remain.
TEST_F(UIManagerTest, DestroyAllUIDestroysOpenAndHiddenWindowsAndUnlistsThem) {
    ProbeWindow* window = Open<ProbeWindow>();
    Open<ProbeWindow>();
    ProbePanel* panel = Open<ProbePanel>();
    manager->CloseUIWindow(panel, false);

    manager->DestroyAllUI();

    EXPECT_EQ(manager->GetOpenedUINum(), 0);
    EXPECT_EQ(manager->GetHideUI(ProbePanel::UI_CLASS_NAME), nullptr);
    EXPECT_EQ(manager->GetUIStackManager().CountOf(window), 0u);
    EXPECT_TRUE(window->GetGameObject()->IsDestroyed());
    EXPECT_TRUE(panel->GetGameObject()->IsDestroyed());
}

TEST_F(UIManagerTest, ClosingAWindowThatIsNotOpenLogsAndStillHidesIt) {
    ProbeWindow* ui = Open<ProbeWindow>();
    manager->CloseUIWindow(ui, false);
    // Drops what the first, regular close logged, so the message looked for next can only come
    // from the second.
    log.Clear();
    manager->CloseUIWindow(ui, false);
    EXPECT_TRUE(log.Has({"[错误] 找不到需要移除的UI名字: ->Orvane.UI.ProbeWindow<-  probe_window (Orvane.UI.ProbeWindow)"}));
    manager->CloseUIWindow(nullptr, false);
    EXPECT_TRUE(log.Has({"[错误] 将要移队的UI为null"}));
}

// Both failures give a null pointer and leave the open count alone, so callers have to check the
// result. An empty name is also logged.
TEST_F(UIManagerTest, WindowWithoutTemplateIsNotOpened) {
    EXPECT_EQ(manager->OpenUIWindow("Orvane.UI.NoSuchView", false), nullptr);
    EXPECT_EQ(manager->GetOpenedUINum(), 0);
    EXPECT_EQ(manager->OpenUIWindow("", false), nullptr);
    EXPECT_TRUE(log.Has({"[错误]: uiClassName为空..."}));
}

TEST_F(UIManagerTest, CloseByClassClosesTheOpenWindowAndIgnoresOneThatIsNot) {
    manager->CloseUIWindow<ProbePanel>(false);
    // Closing by class is silent when nothing of that class is open, whereas closing by pointer
    // logs an error for a window that is not open.
    EXPECT_FALSE(log.Has({"找不到需要移除的UI名字"}));
    Open<ProbePanel>();
    manager->CloseUIWindow<ProbePanel>(false);
    EXPECT_EQ(manager->GetUI<ProbePanel>(), nullptr);
    EXPECT_NE(manager->GetHideUI(ProbePanel::UI_CLASS_NAME), nullptr);
}

TEST_F(UIManagerTest, RefreshHandsTheArgumentsToTheWindow) {
    ProbeWindow* ui = Open<ProbeWindow>();
    int raised = 0;
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnRefresh, [&](UIWindowBase*, const UIObjects&) { ++raised; });
    // The text is wrapped in std::string on purpose: a bare literal would be stored as a const
    // char pointer, and the any_cast below would throw.
    ui->Refresh({std::string("daily"), 3});
    ASSERT_EQ(ui->refreshes.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(ui->refreshes[0][0]), "daily");
    EXPECT_EQ(std::any_cast<int>(ui->refreshes[0][1]), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(UIManagerTest, SkinUpdateReachesOpenWindowsOnly) {
    ProbeWindow* window = Open<ProbeWindow>();
    const int afterOpen = window->skinCount;  // OnOpen re-skins
    manager->SkinUpdate();
    // Compared with the count taken after opening, since OnOpen has already raised it. The closed
    // window stays at this same value after the next update.
    EXPECT_EQ(window->skinCount, afterOpen + 1);
    manager->CloseUIWindow(window, false);
    manager->SkinUpdate();
    EXPECT_EQ(window->skinCount, afterOpen + 1);
}

// One sequence of lock steps with the count and shield state expected after the last of them.
struct LockCase {
    const char* steps;  // L lock, U unlock, F force unlock
    // May be negative, because unlocking does not stop at zero.
    int count;
    bool shieldUp;
};

// An extra unlock is remembered and uses up a later lock: UL goes -1, 0 and leaves the shield
// down, and UUL goes -1, -2, -1. A forced unlock sets the count to 0 from either side, so UFL goes
// -1, 0, 1 and raises the shield.
TEST_F(UIManagerTest, TouchShieldIsUpExactlyWhileTheLockCountIsAboveZero) {
    const LockCase cases[] = {
        {"L", 1, true},     {"LLU", 1, true},   {"LLUU", 0, false}, {"LLLF", 0, false},
        {"F", 0, false},    {"UL", 0, false},   {"UUL", -1, false}, {"UFL", 1, true},
    };
    for (const LockCase& c : cases) {
        // Puts the count back to 0 before each sequence; the -1 left by UUL would otherwise carry
        // over into the next one.
        manager->ForceUnlockTouch();
        for (const char* s = c.steps; *s != '\0'; ++s) {
            if (*s == 'L') manager->LockTouch();
            if (*s == 'U') manager->UnlockTouch();
            if (*s == 'F') manager->ForceUnlockTouch();
        }
        EXPECT_EQ(manager->GetLockTouchRefCount(), c.count) << c.steps;
        EXPECT_EQ(manager->touchShield->GetActiveSelf(), c.shieldUp) << c.steps;
    }
}

// The same point is hit twice: first the ray finds the window's panel, then, with the lock taken,
// the shield that covers it.
TEST_F(UIManagerTest, TouchShieldSwallowsTapsAboveEveryLayer) {
    ProbeWindow* ui = Open<ProbeWindow>();
    Engine::GameObject* panel = ui->uiRoot->Find("panel");
    EXPECT_EQ(Engine::Input::Main().RaycastWorld(panel->Rect().GetWorldPosition()), panel);
    manager->LockTouch();
    EXPECT_EQ(Engine::Input::Main().RaycastWorld(panel->Rect().GetWorldPosition()), manager->touchShield);
}

TEST_F(UIManagerTest, BackKeyClosesTheShowingWindowWithItsAnimation) {
    ProbeWindow* ui = Open<ProbeWindow>();
    // Lets a frame pass so that the window was not opened in the very frame of the press, a
    // situation that has its own case below.
    Frame();
    Engine::Input::Main().PressKey(Engine::Key::Escape);
    Frame();
    EXPECT_EQ(ui->windowStatus, Status::CloseAnim);
    SettleAnimations();
    EXPECT_FALSE(ui->GetGameObject()->GetActiveSelf());
}

TEST_F(UIManagerTest, AWindowOpenedByTheBackKeyDoesNotTakeThatSamePress) {
    // The panel answers the back key by opening the window (as the game
    // screen opens its exit dialog); the window was made after the panel,
    // so it runs later in the same frame.
    ProbePanel* panel = Open<ProbePanel>();
    ProbeWindow* ui = Open<ProbeWindow>();
    // Closed but not destroyed, so the back key reopens this same object and its place in the
    // update order, after the panel, is kept.
    manager->CloseUIWindow(ui, false);
    panel->onBackPressed = [this] { Open<ProbeWindow>(); };
    Frame();

    Engine::Input::Main().PressKey(Engine::Key::Escape);
    Frame();
    EXPECT_EQ(manager->GetUI<ProbeWindow>(), ui);
    // Still Open: the window has seen the frame in which the key was down but did not react to it.
    EXPECT_EQ(ui->windowStatus, Status::Open);

    // A fresh press, made when the window was already open before the frame, does start its close.
    Engine::Input::Main().PressKey(Engine::Key::Escape);
    Frame();
    EXPECT_EQ(ui->windowStatus, Status::CloseAnim);
}

}  // namespace
}  // namespace UITest
