#pragma once

// Window classes made for the window manager tests: they record what the
// manager does to them, and one of them has a mediator.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Mediator.h"
#include "app/Notification.h"
#include "engine/Text.h"
#include "ui/UIWindowBase.h"

namespace UITest {

// Everything the probes saw, in order ("ProbeWindow.OnOpen", ...).
std::vector<std::string>& Journal();

// Registers the probes and the window manager's own windows (the common
// dialog and the floating message), as the game's start-up would.
void RegisterWindows();

class ProbeWindow : public Orvane::UI::UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.ProbeWindow";
    static constexpr const char* PREFAB = "Assets/Game/GameRes/Prefabs/UI/prefab_probe_window.prefab";

    Engine::Text* label = nullptr;
    int openCount = 0;
    int skinCount = 0;

    ProbeWindow() { BindElement(label, "uiRoot/label"); }
    void OnInit() override { Journal().push_back(std::string("ProbeWindow.OnInit label ") + (label ? "bound" : "null")); }
    bool throwOnClose = false;
    std::vector<Orvane::UI::UIObjects> refreshes;

    void OnOpen() override {
        ++openCount;
        Journal().push_back("ProbeWindow.OnOpen");
        UIWindowBase::OnOpen();
    }
    void SkinUpdate() override { ++skinCount; }
    void OnClose() override {
        Journal().push_back("ProbeWindow.OnClose");
        if (throwOnClose) throw std::runtime_error("close went wrong");
    }
    void OnRefresh(const Orvane::UI::UIObjects& args) override { refreshes.push_back(args); }
};

class ProbeWindowMediator : public Orvane::Mediator {
public:
    static constexpr const char* NAME = "ProbeWindowMediator";
    static constexpr const char* PING = "probe.ping";

    explicit ProbeWindowMediator(ProbeWindow* view) : Mediator(NAME, view) {}

    void OnRegister() override {
        const ProbeWindow* view = GetViewComponentAs<ProbeWindow>();
        Journal().push_back(std::string("ProbeWindowMediator.OnRegister label ") +
                            (view != nullptr && view->label != nullptr ? "bound" : "null"));
    }

    std::vector<std::string> ListNotificationInterests() const override { return {PING}; }
    void HandleNotification(const Orvane::Notification& notification) override {
        const std::string* body = notification.GetBodyAs<std::string>();
        Journal().push_back("ProbeWindowMediator." + notification.GetName() + ":" + (body ? *body : ""));
    }
};

// A second window of the normal layer, without a mediator.
class ProbePanel : public Orvane::UI::UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.ProbePanel";
    static constexpr const char* PREFAB = "Assets/Game/GameRes/Prefabs/UI/prefab_probe_panel.prefab";

    std::function<void()> onBackPressed;
    void OnBackPressed() override {
        if (onBackPressed) {
            onBackPressed();
        } else {
            UIWindowBase::OnBackPressed();
        }
    }
};

// A game-layer window placed away from the centre by its template.
class ProbeGameView : public Orvane::UI::UIWindowBase {
public:
    static constexpr const char* UI_CLASS_NAME = "Orvane.UI.ProbeGameView";
    static constexpr const char* PREFAB = "Assets/Game/GameRes/Prefabs/UI/prefab_probe_game_view.prefab";
};

}  // namespace UITest
