#pragma once

#include <map>
#include <string>

#include "ui/UICallBack.h"
#include "ui/UIEvent.h"

namespace Orvane::UI {

class UIWindowBase;

// Lifecycle events of windows: handlers for an event of every window, and
// handlers for an event of one window, keyed by the window object's name.
// Handlers of one event form a chain called in registration order.
class UISystemEvent {
public:
    static std::map<UIEvent, UICallBack> s_allUIEvents;
    static std::map<std::string, std::map<UIEvent, UICallBack>> s_singleUIEvents;

    // Appends callback to the chain of event for every window.
    static void RegisterAllUIEvent(UIEvent event, const UICallBack& callback);
    static void RemoveAllUIEvent(UIEvent event, const UICallBack& callback);
    // Appends callback to the chain of event for the window object called name.
    static void RegisterEvent(const std::string& name, UIEvent event, const UICallBack& callback);
    static void RemoveEvent(const std::string& name, UIEvent event, const UICallBack& callback);

    // Calls the all-windows chain of event, then the chain of ui's object.
    // A handler that throws is logged and ends this dispatch; it never
    // reaches the window manager.
    static void Dispatch(UIWindowBase* ui, UIEvent event, const UIObjects& objs = {});

    // Drops every handler. UIWorld calls it as a world ends.
    static void Clear();
};

}  // namespace Orvane::UI
