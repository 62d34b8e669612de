#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/CommonUtils.h"
#include "engine/AnimationCurve.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Observable.h"
#include "engine/Tween.h"
#include "engine/Unit.h"

namespace Engine {
struct Texture;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orvane {

// Small operations every screen uses: tap streams that play the click
// sound, fading or hiding every text and image below an element, a finished
// tween as a stream, and a few list and component helpers.
//
// Images that group fades must leave alone carry the tag "IgnoreFadeAnim"
// (an Engine::Tag component; in a template: {"type": "Tag", "tag":
// "IgnoreFadeAnim"}). The "Tag" template component is registered by
// RegisterTemplateComponents, which the start-up's component catalogue calls.
class OrvaneAPIExtension {
public:
    OrvaneAPIExtension() = delete;

    static constexpr const char* IGNORE_FADE_ANIM_TAG = "IgnoreFadeAnim";

    // An integer in [min, max); tests pass their own to see the draws.
    using RandomRange = std::function<int32_t(int32_t, int32_t)>;
    // The engine's uniform generator (CommonUtils::GetRandom).
    static int32_t UniformRandom(int32_t min, int32_t max) { return CommonUtils::GetRandom(min, max); }

    // Registers the "Tag" template component (idempotent).
    static bool RegisterTemplateComponents();

    // The stream of taps on a button (its click stream: a button that is
    // not interactable sends nothing), an image or a text (a tap detector is
    // added to the object when it has none; a text is made a raycast target
    // so that taps reach it). Every tap also sends "play.sound" with the UI
    // click sound, whatever sfxPath says, once per subscription, before the
    // subscriber's handler runs. A null component gives the empty stream.
    static Engine::Observable<Engine::Unit> OnPointerWithSoundClickAsObservable(Engine::Button* button,
                                                                                 const std::string& sfxPath = {});
    static Engine::Observable<Engine::Unit> OnPointerWithSoundClickAsObservable(Engine::Image* image,
                                                                                 const std::string& sfxPath = {});
    static Engine::Observable<Engine::Unit> OnPointerWithSoundClickAsObservable(Engine::Text* text,
                                                                                 const std::string& sfxPath = {});

    // Tweens the alpha of every text and image below rootGo (rootGo's own
    // included, inactive objects too) to alpha, all in one tween over
    // animParam.Duration along animParam.AnimationCurve (a window's
    // Orvane::UI::AnimationParam, or anything with those two fields); images
    // tagged "IgnoreFadeAnim" are skipped. completedCallback (when given)
    // runs when the fade completes. A null root fades nothing and never
    // calls back.
    template <typename AnimParam>
        requires requires(const AnimParam& p) {
            { p.Duration } -> std::convertible_to<float>;
            { p.AnimationCurve } -> std::convertible_to<const Engine::AnimationCurve&>;
        }
    static Engine::Tween FadeToChildren(Engine::GameObject* rootGo, float alpha, const AnimParam& animParam,
                                        std::function<void()> completedCallback = {}) {
        return FadeToChildren(rootGo, alpha, animParam.Duration, animParam.AnimationCurve,
                              std::move(completedCallback));
    }
    // The same with the duration and the curve given apart.
    static Engine::Tween FadeToChildren(Engine::GameObject* rootGo, float alpha, float duration,
                                        const Engine::AnimationCurve& curve,
                                        std::function<void()> completedCallback = {});
    // The same over interval seconds with a named ease.
    static Engine::Tween FadeToChildren(Engine::GameObject* rootGo, float alpha, float interval, Engine::Ease ease,
                                        std::function<void()> completedCallback = {});

    // Sets the alpha of every text and image below rootGo (inactive ones
    // too) to 0 at once, keeping their colours; "IgnoreFadeAnim" images are
    // skipped.
    static void TransparentChildren(Engine::GameObject* rootGo);
    // Sets the alpha of every text and image below rootGo to 1 at once,
    // keeping their colours; no image is skipped.
    static void OpaqueChildren(Engine::GameObject* rootGo);
    // One image's alpha, keeping its colour; a null image is ignored.
    static void Alpha(Engine::Image* image, float alpha);

    // A band of a rendered picture as a picture of its own: the full width
    // of rTex, height rows beginning startY rows above its bottom edge (the
    // render target's convention), fully opaque (RGB; alpha 255). A band
    // reaching past the picture keeps only the rows inside it; null when
    // none are.
    static std::shared_ptr<Engine::Texture> Texture2D(const Engine::Texture& rTex, int startY, int height);

    // A stream that emits the tween once and then completes, when the tween
    // completes. Disposing the subscription kills the tween (a finished one
    // is left as it is). The stream sets the tween's OnComplete callback,
    // replacing one set before. An empty handle gives a stream that never
    // emits.
    static Engine::Observable<Engine::Tween> OnCompleteAsObservable(Engine::Tween tween);

    // Uniform in-place shuffle: for i from the last index down to 1, swap
    // element i with one chosen uniformly from 0 to i. random(min, max)
    // answers an integer in [min, max); a list of one element or none draws
    // no number.
    template <typename List>
    static void Shuffle(List& list, const RandomRange& random = UniformRandom) {
        using std::swap;
        const auto count = static_cast<int32_t>(std::size(list));
        for (int32_t i = count - 1; i >= 1; --i) {
            const int32_t j = random(0, i + 1);
            swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // An element chosen uniformly at random; null for an empty list.
    template <typename List>
    static auto GetRandom(List& list, const RandomRange& random = UniformRandom)
        -> decltype(&list[0]) {
        const auto count = static_cast<int32_t>(std::size(list));
        if (count == 0) return nullptr;
        return &list[static_cast<size_t>(random(0, count))];
    }

    // Calls action on every element in order and answers the sequence. An
    // action taking two arguments gets the index and the element.
    template <typename Sequence, typename Action>
    static Sequence& ForEach(Sequence& sequence, Action&& action) {
        using Element = decltype(*std::begin(sequence));
        size_t index = 0;
        for (auto&& element : sequence) {
            if constexpr (std::is_invocable_v<Action&, size_t, Element>)
                action(index, element);
            else
                action(element);
            ++index;
        }
        return sequence;
    }

    // The object's component of type T, added when missing; null for a null object.
    template <typename T>
    static T* GetComponentExt(Engine::GameObject* object) {
        return object == nullptr ? nullptr : object->GetOrAddComponent<T>();
    }
    template <typename T>
    static T* GetComponentExt(Engine::Component* component) {
        return component == nullptr ? nullptr : GetComponentExt<T>(component->GetGameObject());
    }

    // Plain null tests, for raw and smart pointers.
    template <typename P>
    static bool IsNull(const P& value) {
        return value == nullptr;
    }
    template <typename P>
    static bool IsNotNull(const P& value) {
        return value != nullptr;
    }

private:
    static Engine::Observable<Engine::Unit> WithClickSound(Engine::Observable<Engine::Unit> taps);
    static Engine::Observable<Engine::Unit> TapsOf(Engine::GameObject& object);
};

}  // namespace Orvane
