/*
 * Keeps the one journal that all probe classes write to, and registers the window classes by type.
 * The fixture's SetUp calls RegisterWindows for each test and then clears the journal.
 */
#include "ProbeWindows.h"

#include "ui/CommonFloatTipsUI.h"
#include "ui/CommonTipsDialog.h"
#include "ui/UIClassRegistry.h"

namespace UITest {

std::vector<std::string>& Journal() {
    // Created on first use, so no initialisation order matters.
    static std::vector<std::string> journal;
    return journal;
}

void RegisterWindows() {
    using Orvane::UI::UIClassRegistry;
    UIClassRegistry::RegisterWindow<ProbeWindow>();
    UIClassRegistry::RegisterMediator<ProbeWindow, ProbeWindowMediator>();
    UIClassRegistry::RegisterWindow<ProbePanel>();
    UIClassRegistry::RegisterWindow<ProbeGameView>();
    UIClassRegistry::RegisterWindow<Orvane::UI::CommonTipsDialog>();
    UIClassRegistry::RegisterWindow<Orvane::UI::CommonFloatTipsUI>();
}

}  // namespace UITest
