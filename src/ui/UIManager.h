#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/MonoSingleton.h"
#include "engine/Subject.h"
#include "engine/Subscription.h"
#include "ui/UIAnimManager.h"
#include "ui/UICallBack.h"
#include "ui/UIClassRegistry.h"
#include "ui/UILayerManager.h"
#include "ui/UIStackManager.h"
#include "ui/UIWindowBase.h"

namespace Engine {
class GameObject;
}

namespace Orvane::UI {

class CommonTipsDialog;

// Opens, closes and re-shows every window of the game. It keeps one
// instance per window class (a closed window stays, hidden, for the next
// open), places windows on the layer of their type, runs the standard enter
// and exit animations, locks touch input through one counter, shows
// floating messages one after another and re-skins open windows.
//
// It lives on the UI root object ("UIRoot"), which UISceneBuilder fills with
// the canvas, the camera set, the layers and the touch shield.
class UIManager : public MonoSingleton<UIManager> {
public:
    static constexpr std::string_view PathInHierarchy = "UIRoot";

    Engine::GameObject* uiRootNode = nullptr;
    Engine::GameObject* uiCamera = nullptr;
    Engine::GameObject* touchShield = nullptr;

    // Once only: ties the touch shield to the lock count, takes the layer,
    // animation and list components, reads the template paths and hooks
    // window creation and destruction to their mediators.
    void Init() override;

    // Where the window hooks report each window's key as it opens and as it
    // closes (analytics); set before Init. Empty: nowhere.
    using WindowReport = std::function<void(const std::string& uiClassName)>;
    void SetWindowReports(WindowReport opened, WindowReport closed);

    // Opens the window of class T (creating it on first use) and returns it,
    // or null when it cannot be made (no template for it).
    template <typename T>
    T* OpenUIWindow(const UICallBack& callBack = {}, bool isPlayAnim = true, const UIObjects& param = {}) {
        return dynamic_cast<T*>(OpenUIWindow(UIClassRegistry::GetClassKey<T>(), isPlayAnim, callBack, param));
    }
    UIWindowBase* OpenUIWindow(const std::string& uiClassName, bool isPlayAnim = true, const UICallBack& callBack = {},
                               const UIObjects& objs = {});

    // Closes ui. With animation, callback runs when the exit animation ends,
    // before the window is hidden; without, the window is hidden at once and
    // callback is not called.
    void CloseUIWindow(UIWindowBase* ui, bool isPlayAnim = true, const UICallBack& callback = {},
                       const UIObjects& objs = {});
    template <typename T>
    void CloseUIWindow(bool isPlayAnim = true, const UICallBack& callback = {}, const UIObjects& objs = {}) {
        if (T* ui = GetUI<T>()) CloseUIWindow(ui, isPlayAnim, callback, objs);
    }
    // The last steps of every close: hides the window and unlists it.
    void CloseUIWindowCallBack(UIWindowBase* ui, const UIObjects& objs = {});

    // The open window of class T, or null.
    template <typename T>
    T* GetUI() const {
        return dynamic_cast<T*>(GetUI(UIClassRegistry::GetClassKey<T>()));
    }
    UIWindowBase* GetUI(const std::string& uiClassName) const;
    // The hidden (closed) window with that key, or null.
    UIWindowBase* GetHideUI(const std::string& uiClassName) const;
    int GetOpenedUINum() const { return static_cast<int>(mOpenedUIDict.size()); }

    // The touch shield is up exactly while the count is above 0. The count
    // is not clamped: an unbalanced unlock takes it below 0.
    void LockTouch();
    void UnlockTouch();
    void ForceUnlockTouch();
    int32_t GetLockTouchRefCount() const { return mLockTouchRefCount; }
    // Every new value of the lock count.
    Engine::Subject<int32_t>& OnLockTouchRefCountChanged() { return mLockTouchRefCountChanged; }

    // Queues a floating message; messages show one after another.
    void PushMessage(const std::string& msg);
    size_t GetFloatMessageCount() const { return mFloatMessageQueue.size(); }

    // Re-skins every open window; hidden ones re-skin when they next open.
    void SkinUpdate();

    // The generic dialog with a title, a text and an OK button.
    CommonTipsDialog* OpenCommonDialog(const std::string& title, const std::string& content);

    // Removes ui from the manager and destroys its object.
    void DestroyUI(UIWindowBase* ui);
    void DestroyAllUI();

    // The three helper components; reading one before Init runs Init.
    UILayerManager& GetUILayerManager();
    UIAnimManager& GetUIAnimManager();
    UIStackManager& GetUIStackManager();

    bool IsInit() const { return mIsInit; }

private:
    UIWindowBase* CreateUIWindow(const std::string& uiClassName);
    void RegisterWindowHooks();
    static void CreateMediator(UIWindowBase* ui);
    static void RemoveMediator(UIWindowBase* ui);

    void AddOpenUI(UIWindowBase* ui);
    void RemoveOpenUI(UIWindowBase* ui);
    void AddHideUI(UIWindowBase* ui);
    void RemoveHideUI(UIWindowBase* ui);

    void SetLockTouchRefCount(int32_t count);
    void ApplyTouchShield(int32_t count);

    void ShowFloatMessage();
    void NextFloatMessage();

    UILayerManager* mUILayerManager = nullptr;
    UIAnimManager* mUIAnimManager = nullptr;
    UIStackManager* mUIStackManager = nullptr;
    std::map<std::string, UIWindowBase*> mOpenedUIDict;
    std::map<std::string, UIWindowBase*> mHideUIDict;
    int32_t mLockTouchRefCount = 0;
    Engine::Subject<int32_t> mLockTouchRefCountChanged;
    Engine::Subscription mLockTouchSubscription;
    std::deque<std::string> mFloatMessageQueue;
    bool mIsInit = false;
    WindowReport mOpenedReport;
    WindowReport mClosedReport;
};

}  // namespace Orvane::UI
