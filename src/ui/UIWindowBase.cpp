/*
 * Runs the parts of a window's life that screens share: tying template elements to member
 * pointers, the enter and exit animations, and the back key. Bindings are queued first and
 * resolved in one pass by BindTemplateElements, whichever of its callers gets there first. Both
 * animations keep their tweens in mAnimTweens, so starting one ends the other, and completion
 * hangs on the content's fade. OnEnable notes the frame that Update later compares with.
 */
#include "ui/UIWindowBase.h"

#include <utility>

#include "app/GameFacade.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/JsonFields.h"
#include "engine/OrvaneLog.h"
#include "engine/TweenShortcuts.h"
#include "ui/CustomParam.h"
#include "ui/ReducedMotion.h"
#include "ui/UIManager.h"
#include "ui/UISystemEvent.h"

namespace Orvane::UI {

void UIWindowBase::InitWindow(const std::string& uiClassName) {
    if (!uiClassName.empty()) SetUIClassName(uiClassName);
    // Members must be bound before OnInit, whose overrides may use them. This does nothing if the
    // elements were bound earlier.
    BindTemplateElements();
    OnInit();
}

void UIWindowBase::Refresh(const UIObjects& args) {
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh, args);
    OnRefresh(args);
}

void UIWindowBase::NotchScreenAdpater() {
    const CustomParam* param = CustomParam::Instance();
    if (param == nullptr || !param->isNotchScreen) return;
    // The strip above the safe area: with a screen height of 2400 and a safe top of 2300 the gap
    // is 100, and the top edges move down by 100. The offset is set, not added, so a second call
    // gives the same layout; its x part becomes 0.
    const float gap = param->GetScreenSize().y - param->GetSafeArea().YMax();
    for (Engine::RectTransform* rect : {topRectTrans, midRectTrans}) {
        if (rect != nullptr) rect->SetOffsetMax({0, -gap});
    }
}

void UIWindowBase::OnBackPressed() {
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindow(this, true);
}

void UIWindowBase::OnOpen() {
    SkinUpdate();
    UpdateI18NText();
}

void UIWindowBase::Show() {
    if (GetGameObject() != nullptr) GetGameObject()->SetActive(true);
}

void UIWindowBase::Hide() {
    if (GetGameObject() != nullptr) GetGameObject()->SetActive(false);
}

namespace {

constexpr float BG_MASK_ALPHA = 0.7f;

void SetTreeAlpha(Engine::GameObject& root, float alpha) {
    std::vector<Engine::Graphic*> graphics;
    root.GetComponentsInChildren(graphics, true);
    for (Engine::Graphic* graphic : graphics) graphic->SetAlpha(alpha);
}

}  // namespace

void UIWindowBase::KillAnimTweens() {
    for (Engine::Tween& tween : mAnimTweens) tween.Kill();
    mAnimTweens.clear();
}

void UIWindowBase::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIObjects& objs) {
    KillAnimTweens();
    // The tween may end long after this call returns, so the arguments are captured by copy. The
    // window itself is captured as a plain pointer and must still exist when done runs.
    auto done = [this, animComplete, callBack, objs] { animComplete(this, callBack, objs); };
    const CustomParam* param = CustomParam::Instance();
    // On this path animComplete runs before EnterAnim returns, so callers must be ready for it by
    // then.
    if (uiRoot == nullptr || param == nullptr) {
        // Nothing to animate: the window is in at once.
        done();
        return;
    }
    const AnimationParam& zoom = param->windowZoomInParam;
    const AnimationParam& fade = param->windowFadeToParam;

    SetTreeAlpha(*uiRoot, 0);
    // The mask has a tween of its own because it stops at 0.7, not 1, which keeps the view behind
    // it visible.
    if (bgMask != nullptr) {
        bgMask->SetAlpha(0);
        auto maskFade = Engine::TweenShortcuts::Fade(bgMask, BG_MASK_ALPHA, fade.Duration);
        mAnimTweens.push_back(maskFade.SetEase(fade.AnimationCurve));
    }
    // Both branches set the scale outright. An earlier ExitAnim may have left it at zero, and a
    // fade alone would not bring the content back.
    if (ReducedMotion::IsOn()) {
        // With less motion the window only fades in.
        uiRoot->Rect().localScale = {1, 1, 1};
    } else {
        uiRoot->Rect().localScale = {0, 0, 0};
        auto scale = Engine::TweenShortcuts::Scale(uiRoot, 1, zoom.Duration);
        mAnimTweens.push_back(scale.SetEase(zoom.AnimationCurve));
    }
    // Completion follows this fade, not the zoom, which has its own duration: with a zoom of 0.5 s
    // and a fade of 0.3 s, animComplete runs at 0.3 s.
    auto contentFade = Engine::TweenShortcuts::FadeTree(uiRoot, 1, fade.Duration);
    mAnimTweens.push_back(contentFade.SetEase(fade.AnimationCurve).OnComplete(done));
}

void UIWindowBase::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIObjects& objs) {
    KillAnimTweens();
    auto done = [this, animComplete, callBack, objs] { animComplete(this, callBack, objs); };
    const CustomParam* param = CustomParam::Instance();
    if (uiRoot == nullptr || param == nullptr) {
        done();
        return;
    }
    // The zoom out borrows the fade's duration and curve, so all exit tweens run equally long.
    // Unlike EnterAnim, no starting values are set here.
    const AnimationParam& fade = param->windowFadeToParam;
    if (!ReducedMotion::IsOn()) {
        auto scale = Engine::TweenShortcuts::Scale(uiRoot, 0, fade.Duration);
        mAnimTweens.push_back(scale.SetEase(fade.AnimationCurve));
    }
    if (bgMask != nullptr) {
        auto maskFade = Engine::TweenShortcuts::Fade(bgMask, 0, fade.Duration);
        mAnimTweens.push_back(maskFade.SetEase(fade.AnimationCurve));
    }
    auto contentFade = Engine::TweenShortcuts::FadeTree(uiRoot, 0, fade.Duration);
    mAnimTweens.push_back(contentFade.SetEase(fade.AnimationCurve).OnComplete(done));
}

void UIWindowBase::SendNotification(const std::string& notiName, std::any body) {
    Brickfold::Scripts::GameFacade::Instance().SendNotification(notiName, std::move(body));
}

Engine::TimerHandle UIWindowBase::Delay(double seconds, std::function<void()> action) {
    return Engine::Scheduler::Main().After(seconds, std::move(action), GetGameObject());
}

Engine::TimerHandle UIWindowBase::Interval(double seconds, std::function<void()> action) {
    return Engine::Scheduler::Main().Every(seconds, std::move(action), GetGameObject());
}

std::string UIWindowBase::ToString() const {
    const std::string name = GetGameObject() != nullptr ? GetGameObject()->GetName() : std::string("null");
    return name + " (" + GetUIClassName() + ")";
}

namespace {

UIType ReadUIType(const Engine::JsonFields& fields, UIType fallback) {
    return fields.GetEnum("uiType", fallback,
                          {{"GameUI", UIType::GameUI},
                           {"Fixed", UIType::Fixed},
                           {"Normal", UIType::Normal},
                           {"TopBar", UIType::TopBar},
                           {"Upper", UIType::Upper},
                           {"PopUp", UIType::PopUp}});
}

}  // namespace

void UIWindowBase::ValidateTemplateFields(const Engine::JsonFields& fields) {
    fields.RejectUnknownKeys(
        {"type", "cameraKey", "uiType", "posZ", "bgMask", "uiRoot", "topRectTrans", "midRectTrans"});
    // The results are dropped; these reads are made for the checks that JsonFields applies to each
    // value.
    ReadUIType(fields, UIType::Normal);
    fields.GetFloat("posZ", 0);
    for (const char* key : {"cameraKey", "bgMask", "uiRoot", "topRectTrans", "midRectTrans"}) fields.GetString(key);
}

void UIWindowBase::ReadTemplateFields(const Engine::JsonFields& fields) {
    ValidateTemplateFields(fields);
    // The current values serve as fallbacks, so what a screen's constructor chose stays when the
    // template leaves the key out.
    cameraKey = fields.GetString("cameraKey", cameraKey);
    uiType = ReadUIType(fields, uiType);
    posZ = fields.GetFloat("posZ", posZ);
    // The base's own elements, bound with the screen's.
    if (const std::string path = fields.GetString("bgMask"); !path.empty()) BindElement(bgMask, path);
    // An absent or empty path queues no binding: the member keeps its value and is not listed as
    // missing.
    if (const std::string path = fields.GetString("uiRoot"); !path.empty()) BindElement(uiRoot, path);
    if (const std::string path = fields.GetString("topRectTrans"); !path.empty()) BindElement(topRectTrans, path);
    if (const std::string path = fields.GetString("midRectTrans"); !path.empty()) BindElement(midRectTrans, path);
}

// Must be called before BindTemplateElements has done its pass; a binding queued later is not
// resolved.
void UIWindowBase::AddBinding(std::string path, Binder bind) {
    mBindings.push_back({std::move(path), std::move(bind)});
}

void UIWindowBase::BindTemplateElements() {
    // Without a window object the flag stays unset, so a later call can still bind.
    if (mElementsBound || GetGameObject() == nullptr) return;
    mElementsBound = true;
    Engine::GameObject& self = *GetGameObject();
    mMissingElements.clear();
    for (const ElementBinding& binding : mBindings) {
        // A binder answers null on success. A failure is recorded and logged, and the loop goes
        // on, so one bad path does not keep the other elements from being bound.
        if (const char* problem = binding.bind(self.Find(binding.path))) {
            mMissingElements.push_back(binding.path + ": " + problem);
            OrvaneLog::LogError(ToString(), ": template element \"", binding.path, "\" ", problem);
        }
    }
}

void UIWindowBase::OnEnable() {
    BindTemplateElements();
    mShownFrame = Engine::Scheduler::Main().GetFrameCount();
}

void UIWindowBase::Update(float /*deltaSeconds*/) {
    if (!Engine::Input::Main().GetBackKeyDown()) return;
    // If a back press in frame 120 shows this window, its Update in frame 120 must not take the
    // same press as its own; from frame 121 on, presses count.
    if (mShownFrame == Engine::Scheduler::Main().GetFrameCount()) return;
    OnBackPressed();
}

}  // namespace Orvane::UI
