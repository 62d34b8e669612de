/*
 * Keeps chains of window handlers in two static maps, one by event and one by object name and then
 * event. Dispatch runs the shared chain and then the window's own, while the register and remove
 * functions grow and shrink the maps. Handlers stay until they are removed or Clear runs, so what
 * they capture must live that long.
 */
#include "ui/UISystemEvent.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/OrvaneLog.h"
#include "ui/UIWindowBase.h"

namespace Orvane::UI {

std::map<UIEvent, UICallBack> UISystemEvent::s_allUIEvents;
std::map<std::string, std::map<UIEvent, UICallBack>> UISystemEvent::s_singleUIEvents;

namespace {

void RemoveFromChain(std::map<UIEvent, UICallBack>& chains, UIEvent event, const UICallBack& callback) {
    auto it = chains.find(event);
    if (it == chains.end()) return;
    it->second -= callback;
    // An emptied chain is erased, so Dispatch finds no entry, and RemoveEvent can drop a name once
    // its last event is gone.
    if (it->second.IsEmpty()) chains.erase(it);
}

}  // namespace

void UISystemEvent::RegisterAllUIEvent(UIEvent event, const UICallBack& callback) {
    s_allUIEvents[event] += callback;
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, const UICallBack& callback) {
    RemoveFromChain(s_allUIEvents, event, callback);
}

void UISystemEvent::RegisterEvent(const std::string& name, UIEvent event, const UICallBack& callback) {
    s_singleUIEvents[name][event] += callback;
}

void UISystemEvent::RemoveEvent(const std::string& name, UIEvent event, const UICallBack& callback) {
    auto it = s_singleUIEvents.find(name);
    if (it == s_singleUIEvents.end()) return;
    RemoveFromChain(it->second, event, callback);
    if (it->second.empty()) s_singleUIEvents.erase(it);
}

void UISystemEvent::Dispatch(UIWindowBase* ui, UIEvent event, const UIObjects& objs) {
    if (ui == nullptr) {
        OrvaneLog::LogError("Dispatch UI is null!");
        return;
    }
    try {
        // Copied before the call: a handler may register or remove handlers.
        if (auto all = s_allUIEvents.find(event); all != s_allUIEvents.end()) {
            const UICallBack chain = all->second;
            chain(ui, objs);
        }
        const Engine::GameObject* object = ui->GetGameObject();
        if (object == nullptr) return;
        // Looked up after the shared chain has run, so a handler which that chain registers for
        // this window's name is already called in this dispatch. One added to the shared chain
        // waits for the next.
        auto single = s_singleUIEvents.find(object->GetName());
        if (single == s_singleUIEvents.end()) return;
        auto chain = single->second.find(event);
        if (chain == single->second.end()) return;
        const UICallBack copy = chain->second;
        copy(ui, objs);
    } catch (const std::exception& e) {
        OrvaneLog::LogError("UISystemEvent Dispatch error:", e.what());
    }
}

void UISystemEvent::Clear() {
    s_allUIEvents.clear();
    s_singleUIEvents.clear();
}

}  // namespace Orvane::UI
