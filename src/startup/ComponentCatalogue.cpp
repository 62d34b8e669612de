/*
 * Turns the list in ComponentCatalogue.def into a table of registration functions and runs them on
 * request. The list is included once, while three macros are defined that make its lines into
 * table entries: a plain component, a window, or a window with its mediator. Building the table
 * registers nothing; that happens when RegisterAll calls the stored functions. Window keys are
 * compared while compiling, so a key that differs from its class constant stops the build.
 */
#include "startup/ComponentCatalogue.h"

#include <string_view>

#include "ads/HouseAdView.h"
#include "app/PoolObject.h"
#include "content/OrvaneAPIExtension.h"
#include "core/CoreGameView.h"
#include "core/CoreGameViewMediator.h"
#include "core/ExitView.h"
#include "core/ExitViewMediator.h"
#include "core/GameGuide.h"
#include "core/GameGuideMediator.h"
#include "core/GameLoseView.h"
#include "core/GameLoseViewMediator.h"
#include "core/GameStatisticsView.h"
#include "core/GameStatisticsViewMediator.h"
#include "core/GameWinView.h"
#include "core/GameWinViewMediator.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/RateUsView.h"
#include "core/RateUsViewMediator.h"
#include "core/ResetStatisticsView.h"
#include "core/ResetStatisticsViewMediator.h"
#include "core/SettingViewUI.h"
#include "core/SettingViewUIMediator.h"
#include "core/ShareComponent.h"
#include "core/ShareLine.h"
#include "engine/TemplateBuiltinComponents.h"
#include "startup/LoadingPage.h"
#include "ui/CommonFloatTipsUI.h"
#include "events/ui/AwardsView.h"
#include "events/ui/AwardsViewMediator.h"
#include "events/ui/EventEndView.h"
#include "events/ui/EventEndViewMediator.h"
#include "events/ui/EventGameLoseView.h"
#include "events/ui/EventGameLoseViewMediator.h"
#include "events/ui/EventGameWinView.h"
#include "events/ui/EventGameWinViewMediator.h"
#include "events/ui/EventHelpView.h"
#include "events/ui/EventHelpViewMediator.h"
#include "events/ui/EventStartView.h"
#include "events/ui/EventStartViewMediator.h"
#include "events/ui/LevelView.h"
#include "events/ui/LevelViewMediator.h"
#include "ui/CommonTipsDialog.h"
#include "ui/UIClassRegistry.h"

namespace Brickfold::Scripts {

namespace {

using Orvane::UI::UIClassRegistry;

// A window's key is its class constant; the list restates it so that the
// template check can read it, and the compiler keeps the two equal.
template <typename Window>
constexpr bool HasKey(std::string_view key) {
    // Wrapping the constant in a string_view compares the characters, not the addresses of two
    // literals, and works at compile time.
    return std::string_view(Window::UI_CLASS_NAME) == key;
}

// The lambda captures nothing, so it converts to the plain function pointer that Entry holds; the
// cast drops whatever REGISTER returns.
#define TESSARY_COMPONENT(NAME, REGISTER) {NAME, false, [] { (void)REGISTER(); }},
#define TESSARY_WINDOW(NAME, WINDOW)                                           \
    {NAME, true, [] {                                                          \
         static_assert(HasKey<WINDOW>(NAME), "the key of " #WINDOW " differs"); \
         UIClassRegistry::RegisterWindow<WINDOW>();                            \
     }},
// The window is registered before its mediator. The assertion is checked when the lambda is
// compiled, even if nobody calls it.
#define TESSARY_WINDOW_WITH_MEDIATOR(NAME, WINDOW, MEDIATOR)                   \
    {NAME, true, [] {                                                          \
         static_assert(HasKey<WINDOW>(NAME), "the key of " #WINDOW " differs"); \
         UIClassRegistry::RegisterWindow<WINDOW>();                            \
         UIClassRegistry::RegisterMediator<WINDOW, MEDIATOR>();                \
     }},

// Filled during static initialisation, so RegisterAll and Entries are for use after that, not from
// another source file's static initialisers.
const std::vector<ComponentCatalogue::Entry> kEntries = {
#include "startup/ComponentCatalogue.def"
};

#undef TESSARY_COMPONENT
#undef TESSARY_WINDOW
#undef TESSARY_WINDOW_WITH_MEDIATOR

}  // namespace

void ComponentCatalogue::RegisterAll() {
    Engine::TemplateBuiltinComponents::EnsureRegistered();
    for (const Entry& entry : kEntries) entry.registerIt();
}

// The reference stays valid for the whole run, and reading the table registers nothing.
const std::vector<ComponentCatalogue::Entry>& ComponentCatalogue::Entries() { return kEntries; }

}  // namespace Brickfold::Scripts
