/*
 * Checks the extension helpers by what can be observed afterwards: journal entries, alpha values,
 * tween state and returned containers. In the fixture tests a SoundProbe and the tap handlers
 * write into one shared journal, so a single comparison proves both what happened and in which
 * order. Tweens are advanced by explicit Frames calls, which makes halfway values and completions
 * repeatable. The list, template and band tests stand outside the fixture and build only the
 * objects they need.
 */
#include "content/OrvaneAPIExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppWorld.h"
#include "app/GameFacade.h"
#include "app/Mediator.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Tag.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"

namespace Orvane {
namespace {

using Brickfold::Scripts::GameFacade;
using Engine::GameObject;

// Hears every "play.sound" and what it asked to play.
class SoundProbe : public Mediator {
public:
    // The journal is borrowed by reference, so its owner has to outlive the probe.
    explicit SoundProbe(std::vector<std::string>& journal) : Mediator("SoundProbe"), mJournal(journal) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {Brickfold::Scripts::NotiName::PLAY_SOUND};
    }
    // A body that is absent or not a string is journaled as "sound ?", so a wrong notification
    // shows up as a failed comparison instead of a null dereference.
    void HandleNotification(const Notification& notification) override {
        const auto* path = notification.GetBodyAs<std::string>();
        mJournal.push_back("sound " + (path != nullptr ? *path : std::string("?")));
    }

private:
    std::vector<std::string>& mJournal;
};

// Members are destroyed in reverse order, so the journal is declared before the world and outlives
// it; the registered probe still refers to it. The world is constructed before SetUp runs, which
// lets SetUp use the facade and create objects.
class OrvaneAPIExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFacade::Instance().RegisterMediator(std::make_shared<SoundProbe>(journal));
        root = GameObject::Create("UIRoot");
        root->AddComponent<Engine::Canvas>();
    }

    // Without a parent the object goes under the canvas root. The fixed 200 by 100 size gives it
    // an area that a tap can hit.
    GameObject* Element(const char* name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent : root);
        object->Rect().sizeDelta = {200, 100};
        return object;
    }

    // Steps tweens at a fixed 60 frames a second, independent of the clock: Frames(15) advances
    // them by 0.25 seconds.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::TweenManager::Main().Update(1.0f / 60.0f);
    }

    std::vector<std::string> journal;
    Orvane::AppWorld world;
    GameObject* root = nullptr;
};

// The exact journal entry SoundProbe writes when the click sound is requested.
const std::string kClick = std::string("sound ") + Brickfold::BrickfoldConst::Res::SND_UI_CLICK;

TEST_F(OrvaneAPIExtensionTest, TapsOnButtonsImagesAndTextsPlayTheClickSoundFirst) {
    GameObject* buttonObject = Element("button");
    buttonObject->AddComponent<Engine::Image>();
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto* image = Element("image")->AddComponent<Engine::Image>();
    auto* text = Element("text")->AddComponent<Engine::Text>();
    // Elements are 100 high, so centres 300 apart cannot overlap and each tap lands on a single
    // target. The button stays in the middle.
    image->GetGameObject()->Rect().anchoredPosition = {0, 300};
    text->GetGameObject()->Rect().anchoredPosition = {0, -300};

    std::vector<Engine::Subscription> subscriptions;
    // The button's stream is given a sound name of its own, yet the journal below expects the
    // standard click, so that argument must not change what is played. The handler takes its name
    // through an init-capture because C++17 lambdas cannot capture a structured binding directly.
    for (auto [stream, name] :
         {std::pair{OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(button, "ignored.mp3"), "button"},
          std::pair{OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(image), "image"},
          std::pair{OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(text), "text"}})
        subscriptions.push_back(stream.Subscribe([this, name = std::string(name)](const Engine::Unit&) {
            journal.push_back("tap " + name);
        }));

    for (GameObject* target : {buttonObject, image->GetGameObject(), text->GetGameObject()})
        Engine::Input::Main().TapCenterOf(*target);
    // The sound entry comes before its tap entry, so the sound is requested before the
    // subscriber's handler runs.
    EXPECT_EQ(journal, (std::vector<std::string>{kClick, "tap button", kClick, "tap image", kClick, "tap text"}));

    journal.clear();
    button->interactable = false;
    Engine::Input::Main().TapCenterOf(*buttonObject);
    EXPECT_TRUE(journal.empty()) << "a disabled button neither taps nor clicks";

    // Clearing the vector destroys the subscription handles. The journal must then miss the sound
    // as well as the tap, so the click sound belongs to the subscription and not to the component.
    subscriptions.clear();
    Engine::Input::Main().TapCenterOf(*image->GetGameObject());
    EXPECT_TRUE(journal.empty()) << "disposed subscriptions hear nothing";
}

TEST_F(OrvaneAPIExtensionTest, MissingOrDestroyedComponentsGiveStreamsThatNeverEmit) {
    // The casts choose the overload; a bare nullptr would fit several pointer types.
    EXPECT_TRUE(OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(static_cast<Engine::Button*>(nullptr)).IsEmpty());
    EXPECT_TRUE(OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(static_cast<Engine::Image*>(nullptr)).IsEmpty());
    EXPECT_TRUE(OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(static_cast<Engine::Text*>(nullptr)).IsEmpty());

    GameObject* object = Element("doomed");
    auto stream = OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(object->AddComponent<Engine::Image>());
    GameObject::Destroy(object);
    // The stream was made while the image existed and is subscribed to after its object was
    // destroyed. Subscribing must notice this and hand back an inactive subscription.
    Engine::Subscription late = stream.Subscribe([this](const Engine::Unit&) { journal.push_back("tap"); });
    EXPECT_FALSE(late.IsActive());
}

TEST_F(OrvaneAPIExtensionTest, GroupFadeSkipsTaggedImagesAndCallsBackOnce) {
    GameObject* panel = Element("panel");
    auto* background = panel->AddComponent<Engine::Image>();
    auto* keep = Element("keep", panel)->AddComponent<Engine::Image>();
    Engine::Tag::Set(*keep->GetGameObject(), OrvaneAPIExtension::IGNORE_FADE_ANIM_TAG);
    GameObject* hidden = Element("hidden", panel);
    auto* label = hidden->AddComponent<Engine::Text>();
    // Deactivated before the fade starts, so the label's alpha can only change if the search for
    // children includes inactive objects. Its uneven colour then shows whether the fade touches
    // anything besides alpha.
    hidden->SetActive(false);
    label->color = {0.2f, 0.4f, 0.6f, 1};

    int completed = 0;
    OrvaneAPIExtension::FadeToChildren(panel, 0.0f, 0.5f, Engine::Ease::Linear, [&] { ++completed; });
    // 15 frames are 0.25 of the 0.5 seconds, so a linear fade from 1 to 0 stands at about 0.5.
    Frames(15);
    EXPECT_NEAR(background->GetAlpha(), 0.5f, 0.05f) << "halfway";
    // The total is now 45 frames or 0.75 seconds, well past the end, so a callback repeated on
    // later frames would push the count above 1.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(background->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(label->GetAlpha(), 0) << "inactive texts fade too";
    EXPECT_FLOAT_EQ(label->GetColor().r, 0.2f) << "the colour is kept";
    EXPECT_FLOAT_EQ(keep->GetAlpha(), 1) << "tagged images stay";

    Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The struct has no name and is local to this test, so the overload has to accept any type
    // with AnimationCurve and Duration members.
    struct { Engine::AnimationCurve AnimationCurve; float Duration; } param{linear, 0.25f};
    OrvaneAPIExtension::FadeToChildren(panel, 1.0f, param, [&] { ++completed; });
    // 20 frames are about 0.33 seconds, enough for the 0.25 second fade. The count reaches 2
    // because both fades share the counter.
    Frames(20);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(label->GetAlpha(), 1);
}

TEST_F(OrvaneAPIExtensionTest, FadingOnlyTaggedImagesStillFadesTextsAndCallsBack) {
    GameObject* panel = Element("panel");
    // Every image under the panel is tagged and the panel has none itself, so the text is all that
    // is left to fade. Completion must not depend on an image being faded.
    for (const char* name : {"a", "b"}) {
        GameObject* star = Element(name, panel);
        star->AddComponent<Engine::Image>();
        Engine::Tag::Set(*star, OrvaneAPIExtension::IGNORE_FADE_ANIM_TAG);
    }
    auto* text = Element("text", panel)->AddComponent<Engine::Text>();
    bool completed = false;
    OrvaneAPIExtension::FadeToChildren(panel, 0.0f, 0.1f, Engine::Ease::OutQuad, [&] { completed = true; });
    Frames(10);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(text->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(panel->Find("a")->GetComponent<Engine::Image>()->GetAlpha(), 1);

    // A null panel yields an inactive result, and the callback fails the test if it is called at
    // once.
    EXPECT_FALSE(OrvaneAPIExtension::FadeToChildren(nullptr, 0.0f, 0.1f, Engine::Ease::Linear, [] { FAIL(); })
                     .IsActive());
}

TEST_F(OrvaneAPIExtensionTest, TransparentSkipsTaggedImagesOpaqueRestoresAll) {
    GameObject* panel = Element("panel");
    auto* plain = panel->AddComponent<Engine::Image>();
    auto* tagged = Element("tagged", panel)->AddComponent<Engine::Image>();
    Engine::Tag::Set(*tagged->GetGameObject(), OrvaneAPIExtension::IGNORE_FADE_ANIM_TAG);
    auto* text = Element("text", panel)->AddComponent<Engine::Text>();
    // Half transparent on purpose: 0.5 differs from both 0 and 1, so an untouched alpha can be
    // told from a cleared or restored one.
    tagged->color = {1, 0, 0, 0.5f};

    OrvaneAPIExtension::TransparentChildren(panel);
    EXPECT_FLOAT_EQ(plain->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(text->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(tagged->GetAlpha(), 0.5f);

    OrvaneAPIExtension::OpaqueChildren(panel);
    for (Engine::Graphic* graphic : std::vector<Engine::Graphic*>{plain, tagged, text})
        EXPECT_FLOAT_EQ(graphic->GetAlpha(), 1);
    // Green is still 0, so making the red image opaque changed its alpha and left the colour
    // alone.
    EXPECT_FLOAT_EQ(tagged->GetColor().g, 0);

    OrvaneAPIExtension::Alpha(plain, 0.3f);
    // A null graphic has to be accepted and ignored.
    OrvaneAPIExtension::Alpha(nullptr, 0.3f);
    EXPECT_FLOAT_EQ(plain->GetAlpha(), 0.3f);
}

TEST_F(OrvaneAPIExtensionTest, CompletionStreamEmitsOnceAndDisposingKillsTheTween) {
    GameObject* object = Element("mover");
    std::vector<std::string> events;
    Engine::Tween tween = Engine::TweenShortcuts::Scale(object, 2.0f, 0.1f);
    // The stream passes on the tween itself, then completes. The comparison inside the handler
    // proves it is the same tween and not another one.
    Engine::Subscription done = OrvaneAPIExtension::OnCompleteAsObservable(tween).Subscribe(
        [&](const Engine::Tween& t) { events.push_back(t == tween ? "next" : "other"); },
        [&] { events.push_back("completed"); });
    // 10 frames are about 0.17 seconds and the tween takes 0.1, so the extra frames would reveal a
    // second emission.
    Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"next", "completed"}));

    // The first tween left the scale at 2, so this one runs from 2 down to 1 over a full second.
    Engine::Tween second = Engine::TweenShortcuts::Scale(object, 1.0f, 1.0f);
    Engine::Subscription cancelled =
        OrvaneAPIExtension::OnCompleteAsObservable(second).Subscribe([&](const Engine::Tween&) { FAIL(); });
    Frames(2);
    // Only 2 of about 60 frames have passed. Disposing must kill the tween itself and not merely
    // silence the handler.
    cancelled.Dispose();
    EXPECT_FALSE(second.IsActive());
    // 70 frames exceed the one second duration: a tween still alive would reach scale 1 and call
    // the failing handler.
    Frames(70);
    EXPECT_GT(object->Rect().localScale.x, 1.5f) << "the killed tween stopped where it was";

    // A default-constructed tween has nothing to wait for, so its stream is the empty one.
    EXPECT_TRUE(OrvaneAPIExtension::OnCompleteAsObservable(Engine::Tween()).IsEmpty());
}

TEST(OrvaneAPIExtensionListTest, ShuffleSwapsFromTheEndWithDrawsInRange) {
    std::vector<std::pair<int32_t, int32_t>> draws;
    // Stands in for the random source: it records each requested range and returns the lower
    // bound, which makes the shuffle predictable.
    auto firstOfRange = [&draws](int32_t min, int32_t max) {
        draws.emplace_back(min, max);
        return min;
    };
    std::vector<int> one{7};
    OrvaneAPIExtension::Shuffle(one, firstOfRange);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(draws.empty()) << "one element draws no number";

    std::vector<char> letters{'a', 'b', 'c', 'd'};
    OrvaneAPIExtension::Shuffle(letters, firstOfRange);
    // i=3 swaps with 0: d b c a; i=2 with 0: c b d a; i=1 with 0: b c d a.
    EXPECT_EQ(letters, (std::vector<char>{'b', 'c', 'd', 'a'}));
    // The upper bound is exclusive: position 3 draws from 0 to 4, so an element may also stay
    // where it is. Position 0 needs no draw, which leaves three draws for four letters.
    EXPECT_EQ(draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {0, 3}, {0, 2}}));

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    // Uses the default random source, so the order is unknown. Sorting first checks only that no
    // element was lost or doubled.
    OrvaneAPIExtension::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "a permutation";
}

TEST(OrvaneAPIExtensionListTest, RandomPickForEachAndComponentHelpers) {
    Orvane::AppWorld world;
    std::vector<int> empty;
    // The pick is returned as a pointer so that an empty list can answer with null.
    EXPECT_EQ(OrvaneAPIExtension::GetRandom(empty), nullptr);
    std::vector<int> values{10, 20, 30};
    // With three values the range ends at 3, and returning max - 1 gives index 2, the value 30. An
    // inclusive upper bound would pick a different index.
    EXPECT_EQ(*OrvaneAPIExtension::GetRandom(values, [](int32_t, int32_t max) { return max - 1; }), 30);

    std::vector<std::string> seen;
    // The callback may take the value alone or the index and the value. Either way the same
    // container is returned by reference, not a copy.
    auto& same = OrvaneAPIExtension::ForEach(values, [&](int v) { seen.push_back(std::to_string(v)); });
    OrvaneAPIExtension::ForEach(values, [&](size_t i, int& v) { seen.push_back(std::to_string(i) + ":" + std::to_string(v)); });
    EXPECT_EQ(&same, &values);
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "20", "30", "0:10", "1:20", "2:30"}));

    GameObject* object = GameObject::Create("holder");
    auto* image = OrvaneAPIExtension::GetComponentExt<Engine::Image>(object);
    EXPECT_NE(image, nullptr);
    // Called on a component this time: the lookup finds the image already on its object and
    // returns that one.
    EXPECT_EQ(OrvaneAPIExtension::GetComponentExt<Engine::Image>(image), image) << "not added twice";
    EXPECT_EQ(OrvaneAPIExtension::GetComponentExt<Engine::Image>(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(OrvaneAPIExtension::IsNull(static_cast<int*>(nullptr)));
    EXPECT_TRUE(OrvaneAPIExtension::IsNotNull(std::make_shared<int>(1)));
}

TEST(OrvaneAPIExtensionTemplateTest, TemplatesTagObjectsAndRejectUnknownTagFields) {
    Orvane::AppWorld world;
    // Must run before parsing, since the prefab text below uses the Tag component.
    OrvaneAPIExtension::RegisterTemplateComponents();
    auto prefab = Engine::Template::Parse(
        R"({"name": "panel", "children": [{"name": "star", "components": [{"type": "Image"},
            {"type": "Tag", "tag": "IgnoreFadeAnim"}]}]})",
        "panel.prefab");
    GameObject* panel = prefab->Instantiate();
    ASSERT_NE(panel, nullptr);
    // The tag belongs to the child that declares it; the parent must stay untagged.
    EXPECT_TRUE(Engine::Tag::Has(panel->Find("star"), OrvaneAPIExtension::IGNORE_FADE_ANIM_TAG));
    EXPECT_FALSE(Engine::Tag::Has(panel, OrvaneAPIExtension::IGNORE_FADE_ANIM_TAG));

    std::string error;
    // The field name is misspelt as "tga". Parsing must fail and name the field, because a
    // silently dropped tag would let the image fade.
    EXPECT_EQ(Engine::Template::TryParse(R"({"name": "x", "components": [{"type": "Tag", "tga": "IgnoreFadeAnim"}]})",
                                         "x.prefab", error),
              nullptr);
    EXPECT_NE(error.find("tga"), std::string::npos) << error;
}

// Rows of a 2-wide, 5-high picture whose row r (from the top) has red r
// and alpha 10: a band counts its start from the bottom edge.
TEST(OrvaneAPIExtensionBandTest, ABandIsCountedFromTheBottomEdgeAndComesOutOpaque) {
    Engine::Texture picture;
    picture.width = 2;
    picture.height = 5;
    for (int row = 0; row < 5; ++row)
        for (int x = 0; x < 2; ++x) picture.rgba.insert(picture.rgba.end(), {uint8_t(row), 0, 0, 10});
    // Collects the red value of each row, top row first. PixelAt holds red in the highest byte and
    // alpha in the lowest; the second column is used to check that alpha 10 became 255.
    const auto redsOf = [](const std::shared_ptr<Engine::Texture>& band) {
        std::vector<int> reds;
        for (int row = 0; row < band->height; ++row) {
            reds.push_back(band->PixelAt(0, row) >> 24);
            EXPECT_EQ(band->PixelAt(1, row) & 0xff, 255u);
        }
        return reds;
    };
    // Rows 1 and 2 from the bottom are rows 3 and 2 from the top.
    const auto band = OrvaneAPIExtension::Texture2D(picture, 1, 2);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->width, 2);
    EXPECT_EQ(redsOf(band), (std::vector<int>{2, 3}));
    // A band reaching past the top or the bottom keeps the rows inside.
    EXPECT_EQ(redsOf(OrvaneAPIExtension::Texture2D(picture, 3, 9)), (std::vector<int>{0, 1}));
    // Starting at -2 with 3 rows covers -2, -1 and 0. Only row 0 from the bottom exists, which is
    // row 4 from the top.
    EXPECT_EQ(redsOf(OrvaneAPIExtension::Texture2D(picture, -2, 3)), (std::vector<int>{4}));
    // Start 5 equals the height, so no row is left and the result is null rather than an empty
    // texture. A picture without pixels gives null too.
    EXPECT_EQ(OrvaneAPIExtension::Texture2D(picture, 5, 2), nullptr);
    EXPECT_EQ(OrvaneAPIExtension::Texture2D(Engine::Texture{}, 0, 2), nullptr);
}

}  // namespace
}  // namespace Orvane
