/*
 * Checks the floating messages from the outside: a test pushes texts to the window manager, steps
 * frames by hand and looks at the tips found under the pop-up layer. Timing is measured by
 * watching when a tip's height first changes, so tolerances are given in frames. The last fixture
 * leaves the tip template out to see what happens to messages that cannot be shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "app/PoolManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/CommonFloatTipsUI.h"

namespace UITest {
namespace {

using Orvane::UI::CommonFloatTipsUI;

class FloatMessageTest : public UIFixture {
protected:
    // The message each live float tip shows, with its tip.
    std::map<std::string, CommonFloatTipsUI*> ShownTips() const {
        // Keyed by text, so two tips with the same message would count as one; tests that count
        // tips use distinct texts.
        std::map<std::string, CommonFloatTipsUI*> shown;
        std::vector<CommonFloatTipsUI*> tips;
        Layer("PopUpLayer")->GetComponentsInChildren(tips, false);
        for (CommonFloatTipsUI* tip : tips)
            if (tip->tipsText != nullptr) shown[tip->tipsText->GetText()] = tip;
        return shown;
    }

    // Steps frame by frame, noting when each tip first started to rise.
    std::map<std::string, double> RiseStartTimes(double seconds) {
        std::map<std::string, double> started;
        std::map<CommonFloatTipsUI*, float> initialY;
        double now = 0;
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            for (auto& [msg, tip] : ShownTips()) {
                const float y = tip->GetGameObject()->Rect().GetWorldPosition().y;
                // The height at first sight is the baseline. It is kept per tip, so a pooled tip
                // reused within one call would still be measured against its first message.
                if (!initialY.contains(tip)) initialY[tip] = y;
                if (y > initialY[tip] && !started.contains(msg)) started[msg] = now;
            }
            Frame();
            now += FRAME;
        }
        return started;
    }
};

TEST_F(FloatMessageTest, ThreeMessagesPushedAtOnceRiseFourTenthsOfASecondApartInOrder) {
    manager->PushMessage("first");
    manager->PushMessage("second");
    manager->PushMessage("third");

    const auto started = RiseStartTimes(1.5);
    ASSERT_EQ(started.size(), 3u) << log.All();
    // The tolerance of 2.5 frames is about 0.042 seconds; each start time is only known to the
    // frame.
    EXPECT_NEAR(started.at("second") - started.at("first"), 0.4, 2.5 * FRAME);
    EXPECT_NEAR(started.at("third") - started.at("second"), 0.4, 2.5 * FRAME);
    EXPECT_NEAR(started.at("first"), 0.2, 2.5 * FRAME);
}

TEST_F(FloatMessageTest, ATipShowsOpaqueWhiteRisesTwoWorldUnitsFadesAndGoesBackToItsPool) {
    manager->PushMessage("Not in word list");
    // No frame has run yet: the first tip must be there as soon as its message is pushed.
    auto shown = ShownTips();
    ASSERT_EQ(shown.size(), 1u);
    CommonFloatTipsUI* tip = shown.begin()->second;
    EXPECT_EQ(tip->bgImage->GetColor(), Engine::Color::White());
    EXPECT_EQ(tip->tipsText->GetColor(), Engine::Color::White());
    const float startY = tip->GetGameObject()->Rect().GetWorldPosition().y;

    // After one second the text has faded but the tip may still be live. Only after 1.75 seconds
    // in all must it have left the layer.
    Step(1.0);
    EXPECT_LT(tip->tipsText->GetAlpha(), 0.01f);
    Step(0.75);
    EXPECT_TRUE(ShownTips().empty());

    auto* pool = Orvane::Pool::PoolManager::Instance()->GetPool(FLOAT_TIPS);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetPoolItemCount(), 1);
    EXPECT_EQ(manager->GetFloatMessageCount(), 0u);

    // The next message reuses the pooled tip, back at its start.
    manager->PushMessage("again");
    shown = ShownTips();
    ASSERT_EQ(shown.count("again"), 1u);
    EXPECT_EQ(shown["again"], tip);
    EXPECT_NEAR(tip->GetGameObject()->Rect().GetWorldPosition().y, startY, 0.01);
}

TEST_F(FloatMessageTest, TheRiseIsATenthOfTheReferenceScreen) {
    manager->PushMessage("up");
    CommonFloatTipsUI* tip = ShownTips().begin()->second;
    const float startY = tip->GetGameObject()->Rect().GetLocalPosition().y;
    float lastY = startY;
    // The limit of 200 frames, over three seconds, ends the loop if the tip never goes away. The
    // height is read before each frame because the tip may be back in its pool afterwards.
    for (int frame = 0; frame < 200 && !ShownTips().empty(); ++frame) {
        lastY = tip->GetGameObject()->Rect().GetLocalPosition().y;
        Frame();
    }
    // Seen last in the frame before it went back to its pool:
    // 2 world units are 192 reference pixels.
    EXPECT_NEAR(lastY - startY, 192, 1);
}

TEST_F(FloatMessageTest, TheBackKeyLeavesAFloatingTipAlone) {
    manager->PushMessage("tip");
    Frame();
    Engine::Input::Main().PressKey(Engine::Key::Escape);
    Frame();
    EXPECT_EQ(ShownTips().count("tip"), 1u);
    // The manager must not even have tried to remove a window for the key press, which this log
    // text would show.
    EXPECT_FALSE(log.Has({"找不到需要移除的UI名字"}));
}

class FloatMessageWithoutTemplateTest : public FloatMessageTest {
protected:
    // SetUp calls this override, so the path configuration is present while the float tip template
    // it leads to is not.
    void WriteGameAssets() override { assets.Write(CONFIG, ReadSourceAsset(CONFIG)); }
};

TEST_F(FloatMessageWithoutTemplateTest, AMessageWithNoTipToShowItOnIsDroppedAndLogged) {
    manager->PushMessage("lost");
    manager->PushMessage("also lost");
    // Both messages must be gone: one that cannot be shown may not stay queued and hold up the
    // next.
    EXPECT_EQ(manager->GetFloatMessageCount(), 0u);
    EXPECT_TRUE(log.Has({"no floating tip for message lost"}));
}

}  // namespace
}  // namespace UITest
