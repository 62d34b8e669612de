#include "ProbeWindows.h"

#include "ui/UIClassRegistry.h"

namespace UITest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {

using Orvane::UI::UIClassRegistry;

const bool kRegistered =
    UIClassRegistry::RegisterWindow<ProbeWindow>() &&
    UIClassRegistry::RegisterMediator<ProbeWindow, ProbeWindowMediator>() &&
    UIClassRegistry::RegisterWindow<ProbePanel>() && UIClassRegistry::RegisterWindow<ProbeGameView>();

}  // namespace

}  // namespace UITest
