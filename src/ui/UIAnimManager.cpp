/*
 * Runs a window's enter and exit in two halves: the start half raises an event and hands the
 * window a completion callback, and the end half runs when the window calls it. The window
 * therefore decides how long the animation lasts. windowStatus records the progress, and the exit
 * path finishes in UIManager.
 */
#include "ui/UIAnimManager.h"

#include <exception>

#include "engine/OrvaneLog.h"
#include "ui/UIAnimCallBack.h"
#include "ui/UIManager.h"
#include "ui/UISystemEvent.h"
#include "ui/UIWindowBase.h"

namespace Orvane::UI {

void UIAnimManager::StartEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs) {
    UISystemEvent::Dispatch(ui, UIEvent::OnStartEnterAnim, objs);
    // The callback captures this manager, which must outlive the animation.
    const UIAnimCallBack done = [this](UIWindowBase* window, const UICallBack& cb, const UIObjects& args) {
        EndEnterAnim(window, cb, args);
    };
    ui->EnterAnim(done, callBack, objs);
}

void UIAnimManager::EndEnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs) {
    try {
        UISystemEvent::Dispatch(ui, UIEvent::OnCompleteEnterAnim, objs);
        ui->OnCompleteEnterAnim();
        // Set before callBack, so the caller already sees an open window; if an event handler or
        // the hook throws, neither the status change nor callBack happens.
        ui->windowStatus = UIWindowBase::WindowStatus::Open;
        if (callBack) callBack(ui, objs);
    } catch (const std::exception& e) {
        OrvaneLog::LogError(e.what());
    }
}

void UIAnimManager::StartExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs) {
    // Set before the event, so its handlers already find the window closing.
    ui->windowStatus = UIWindowBase::WindowStatus::CloseAnim;
    UISystemEvent::Dispatch(ui, UIEvent::OnStartExitAnim, objs);
    const UIAnimCallBack done = [this](UIWindowBase* window, const UICallBack& cb, const UIObjects& args) {
        EndExitAnim(window, cb, args);
    };
    ui->ExitAnim(done, callBack, objs);
}

void UIAnimManager::EndExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIObjects& objs) {
    try {
        UISystemEvent::Dispatch(ui, UIEvent::OnCompleteExitAnim, objs);
        ui->OnCompleteExitAnim();
        ui->windowStatus = UIWindowBase::WindowStatus::Close;
        if (callBack) callBack(ui, objs);
    } catch (const std::exception& e) {
        OrvaneLog::LogError(e.what());
    }
    // Outside the guarded part: a throwing callback must not leave a window
    // that is no longer listed as open on the screen.
    if (UIManager* manager = UIManager::Instance()) manager->CloseUIWindowCallBack(ui, objs);
}

}  // namespace Orvane::UI
