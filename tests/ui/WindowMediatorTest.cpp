// The mediator base of the windows: taps on the window's buttons reach the
// mediator while it is registered and stop when it is removed; a mediator
// without its window registers without connecting anything.

#include <gtest/gtest.h>

#include <memory>

#include "UIFixture.h"
#include "app/GameFacade.h"
#include "engine/Button.h"
#include "ui/WindowMediator.h"

namespace UITest {
namespace {

class TapWindow : public Orvane::UI::UIWindowBase {
public:
    Engine::Button* okBtn = nullptr;
};

class TapWindowMediator : public Orvane::UI::WindowMediator<TapWindow> {
public:
    int taps = 0;
    int connects = 0;

    explicit TapWindowMediator(TapWindow* view) : WindowMediator("TapWindowMediator", view) {}

protected:
    void ConnectView(TapWindow& view) override {
        ++connects;
        OnTap(view.okBtn, [this] { ++taps; });
    }
};

using WindowMediatorTest = UIFixture;

TEST_F(WindowMediatorTest, TapsReachTheMediatorWhileItIsRegistered) {
    Engine::GameObject* window = Engine::GameObject::Create("tap_window");
    TapWindow* view = window->AddComponent<TapWindow>();
    view->okBtn = Engine::GameObject::Create("okBtn", window)->AddComponent<Engine::Button>();
    auto mediator = std::make_shared<TapWindowMediator>(view);
    auto& facade = Brickfold::Scripts::GameFacade::Instance();

    facade.RegisterMediator(mediator);
    EXPECT_EQ(mediator->GetView(), view);
    view->okBtn->Click();
    view->okBtn->Click();
    EXPECT_EQ(mediator->taps, 2);

    facade.RemoveMediator("TapWindowMediator");
    view->okBtn->Click();
    EXPECT_EQ(mediator->taps, 2) << "a removed mediator hears no taps";

    auto orphan = std::make_shared<TapWindowMediator>(nullptr);
    facade.RegisterMediator(orphan);
    EXPECT_EQ(orphan->connects, 0);
}

}  // namespace
}  // namespace UITest
