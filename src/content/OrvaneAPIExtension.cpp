/*
 * Helpers over the engine's interface objects: tap streams that also play the click sound, fades
 * of whole object trees, a tween's completion as an observable, and copying a band of a texture.
 * The tap overloads find their source directly or through TapsOf and pass it through
 * WithClickSound. The fades and TransparentChildren share one filter that respects the ignore-fade
 * tag, which templates can set through the "Tag" component registered here.
 */
#include "content/OrvaneAPIExtension.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "content/BrickfoldConst.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/OrvaneLog.h"
#include "engine/Tag.h"
#include "engine/TapTrigger.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/TweenShortcuts.h"

namespace Orvane {
namespace {

using Engine::GameObject;
using Engine::Graphic;

// Wider than IsFadedByGroup: it accepts tagged images too. Graphics that are neither text nor
// image are left alone by both.
bool IsFadeable(const Graphic& graphic) {
    return dynamic_cast<const Engine::Text*>(&graphic) != nullptr ||
           dynamic_cast<const Engine::Image*>(&graphic) != nullptr;
}

// Texts always fade; images unless their object is tagged to stay as it is.
bool IsFadedByGroup(const Graphic& graphic) {
    if (dynamic_cast<const Engine::Text*>(&graphic) != nullptr) return true;
    if (dynamic_cast<const Engine::Image*>(&graphic) == nullptr) return false;
    return !Engine::Tag::Has(graphic.GetGameObject(), OrvaneAPIExtension::IGNORE_FADE_ANIM_TAG);
}

// Sets the alpha at once, without a tween, on the graphics that keep accepts.
template <typename Filter>
void SetAlphaBelow(GameObject& root, float alpha, Filter&& keep) {
    std::vector<Graphic*> graphics;
    root.GetComponentsInChildren(graphics, true);
    for (Graphic* graphic : graphics)
        if (keep(*graphic)) graphic->SetAlpha(alpha);
}

void AddTagFromTemplate(GameObject& object, const Engine::JsonFields& fields) {
    fields.RejectUnknownKeys({"type", "tag"});
    Engine::Tag::Set(object, fields.RequireString("tag"));
}

// Checks the same fields as AddTagFromTemplate without needing an object. Keep the two in step, or
// a template could pass the check and still be refused when built.
void CheckTagFields(const Engine::JsonFields& fields) {
    fields.RejectUnknownKeys({"type", "tag"});
    (void)fields.RequireString("tag");
}

}  // namespace

bool OrvaneAPIExtension::RegisterTemplateComponents() {
    // The check lets this be called repeatedly without registering the component twice.
    if (!Engine::TemplateRegistry::IsRegistered("Tag"))
        Engine::TemplateRegistry::RegisterComponent("Tag", &AddTagFromTemplate, &CheckTagFields);
    return true;
}

Engine::Observable<Engine::Unit> OrvaneAPIExtension::WithClickSound(Engine::Observable<Engine::Unit> taps) {
    // The click sound is the same for every tappable element; the caller's
    // sound path is deliberately not used.
    return taps.Do([](const Engine::Unit&) {
        // The sound goes out as a notification carrying its asset path, so nothing here loads or
        // plays audio.
        Brickfold::Scripts::GameFacade::Instance().SendNotification(Brickfold::Scripts::NotiName::PLAY_SOUND,
                                                                    std::string(Brickfold::BrickfoldConst::Res::SND_UI_CLICK));
    });
}

Engine::Observable<Engine::Unit> OrvaneAPIExtension::TapsOf(GameObject& object) {
    // A tap reaches only the first tap handler of an object, so a button or
    // detector already there is the source.
    if (auto* button = object.GetComponent<Engine::Button>())
        return Engine::Observable<Engine::Unit>::FromSubject(button->OnClick(), object.GetLifeToken());
    // Reuses a trigger already on the object, so asking twice for the taps of one image does not
    // stack a second one. The stream is tied to the object's life token, not to the image or text
    // that asked.
    auto* trigger = object.GetOrAddComponent<Engine::TapTrigger>();
    return Engine::Observable<Engine::Unit>::FromSubject(trigger->OnTapped(), object.GetLifeToken());
}

Engine::Observable<Engine::Unit> OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(Engine::Button* button,
                                                                                       const std::string&) {
    // A missing button or object gives a default observable instead of an error, so callers can
    // chain on the result without a check.
    if (button == nullptr || button->GetGameObject() == nullptr) return {};
    return WithClickSound(Engine::Observable<Engine::Unit>::FromSubject(button->OnClick(),
                                                                        button->GetGameObject()->GetLifeToken()));
}

Engine::Observable<Engine::Unit> OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(Engine::Image* image,
                                                                                       const std::string&) {
    if (image == nullptr || image->GetGameObject() == nullptr) return {};
    return WithClickSound(TapsOf(*image->GetGameObject()));
}

Engine::Observable<Engine::Unit> OrvaneAPIExtension::OnPointerWithSoundClickAsObservable(Engine::Text* text,
                                                                                       const std::string&) {
    if (text == nullptr || text->GetGameObject() == nullptr) return {};
    // Texts ignore taps by default; one that asks for taps must catch them.
    text->raycastTarget = true;
    return WithClickSound(TapsOf(*text->GetGameObject()));
}

Engine::Tween OrvaneAPIExtension::FadeToChildren(GameObject* rootGo, float alpha, float duration,
                                                 const Engine::AnimationCurve& curve,
                                                 std::function<void()> completedCallback) {
    // Without a root no tween is made and completedCallback is not called, so a caller must not
    // rely on it to continue.
    if (rootGo == nullptr) {
        OrvaneLog::LogWarning("FadeToChildren: no root object");
        return {};
    }
    // The filter decides which graphics below the root take part; images carrying the ignore-fade
    // tag keep their alpha.
    Engine::Tween fade = Engine::TweenShortcuts::FadeTree(rootGo, alpha, duration, &IsFadedByGroup);
    fade.SetEase(curve);
    if (completedCallback) fade.OnComplete(std::move(completedCallback));
    return fade;
}

Engine::Tween OrvaneAPIExtension::FadeToChildren(GameObject* rootGo, float alpha, float interval, Engine::Ease ease,
                                                 std::function<void()> completedCallback) {
    if (rootGo == nullptr) {
        OrvaneLog::LogWarning("FadeToChildren: no root object");
        return {};
    }
    // Same as the curve overload, with a named ease; interval is the length of the fade.
    Engine::Tween fade = Engine::TweenShortcuts::FadeTree(rootGo, alpha, interval, &IsFadedByGroup);
    fade.SetEase(ease);
    if (completedCallback) fade.OnComplete(std::move(completedCallback));
    return fade;
}

// Tagged images keep their alpha here, as they do in the fades.
void OrvaneAPIExtension::TransparentChildren(GameObject* rootGo) {
    if (rootGo != nullptr) SetAlphaBelow(*rootGo, 0.0f, &IsFadedByGroup);
}

void OrvaneAPIExtension::OpaqueChildren(GameObject* rootGo) {
    // Uses the wider filter, so this is not the exact reverse of TransparentChildren: an image
    // tagged to ignore fades and resting at alpha 0.5 is left alone there but becomes 1 here.
    if (rootGo != nullptr) SetAlphaBelow(*rootGo, 1.0f, &IsFadeable);
}

void OrvaneAPIExtension::Alpha(Engine::Image* image, float alpha) {
    if (image != nullptr) image->SetAlpha(alpha);
}

Engine::Observable<Engine::Tween> OrvaneAPIExtension::OnCompleteAsObservable(Engine::Tween tween) {
    if (!tween.IsActive()) return {};
    return Engine::Observable<Engine::Tween>(
        [tween](std::function<void(const Engine::Tween&)> onNext, std::function<void()> onCompleted) mutable {
            // The tween may be gone by the time someone subscribes.
            if (!tween.IsActive()) return Engine::Subscription();
            // The completed tween is sent as the single value and the end follows it. The lambda
            // keeps its own copy of the tween and of both callbacks, since they outlive this call.
            tween.OnComplete([tween, onNext, onCompleted] {
                if (onNext) onNext(tween);
                if (onCompleted) onCompleted();
            });
            // Ending the subscription kills the tween itself, so the animation stops too, not just
            // the notification.
            return Engine::Subscription([tween]() mutable { tween.Kill(); });
        });
}

std::shared_ptr<Engine::Texture> OrvaneAPIExtension::Texture2D(const Engine::Texture& rTex, int startY, int height) {
    // Rows counted from the bottom edge become rows from the top.
    const int firstFromBottom = std::max(startY, 0);
    // Clamps the band to the texture: startY -2 with height 5 asks for rows -2 to 2 and gets the
    // three rows 0 to 2.
    const int endFromBottom = std::min(startY + height, rTex.height);
    // A band wholly outside the texture gives null, and so does a pixel buffer shorter than four
    // bytes per pixel, which the copy below would read past.
    if (rTex.width <= 0 || endFromBottom <= firstFromBottom ||
        rTex.rgba.size() < static_cast<size_t>(rTex.width) * rTex.height * 4)
        return nullptr;
    auto band = std::make_shared<Engine::Texture>();
    band->name = rTex.name + " band";
    band->width = rTex.width;
    band->height = endFromBottom - firstFromBottom;
    const size_t rowBytes = static_cast<size_t>(rTex.width) * 4;
    // The pixel rows are stored from the top. In a texture 10 rows high, startY 2 and height 3
    // give the range 2 to 5 from the bottom, so topRow is 5 and rows 5, 6 and 7 are copied.
    const size_t topRow = static_cast<size_t>(rTex.height - endFromBottom);
    band->rgba.assign(rTex.rgba.begin() + static_cast<std::ptrdiff_t>(topRow * rowBytes),
                      rTex.rgba.begin() + static_cast<std::ptrdiff_t>((topRow + band->height) * rowBytes));
    // Alpha is the last of each pixel's four bytes; setting it to 255 makes the band fully opaque
    // whatever the source held. The source itself is not changed.
    for (size_t alpha = 3; alpha < band->rgba.size(); alpha += 4) band->rgba[alpha] = 255;
    return band;
}

}  // namespace Orvane
