/*
 * Moves window instances between two maps keyed by class name, one for open and one for hidden
 * windows. Opening takes a hidden instance, else the one already open, else a new one from the
 * pool, then lists it, places it, raises the events and starts the enter animation. Closing ends
 * in CloseUIWindowCallBack, which hides the window for reuse. Mediators and reports are attached
 * through UISystemEvent handlers, not called directly. The touch lock and the floating message
 * queue work without these maps.
 */
#include "ui/UIManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "app/GameFacade.h"
#include "app/PoolManager.h"
#include "content/BrickfoldConst.h"
#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "ui/CommonFloatTipsUI.h"
#include "ui/CommonTipsDialog.h"
#include "ui/UIHelper.h"
#include "ui/UISystemEvent.h"

namespace Orvane::UI {

using WindowStatus = UIWindowBase::WindowStatus;

void UIManager::Init() {
    if (mIsInit) return;
    mIsInit = true;

    mLockTouchSubscription =
        mLockTouchRefCountChanged.Subscribe([this](const int32_t& count) { ApplyTouchShield(count); });
    // The subject is fed on changes alone, so the current count is applied by hand; locks taken
    // before Init are counted too.
    ApplyTouchShield(mLockTouchRefCount);

    Engine::GameObject* self = GetGameObject();
    // These components sit on the object UISceneBuilder also fills, so whichever runs first adds
    // them and the other finds the same instances, camera sets included.
    mUILayerManager = self->GetOrAddComponent<UILayerManager>();
    mUIAnimManager = self->GetOrAddComponent<UIAnimManager>();
    mUIStackManager = self->GetOrAddComponent<UIStackManager>();

    UIHelper::InitUIAssetPath();
    RegisterWindowHooks();
}

void UIManager::SetWindowReports(WindowReport opened, WindowReport closed) {
    mOpenedReport = std::move(opened);
    mClosedReport = std::move(closed);
}

// The handlers join the all-windows chains, so they run ahead of handlers registered for a single
// window. Two of them hold this while the chains are static, so they must be dropped before the
// manager goes away.
void UIManager::RegisterWindowHooks() {
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnInit, [](UIWindowBase* ui, const UIObjects&) {
        CreateMediator(ui);
        ui->NotchScreenAdpater();
    });
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, [this](UIWindowBase* ui, const UIObjects&) {
        if (mOpenedReport) mOpenedReport(ui->GetUIClassName());
    });
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, [this](UIWindowBase* ui, const UIObjects&) {
        if (mClosedReport) mClosedReport(ui->GetUIClassName());
    });
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnDestroy,
                                      [](UIWindowBase* ui, const UIObjects&) { RemoveMediator(ui); });
}

void UIManager::CreateMediator(UIWindowBase* ui) {
    std::shared_ptr<Mediator> mediator = UIClassRegistry::CreateMediator(ui->GetUIClassName(), *ui);
    if (mediator) Brickfold::Scripts::GameFacade::Instance().RegisterMediator(std::move(mediator));
}

void UIManager::RemoveMediator(UIWindowBase* ui) {
    Brickfold::Scripts::GameFacade::Instance().RemoveMediator(UIClassRegistry::GetMediatorName(ui->GetUIClassName()));
}

UILayerManager& UIManager::GetUILayerManager() {
    if (!mIsInit) Init();
    return *mUILayerManager;
}

UIAnimManager& UIManager::GetUIAnimManager() {
    if (!mIsInit) Init();
    return *mUIAnimManager;
}

UIStackManager& UIManager::GetUIStackManager() {
    if (!mIsInit) Init();
    return *mUIStackManager;
}

// ---- windows ---------------------------------------------------------------

UIWindowBase* UIManager::CreateUIWindow(const std::string& uiClassName) {
    const std::string path = UIHelper::GetAssetPathByUIName(uiClassName);
    if (path.empty()) {
        OrvaneLog::LogWarning("UIManager: ", uiClassName, " has no window template yet, not opened");
        return nullptr;
    }
    Engine::GameObject* object = Pool::PoolManager::Instance()->TakeUIWindow(path);
    UIWindowBase* ui = object != nullptr ? object->GetComponent<UIWindowBase>() : nullptr;
    if (ui == nullptr) {
        OrvaneLog::LogError("UIManager: the template ", path, " holds no window for ", uiClassName);
        Engine::GameObject::Destroy(object);
        return nullptr;
    }
    // The mediator made on OnInit finds the window's elements bound.
    ui->SetUIClassName(uiClassName);
    ui->BindTemplateElements();
    // Needs the class name set above, since the OnInit hook looks up the mediator by it.
    UISystemEvent::Dispatch(ui, UIEvent::OnInit);
    ui->windowStatus = WindowStatus::Create;
    ui->InitWindow(uiClassName);
    // A new window starts in the hidden map, so OpenUIWindow can treat it like a reused one:
    // RemoveHideUI finds its entry and AddOpenUI shows it.
    AddHideUI(ui);
    GetUILayerManager().SetLayer(ui);
    return ui;
}

UIWindowBase* UIManager::OpenUIWindow(const std::string& uiClassName, bool isPlayAnim, const UICallBack& callBack,
                                      const UIObjects& objs) {
    UIWindowBase* ui = GetHideUI(uiClassName);
    if (ui == nullptr) ui = GetUI(uiClassName);
    if (ui == nullptr) ui = CreateUIWindow(uiClassName);
    if (ui == nullptr) return nullptr;

    // For a window that is already open this finds no entry and only logs; AddOpenUI then writes
    // the same entry again and PushBackUI lists the window a second time.
    RemoveHideUI(ui);
    AddOpenUI(ui);
    GetUIStackManager().PushBackUI(ui);
    // Repeated on each opening because a reused window, unless it is a GameUI one, has to return
    // to the front of its layer.
    GetUILayerManager().SetLayer(ui);

    ui->windowStatus = WindowStatus::OpenAnim;
    UISystemEvent::Dispatch(ui, UIEvent::OnOpen, objs);
    ui->OnOpen();
    UISystemEvent::Dispatch(ui, UIEvent::OnOpened, objs);

    if (isPlayAnim) {
        GetUIAnimManager().StartEnterAnim(ui, callBack, objs);
    } else {
        GetUIAnimManager().EndEnterAnim(ui, callBack, objs);
    }
    return ui;
}

void UIManager::CloseUIWindow(UIWindowBase* ui, bool isPlayAnim, const UICallBack& callback, const UIObjects& objs) {
    // Handles null by logging it, hence the check comes after. From here on GetUI no longer finds
    // the window, even while its exit animation plays.
    RemoveOpenUI(ui);
    if (ui == nullptr) return;
    if (isPlayAnim) {
        GetUIAnimManager().StartExitAnim(ui, callback, objs);
    } else {
        CloseUIWindowCallBack(ui, objs);
    }
}

void UIManager::CloseUIWindowCallBack(UIWindowBase* ui, const UIObjects& objs) {
    if (ui == nullptr) return;
    ui->windowStatus = WindowStatus::Close;
    UISystemEvent::Dispatch(ui, UIEvent::OnClose, objs);
    // A std::exception from the window is caught so that the steps below still run; otherwise it
    // would be neither unlisted nor hidden for the next open.
    try {
        ui->OnClose();
    } catch (const std::exception& e) {
        OrvaneLog::LogError("[异常]: ", ui->ToString(), " 关闭(OnClose)出错: ", e.what());
    }
    GetUIStackManager().RemoveUI(ui);
    AddHideUI(ui);
    UISystemEvent::Dispatch(ui, UIEvent::OnClosed, objs);
}

UIWindowBase* UIManager::GetUI(const std::string& uiClassName) const {
    auto it = mOpenedUIDict.find(uiClassName);
    return it != mOpenedUIDict.end() ? it->second : nullptr;
}

UIWindowBase* UIManager::GetHideUI(const std::string& uiClassName) const {
    auto it = mHideUIDict.find(uiClassName);
    return it != mHideUIDict.end() ? it->second : nullptr;
}

void UIManager::AddOpenUI(UIWindowBase* ui) {
    mOpenedUIDict[ui->GetUIClassName()] = ui;
    ui->Show();
}

void UIManager::RemoveOpenUI(UIWindowBase* ui) {
    if (ui == nullptr) {
        OrvaneLog::LogError("[错误] 将要移队的UI为null");
        return;
    }
    const std::string key = ui->GetUIClassName();
    if (mOpenedUIDict.erase(key) == 0)
        OrvaneLog::Log("[错误] 找不到需要移除的UI名字: ->", key, "<-  ", ui->ToString());
}

void UIManager::AddHideUI(UIWindowBase* ui) {
    mHideUIDict[ui->GetUIClassName()] = ui;
    ui->Hide();
}

void UIManager::RemoveHideUI(UIWindowBase* ui) {
    if (ui == nullptr) {
        OrvaneLog::LogError("[错误]: 将要移除的UI为空");
        return;
    }
    const std::string key = ui->GetUIClassName();
    if (mHideUIDict.erase(key) == 0) OrvaneLog::Log("[错误]: 找不到名为 ", key, " 的UI");
}

void UIManager::SkinUpdate() {
    // Copied: a window's re-skin may open or close others.
    const auto opened = mOpenedUIDict;
    for (const auto& [key, ui] : opened) ui->SkinUpdate();
}

CommonTipsDialog* UIManager::OpenCommonDialog(const std::string& title, const std::string& content) {
    auto* dialog = OpenUIWindow<CommonTipsDialog>({}, true);
    if (dialog != nullptr) dialog->Refresh({title, content});
    return dialog;
}

// Unlists the window before telling it, so OnDestroy handlers no longer find it through GetUI or
// GetHideUI. The stack member is read directly because its getter could start Init during a
// teardown.
void UIManager::DestroyUI(UIWindowBase* ui) {
    if (ui == nullptr) return;
    const std::string key = ui->GetUIClassName();
    OrvaneLog::Log("UIManager DestroyUI ", key);
    // Compared by pointer, so another window stored under the same key keeps its entry.
    if (GetUI(key) == ui) mOpenedUIDict.erase(key);
    if (GetHideUI(key) == ui) mHideUIDict.erase(key);
    // The lists hold plain pointers: none may outlive the window.
    if (mUIStackManager != nullptr) mUIStackManager->RemoveAllOf(ui);
    UISystemEvent::Dispatch(ui, UIEvent::OnDestroy);
    try {
        ui->OnUIDestroy();
    } catch (const std::exception& e) {
        OrvaneLog::LogError("OnDestroy :", e.what());
    }
}

void UIManager::DestroyAllUI() {
    // Gathered first because DestroyUI erases from both maps, which would invalidate an iterator
    // walking them.
    std::vector<UIWindowBase*> windows;
    for (const auto& [key, ui] : mOpenedUIDict) windows.push_back(ui);
    for (const auto& [key, ui] : mHideUIDict) windows.push_back(ui);
    for (UIWindowBase* ui : windows) DestroyUI(ui);
}

// ---- touch lock ------------------------------------------------------------

void UIManager::LockTouch() { SetLockTouchRefCount(mLockTouchRefCount + 1); }

void UIManager::UnlockTouch() { SetLockTouchRefCount(mLockTouchRefCount - 1); }

// Drops all outstanding locks at once: a count of 3 goes straight to 0. Their holders must not
// call UnlockTouch later, or the count ends at -3.
void UIManager::ForceUnlockTouch() { SetLockTouchRefCount(0); }

void UIManager::SetLockTouchRefCount(int32_t count) {
    if (count == mLockTouchRefCount) return;
    mLockTouchRefCount = count;
    mLockTouchRefCountChanged.OnNext(count);
}

void UIManager::ApplyTouchShield(int32_t count) {
    if (touchShield != nullptr) touchShield->SetActive(count > 0);
}

// ---- floating messages -----------------------------------------------------

void UIManager::PushMessage(const std::string& msg) {
    mFloatMessageQueue.push_back(msg);
    // The message on screen stays at the front of the queue, so a size of 1 means that nothing was
    // showing. Of three quick messages the first is shown here, and the others, at sizes 2 and 3,
    // wait for NextFloatMessage.
    if (mFloatMessageQueue.size() == 1) ShowFloatMessage();
}

// Loops only over messages that cannot be shown; once a tip is up it returns, and the tip's
// callback continues the queue.
void UIManager::ShowFloatMessage() {
    while (!mFloatMessageQueue.empty()) {
        const std::string msg = mFloatMessageQueue.front();
        Engine::GameObject* object =
            Pool::PoolManager::Instance()->Take(Brickfold::BrickfoldConst::Res::PREFAB_COMMON_FLOAT_TIPS, 1);
        auto* tip = object != nullptr ? object->GetComponent<CommonFloatTipsUI>() : nullptr;
        if (tip != nullptr) {
            GetUILayerManager().SetLayer(tip);
            tip->Init(msg);
            tip->Show([this] { NextFloatMessage(); });
            return;
        }
        // Without a tip to show it on, a message would block the queue for good.
        OrvaneLog::LogError("UIManager: no floating tip for message ", msg);
        mFloatMessageQueue.pop_front();
    }
}

void UIManager::NextFloatMessage() {
    if (!mFloatMessageQueue.empty()) mFloatMessageQueue.pop_front();
    ShowFloatMessage();
}

}  // namespace Orvane::UI
