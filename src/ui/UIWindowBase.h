#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "ui/UIAnimCallBack.h"
#include "ui/UIBase.h"
#include "ui/UICallBack.h"
#include "ui/UIType.h"

namespace Engine {
class Image;
class JsonFields;
class RectTransform;
}  // namespace Engine

namespace Orvane::UI {

// A screen: built from a window template, opened, refreshed and closed
// only through UIManager, which keeps one instance per class and maintains
// windowStatus. Screens override the virtual steps they need.
//
// A screen declares its template elements once, in its constructor: a
// member and the element's path below the window object
// (BindElement(title, "uiRoot/title")). The base binds them all before the
// window's mediator and its own OnInit run; an element the template lacks
// (or that lacks the component the member needs) leaves the member null and
// is logged as an error naming the window and the path.
class UIWindowBase : public UIBase {
public:
    enum class WindowStatus : int { Create = 0, Open = 1, Close = 2, OpenAnim = 3, CloseAnim = 4, Hide = 5 };

    std::string cameraKey;  // the camera set to use; empty: the first set
    UIType uiType = UIType::Normal;
    WindowStatus windowStatus = WindowStatus::Create;
    Engine::Image* bgMask = nullptr;           // full-screen dimming background
    Engine::GameObject* uiRoot = nullptr;      // the animated content
    float posZ = 0;                            // depth inside the layer
    Engine::RectTransform* topRectTrans = nullptr;  // pushed below a notch
    Engine::RectTransform* midRectTrans = nullptr;  // pushed below a notch

    UIWindowBase() = default;
    // The element bindings point at this window's own members.
    UIWindowBase(const UIWindowBase&) = delete;
    UIWindowBase& operator=(const UIWindowBase&) = delete;

    // Sets the key when one is given and runs OnInit.
    void InitWindow(const std::string& uiClassName);
    // Raises OnRefresh and passes args to OnRefresh; callers refresh a window
    // right after opening it to hand it its parameters.
    void Refresh(const UIObjects& args = {});

    virtual void NotchScreenAdpater();
    virtual void UpdateI18NText() {}
    virtual void SkinUpdate() {}
    // The back key went down while the window was showing; closes it with
    // its animation unless a screen decides otherwise.
    virtual void OnBackPressed();
    // Re-skins and re-translates the window.
    virtual void OnOpen();
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}
    virtual void OnRefresh(const UIObjects& /*args*/) {}
    // Zooms the content in and fades it and the dimming in (with reduced
    // motion it only fades); calls animComplete(this, callBack, objs) when
    // the content's fade ends.
    virtual void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIObjects& objs);
    virtual void OnCompleteEnterAnim() {}
    // Zooms the content out and fades everything out (with reduced motion
    // it only fades); calls animComplete when the content's fade ends.
    virtual void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIObjects& objs);
    virtual void OnCompleteExitAnim() {}
    virtual void Show();
    virtual void Hide();

    // Sends a notification through the game's facade.
    void SendNotification(const std::string& notiName, std::any body = {});
    // Timers bound to the window object: they stop when it is destroyed.
    Engine::TimerHandle Delay(double seconds, std::function<void()> action);
    Engine::TimerHandle Interval(double seconds, std::function<void()> action);

    // Window templates name the component by the window's key and may set
    // (all optional): "cameraKey", "uiType" ("GameUI", "Fixed", "Normal",
    // "TopBar", "Upper", "PopUp"), "posZ", and the elements "bgMask",
    // "uiRoot", "topRectTrans", "midRectTrans" as paths below the window
    // object ("uiRoot/title"). The elements are bound once the whole tree
    // exists (BindTemplateElements).
    static void ValidateTemplateFields(const Engine::JsonFields& fields);
    void ReadTemplateFields(const Engine::JsonFields& fields);
    // Binds the elements the template named and those the screen declared,
    // once. The manager calls it when it creates the window, before the
    // window's init; it also runs by itself at init and when the window
    // first shows, for a window made without the manager.
    void BindTemplateElements();
    // "path: why" for every declared element that could not be bound.
    const std::vector<std::string>& GetMissingElements() const { return mMissingElements; }

    // "name (key)", the window's text form in log lines.
    std::string ToString() const;

    // Every frame while the window shows: the back key calls OnBackPressed.
    bool WantsUpdate() const override { return true; }
    void Update(float deltaSeconds) override;
    // Screens that override OnEnable call this one first.
    void OnEnable() override;

protected:
    // Declares the element at `path` below the window object: for a
    // component type the component on that object, for Engine::GameObject
    // the object and for Engine::RectTransform its rectangle.
    template <typename T>
    void BindElement(T*& member, std::string path) {
        AddBinding(std::move(path), [&member](Engine::GameObject* object) -> const char* {
            member = object != nullptr ? ElementOf<T>(*object) : nullptr;
            if (object == nullptr) return "no such element";
            return member != nullptr ? nullptr : "lacks the component the window needs";
        });
    }
    // Declares every T at or below `path`, in hierarchy order; the window
    // needs exactly `count` of them.
    template <typename T>
    void BindElements(std::vector<T*>& members, std::string path, size_t count) {
        AddBinding(std::move(path), [&members, count](Engine::GameObject* object) -> const char* {
            members.clear();
            if (object == nullptr) return "no such element";
            object->GetComponentsInChildren(members, true);
            return members.size() == count ? nullptr : "holds the wrong number of parts";
        });
    }

private:
    // Binds one element; answers null when it is right, else why not.
    using Binder = std::function<const char*(Engine::GameObject*)>;
    struct ElementBinding {
        std::string path;
        Binder bind;
    };
    void AddBinding(std::string path, Binder bind);

    template <typename T>
    static T* ElementOf(Engine::GameObject& object) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            return &object;
        else if constexpr (std::is_same_v<T, Engine::RectTransform>)
            return &object.Rect();
        else
            return object.GetComponent<T>();
    }


    // Ends the tweens of a previous enter or exit animation, so a window
    // closed while it is still coming in does not finish coming in.
    void KillAnimTweens();

    std::vector<Engine::Tween> mAnimTweens;

    std::vector<ElementBinding> mBindings;
    std::vector<std::string> mMissingElements;
    bool mElementsBound = false;

    // The frame the window last became visible: a back press in that frame
    // was meant for whatever was showing before it.
    uint64_t mShownFrame = UINT64_MAX;
};

}  // namespace Orvane::UI
