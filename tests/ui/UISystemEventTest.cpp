/*
 * Pins down how handlers are combined, removed and called, first for a bare CallbackChain and then
 * for UISystemEvent, which takes handlers for all windows or for one window name. Calls are noted
 * as short texts, so one comparison checks both which handlers ran and in what order. In the
 * dispatcher cases Record() makes the handlers and the fixture's calls list collects their notes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ProbeWindows.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"
#include "ui/CallbackChain.h"
#include "ui/UISystemEvent.h"
#include "ui/UIWorld.h"

namespace UITest {
namespace {

using Orvane::UI::CallbackChain;
using Orvane::UI::UICallBack;
using Orvane::UI::UIEvent;
using Orvane::UI::UIObjects;
using Orvane::UI::UISystemEvent;
using Orvane::UI::UIWindowBase;

TEST(CallbackChainTest, CallsTargetsInCombinedOrderAndRemovesTheLastOccurrence) {
    std::string calls;
    const CallbackChain<int> a = [&calls](int v) { calls += "a" + std::to_string(v); };
    const CallbackChain<int> b = [&calls](int v) { calls += "b" + std::to_string(v); };

    CallbackChain<int> chain = a + b + a;
    chain(1);
    EXPECT_EQ(calls, "a1b1a1");

    calls.clear();
    // Takes away the last a, not the first: a, b, a becomes a, b. Removing the first would leave
    // b, a.
    chain -= a;
    chain(2);
    EXPECT_EQ(calls, "a2b2");

    calls.clear();
    // The chain holds a, b while the operand holds b, a, so the targets are removed one by one
    // rather than matched as a run.
    chain -= b + a;
    EXPECT_TRUE(chain.IsEmpty());
    // Calling an empty chain does nothing, unlike an empty std::function, which throws.
    chain(3);
    EXPECT_EQ(calls, "");

    // A copy is the same target; a new chain from an equal lambda is not.
    CallbackChain<int> copy = a;
    CallbackChain<int> other = [&calls](int v) { calls += "a" + std::to_string(v); };
    chain = a;
    // Does the same work as a but is a separate target, so nothing is removed. To unregister a
    // handler, keep the chain it was registered with.
    chain -= other;
    EXPECT_EQ(chain.GetTargetCount(), 1u);
    chain -= copy;
    EXPECT_TRUE(chain.IsEmpty());
}

class UISystemEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = Engine::GameObject::Create("probe_window");
        window = object->AddComponent<ProbeWindow>();
    }

    UICallBack Record(const std::string& name) {
        return [this, name](UIWindowBase* ui, const UIObjects& objs) {
            // A note is the name, a question mark if the window is not the fixture's, and the
            // number of arguments: mine with two arguments gives mine2, and all2 gives all22.
            calls.push_back(name + (ui == window ? "" : "?") + std::to_string(objs.size()));
        };
    }

    Engine::GameObject* object = nullptr;
    ProbeWindow* window = nullptr;
    std::vector<std::string> calls;
    // Declared before world, so it is destroyed after it and is still there while world is torn
    // down.
    TestSupport::LogCapture log;
    Orvane::UI::UIWorld world;
};

TEST_F(UISystemEventTest, AllWindowHandlersRunBeforeThoseOfTheWindowByName) {
    const UICallBack all = Record("all");
    const UICallBack mine = Record("mine");
    UISystemEvent::RegisterEvent("probe_window", UIEvent::OnOpen, mine);
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, all);
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, Record("all2"));
    UISystemEvent::RegisterEvent("other_window", UIEvent::OnOpen, Record("other"));
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, Record("close"));

    UISystemEvent::Dispatch(window, UIEvent::OnOpen, {1, 2});
    // The handler for the window's name was registered first yet runs last.
    EXPECT_EQ(calls, (std::vector<std::string>{"all2", "all22", "mine2"}));

    calls.clear();
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpen, all);
    UISystemEvent::RemoveEvent("probe_window", UIEvent::OnOpen, mine);
    UISystemEvent::Dispatch(window, UIEvent::OnOpen);
    EXPECT_EQ(calls, (std::vector<std::string>{"all20"}));
}

// The handler for all windows runs first, so its exception keeps the named one from running. The
// next dispatch is not affected.
TEST_F(UISystemEventTest, AThrowingHandlerIsLoggedAndEndsOnlyThatDispatch) {
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen,
                                      [](UIWindowBase*, const UIObjects&) { throw std::runtime_error("bad handler"); });
    UISystemEvent::RegisterEvent("probe_window", UIEvent::OnOpen, Record("mine"));
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, Record("close"));

    EXPECT_NO_THROW(UISystemEvent::Dispatch(window, UIEvent::OnOpen));
    EXPECT_TRUE(log.Has({"UISystemEvent Dispatch error:bad handler"}));
    EXPECT_TRUE(calls.empty());
    UISystemEvent::Dispatch(window, UIEvent::OnClose);
    EXPECT_EQ(calls, (std::vector<std::string>{"close0"}));
}

TEST_F(UISystemEventTest, DispatchForNoWindowIsLoggedAndCallsNothing) {
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, Record("all"));
    UISystemEvent::Dispatch(nullptr, UIEvent::OnOpen);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Has({"Dispatch UI is null!"}));
}

TEST_F(UISystemEventTest, AHandlerMayRemoveItselfWhileItRuns) {
    UICallBack self;
    // Captures self by reference, because at this point it is still empty; a copy would hold no
    // target to remove.
    self = [this, &self](UIWindowBase*, const UIObjects&) {
        calls.push_back("once");
        UISystemEvent::RemoveAllUIEvent(UIEvent::OnShow, self);
    };
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnShow, self);
    UISystemEvent::Dispatch(window, UIEvent::OnShow);
    UISystemEvent::Dispatch(window, UIEvent::OnShow);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
}

}  // namespace
}  // namespace UITest
