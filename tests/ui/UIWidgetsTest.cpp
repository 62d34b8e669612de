/*
 * Checks the built scene root and the ready-made UI parts: the common dialog, number rolls, the
 * progress bar, the animation holder and the notch adapters. The expected numbers follow from a
 * reference screen of 1080 by 1920 pixels at 96 pixels to a world unit. Parts that change over
 * time are driven by Step(), by SettleAnimations() or by calling Update() directly, so the results
 * do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UIFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/AnimatedProgressbar.h"
#include "ui/AnimationTemplateBase.h"
#include "ui/CommonTipsDialog.h"
#include "ui/CustomParam.h"
#include "ui/NumberRollAnimation.h"
#include "ui/PanelAdapterBase.h"
#include "ui/UIAnimationHelper.h"

namespace UITest {
namespace {

using Orvane::UI::CustomParam;
using Orvane::UI::UIBase;
using Orvane::UI::UISceneBuilder;
using Status = Orvane::UI::UIWindowBase::WindowStatus;

using UISceneTest = UIFixture;

TEST_F(UISceneTest, TheRootHoldsSixLayersInDrawOrderUnderATouchShieldAt96PixelsAUnit) {
    Engine::GameObject* root = manager->uiRootNode;
    const char* expected[] = {"UICamera",   "GameUILayer", "FixedLayer", "NormalLayer",
                              "TopBarLayer", "UpperLayer",  "PopUpLayer", "TouchShield"};
    // Stops the case here if the count is off, so that the loop does not ask for children that are
    // not there. The shield comes last and so lies over all the layers.
    ASSERT_EQ(root->GetChildCount(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(root->GetChild(i)->GetName(), expected[i]);

    auto* canvas = root->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(root->Rect().GetSize(), (Engine::Vec2{1080, 1920}));
    // Fully transparent and switched off at the start: it is there to take taps, not to be seen.
    EXPECT_EQ(manager->touchShield->GetComponent<Engine::Image>()->GetColor().a, 0);
    EXPECT_FALSE(manager->touchShield->GetActiveSelf());

    // The reference screen is 11.25 x 20 world units.
    Engine::Vec2 corners[4];
    Layer("PopUpLayer")->Rect().GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their differences are the width and height: 1080
    // / 96 = 11.25 and 1920 / 96 = 20.
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 11.25f);
    EXPECT_FLOAT_EQ(corners[2].y - corners[0].y, 20.0f);
    EXPECT_EQ(UIBase::UIPosToWorldPos({96, -192, 0}), (Engine::Vec3{1, -2, 0}));
    EXPECT_EQ(UIBase::WorldPosToUIPos({1, -2, 0}), (Engine::Vec3{96, -192, 0}));

    // The ratio is height over width, about 1.78 here, not the other way round.
    EXPECT_FLOAT_EQ(CustomParam::Instance()->screenRatio, 1920.0f / 1080.0f);
    EXPECT_FALSE(CustomParam::Instance()->isNotchScreen);
}

TEST_F(UISceneTest, CommonDialogShowsItsTextsAndItsOkButtonClosesIt) {
    auto* dialog = manager->OpenCommonDialog("Oops", "Something went wrong");
    ASSERT_NE(dialog, nullptr) << log.All();
    ASSERT_TRUE(dialog->titleText && dialog->contentText && dialog->okBtn);
    EXPECT_EQ(dialog->titleText->GetText(), "Oops");
    EXPECT_EQ(dialog->contentText->GetText(), "Something went wrong");
    EXPECT_EQ(dialog->GetGameObject()->GetParent(), Layer("PopUpLayer"));
    SettleAnimations();
    EXPECT_EQ(dialog->windowStatus, Status::Open);

    // The click is handled within the call, so the exit animation has begun before any frame runs.
    dialog->okBtn->Click();
    EXPECT_EQ(dialog->windowStatus, Status::CloseAnim);
    SettleAnimations();
    EXPECT_FALSE(dialog->GetGameObject()->GetActiveSelf());

    // Reopened with new texts; the back key closes it too.
    EXPECT_EQ(manager->OpenCommonDialog("Again", "Second"), dialog);
    EXPECT_EQ(dialog->titleText->GetText(), "Again");
    // Lets the enter animation finish, so the key press meets a fully open dialog.
    SettleAnimations();
    Engine::Input::Main().PressKey(Engine::Key::Escape);
    Frame();
    SettleAnimations();
    EXPECT_FALSE(dialog->GetGameObject()->GetActiveSelf());
}

TEST_F(UISceneTest, NumberRollCountsByFrameTruncatesAndStopsAtTheEnd) {
    EXPECT_EQ(Orvane::UI::NumberRollAnimation::ValueAt(0, 10, 1, 0.55f), 5);
    EXPECT_EQ(Orvane::UI::NumberRollAnimation::ValueAt(10, 0, 1, 0.55f), 4);
    EXPECT_EQ(Orvane::UI::NumberRollAnimation::ValueAt(0, 10, 1, 3), 10);
    EXPECT_EQ(Orvane::UI::NumberRollAnimation::ValueAt(10, 0, 1, 3), 0);
    EXPECT_EQ(Orvane::UI::NumberRollAnimation::ValueAt(3, 8, 0, 0), 8);

    auto* text = Engine::GameObject::Create("count")->AddComponent<Engine::Text>();
    Orvane::UI::NumberRollAnimation roll(text, 100, 40, 0.5f);
    // The starting number is shown by the constructor, before any frame has run.
    EXPECT_EQ(text->GetText(), "100");
    Step(0.25);
    const int halfway = std::stoi(text->GetText());
    // Only bounds are checked, as the exact number depends on how the frames divide the time.
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 100);
    Step(0.5);
    EXPECT_EQ(text->GetText(), "40");
    EXPECT_FALSE(roll.IsRunning());
}

TEST_F(UISceneTest, TextRollReadsTheShownNumberAndCountsOnByTheAmount) {
    EXPECT_EQ(Orvane::UI::UIAnimationHelper::ParseShownNumber("Score: 1,250", "Score: "), 1250);
    EXPECT_EQ(Orvane::UI::UIAnimationHelper::ParseShownNumber("x", ""), std::nullopt);

    auto* text = Engine::GameObject::Create("score")->AddComponent<Engine::Text>();
    text->SetText("Score: 1,250");
    Orvane::UI::UIAnimationHelper::TextRollAnim(text, 50, 0.5f, "Score: ");
    Step(0.1);
    // Starts from the number shown at that moment, not from the first roll's target. After 0.1 of
    // 0.5 seconds that is about 1260, so the count ends near 1360. Restarting from 1250 would give
    // 1350, and finishing the first roll as well would give 1400.
    Orvane::UI::UIAnimationHelper::TextRollAnim(text, 100, 0.5f, "Score: ");  // replaces the running count
    Step(1.0);
    // Skips the seven characters of the prefix. std::stoi stops at a comma, so the roll has to
    // write its number without one.
    const int shown = std::stoi(text->GetText().substr(7));
    EXPECT_GT(shown, 1350);
    EXPECT_LT(shown, 1400);
}

TEST_F(UISceneTest, ProgressBarScalesAndCropsByItsFillAndScrollsItsTexture) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = 200;
    texture->height = 20;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "bar";
    sprite->texture = texture;
    // The sprite covers half of a texture 200 pixels wide, so widths below are measured against
    // 100 and scroll offsets against 200.
    sprite->rect = {0, 0, 100, 20};
    Engine::GameObject* object = Engine::GameObject::Create("bar");
    object->AddComponent<Engine::Image>()->sprite = sprite;
    auto* bar = object->AddComponent<Orvane::UI::AnimatedProgressbar>();
    bar->speed = 0.25f;

    bar->SetFillAmount(0.4f);
    EXPECT_FLOAT_EQ(object->Rect().localScale.x, 0.4f);
    // The crop shrinks along with the scale, 100 * 0.4 = 40, so the picture is cut off rather than
    // squeezed.
    EXPECT_FLOAT_EQ(object->GetComponent<Engine::Image>()->sprite->rect.width, 40);

    // One second at speed 0.25 moves the offset to 0.25, which is 50 pixels of the 200. Three more
    // seconds bring it to 1.0, which wraps to 0.
    bar->Update(1.0f);
    EXPECT_FLOAT_EQ(bar->GetUVRect().x, 0.25f);
    EXPECT_FLOAT_EQ(object->GetComponent<Engine::Image>()->sprite->rect.x, 50);
    bar->Update(3.0f);
    EXPECT_FLOAT_EQ(bar->GetUVRect().x, 0.0f);  // wrapped round
}

// The holder takes timers and plain functions alike. Disposing cancels the timers, calls the
// function and empties the list.
TEST_F(UISceneTest, AnimationHolderCancelsEverythingItStartedOnDispose) {
    int fired = 0;
    Orvane::UI::AnimationTemplateBase holder;
    holder.AddHandle(Engine::Scheduler::Main().After(0.1, [&] { ++fired; }));
    holder.AddHandle(Engine::Scheduler::Main().Every(0.1, [&] { ++fired; }));
    bool killed = false;
    holder.AddHandle(std::function<void()>([&] { killed = true; }));
    holder.Dispose();
    // Runs well past the 0.1 seconds of both timers, so one that was not cancelled would have
    // fired.
    Step(0.5);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(killed);
    EXPECT_EQ(holder.GetHandleCount(), 0u);
}

TEST_F(UISceneTest, OnANotchScreenTitlePanelsMoveDownAndWindowTopsGoBelowTheNotch) {
    CustomParam* param = CustomParam::Instance();
    param->isNotchScreen = true;
    // Leaves 80 of the 1920 pixels outside the safe area; this is the -80 expected for the
    // window's top below.
    param->SetSafeArea({0, 0, 1080, 1840});

    Engine::GameObject* title = Engine::GameObject::Create("title", Layer("NormalLayer"));
    // Kept inactive while the component is added, so that panelType is set before the adapter
    // first becomes active.
    title->SetActive(false);
    auto* adapter = title->AddComponent<Orvane::UI::PanelAdapterBase>();
    adapter->panelType = Orvane::UI::PanelAdapterBase::Title;
    title->SetActive(true);
    EXPECT_FLOAT_EQ(title->Rect().anchoredPosition.y, -70);
    title->SetActive(false);
    title->SetActive(true);
    EXPECT_FLOAT_EQ(title->Rect().anchoredPosition.y, -70) << "adapts once";

    Engine::GameObject* window = Engine::GameObject::Create("window");
    auto* ui = window->AddComponent<ProbeWindow>();
    Engine::GameObject* top = Engine::GameObject::Create("top", window);
    top->Rect().StretchToParent();
    // Has to be set before the call below, which moves this rectangle's upper edge.
    ui->topRectTrans = &top->Rect();
    ui->NotchScreenAdpater();
    EXPECT_EQ(top->Rect().GetOffsetMax(), (Engine::Vec2{0, -80}));
    // 192 of 1920 pixels is a tenth, and the result is a tenth of twice the last argument: 0.1 *
    // 20 = 2.
    EXPECT_EQ(Orvane::UI::PanelAdapterBase::NavigationBarWorldHeight(192, 1920, 10), 2);
}

}  // namespace
}  // namespace UITest
