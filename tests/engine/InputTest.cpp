/*
 * Checks what taps, screen points and key presses do once they reach Input and Canvas. The fixture
 * puts one button in the middle of a canvas and counts its clicks; a tap returns the object that
 * took it, or null, so a test can compare both. Key presses last until EndFrame, which the key
 * test calls itself because no Frame::Step runs here.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/World.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("UIRoot");
        root->AddComponent<Canvas>();
        button = MakeButton("play", {0, 0});
        subscription = button->OnClick().Subscribe([this](const Unit&) { ++taps; });
    }

    Button* MakeButton(const char* name, Vec2 position) {
        GameObject* object = GameObject::Create(name, root);
        object->Rect().sizeDelta = {200, 100};
        object->Rect().anchoredPosition = position;
        object->AddComponent<Image>();
        GameObject::Create("label", object)->AddComponent<Text>()->text = name;
        return object->AddComponent<Button>();
    }

    int taps = 0;
    World world;
    GameObject* root = nullptr;
    Button* button = nullptr;
    // Declared last, so it is released before the world that holds the button.
    Subscription subscription;
};

TEST_F(InputTest, TapReachesTheButtonUnderThePoint) {
    // The button is 200 by 100 around the origin, so x = 50 is inside and x = 150 is past its edge
    // at 100. The result is the button's object, not its label child.
    EXPECT_EQ(Input::Main().TapWorld({50, 20}), button->GetGameObject());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Input::Main().TapWorld({150, 20}), nullptr) << "outside the button";
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, InactiveDisabledOrShieldedButtonsIgnoreTaps) {
    GameObject* object = button->GetGameObject();
    object->SetActive(false);
    EXPECT_EQ(Input::Main().TapCenterOf(*object), nullptr);
    object->SetActive(true);

    // The result of this tap is left unchecked; the count at the end shows that the button did not
    // react.
    button->interactable = false;
    Input::Main().TapCenterOf(*object);
    button->interactable = true;

    // Made after the button under the same parent, so it lies on top; being clear does not let
    // taps through.
    GameObject* shield = GameObject::Create("touchShield", root);
    shield->Rect().StretchToParent();
    shield->AddComponent<Image>()->color = Color::Clear();
    EXPECT_EQ(Input::Main().TapCenterOf(*object), nullptr);
    shield->SetActive(false);
    Input::Main().TapCenterOf(*object);
    EXPECT_EQ(taps, 1) << "only the tap with no shield and an enabled button counts";
}

TEST_F(InputTest, ToggleFlipsAndReportsOnlyChanges) {
    GameObject* object = GameObject::Create("darkMode", root);
    object->Rect().anchoredPosition = {0, 400};
    object->AddComponent<Image>();
    GameObject::Create("knob", object);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->graphicPath = "knob";
    // Sets the start state before the subscription, so the values hold just the changes made by
    // the taps.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> values;
    Subscription sub = toggle->OnValueChanged().Subscribe([&](const bool& on) { values.push_back(on); });

    Input::Main().TapCenterOf(*object);
    Input::Main().TapCenterOf(*object);
    toggle->SetIsOn(false);  // unchanged: silent
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(object->Find("knob")->GetActiveSelf());
}

TEST_F(InputTest, CanvasMapsScreenPixelsToWorld) {
    auto* canvas = root->GetComponent<Canvas>();
    canvas->SetScreenSize({540, 960});
    // 540 pixels across show 1080 units. Screen y runs down and world y up: pixel {0, 0} is 270 /
    // 0.5 = 540 left of the centre and 480 / 0.5 = 960 above it.
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 0.5f);
    const Vec2 centre = canvas->ScreenToWorld({270, 480});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const Vec2 topLeft = canvas->ScreenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, -540, 1e-3);
    EXPECT_NEAR(topLeft.y, 960, 1e-3);
    const Vec2 back = canvas->WorldToScreen(topLeft);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(InputTest, KeysHoldForOneFrame) {
    std::vector<Key> keys;
    Subscription sub = Input::Main().OnKeyDown().Subscribe([&](const Key& k) { keys.push_back(k); });
    Input::Main().PressKey(KeyFromName("escape"));
    Input::Main().PressKey(KeyFromName("q"));
    EXPECT_TRUE(Input::Main().GetBackKeyDown());
    EXPECT_TRUE(Input::Main().GetKeyDown(Key::Q));
    Input::Main().EndFrame();
    EXPECT_FALSE(Input::Main().GetBackKeyDown());
    EXPECT_EQ(keys, (std::vector<Key>{Key::Escape, Key::Q}));
    // Key::Count is the answer for a name that matches no key.
    EXPECT_EQ(KeyFromName("Tab"), Key::Count);
}

}  // namespace
