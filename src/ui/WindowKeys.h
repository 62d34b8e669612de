#pragma once

namespace Orvane::UI::WindowKeys {

// Keys of the windows that the game opens by name. A window whose class and
// template are not part of the game yet is opened by its key all the same:
// UIManager then writes one warning and opens nothing, so adding the window
// later changes no caller.
inline constexpr const char* GAME_GUIDE = "Orvane.UI.GameGuide";
inline constexpr const char* EXIT_VIEW = "Orvane.UI.ExitView";
inline constexpr const char* SETTING_VIEW_UI = "Orvane.UI.SettingViewUI";
inline constexpr const char* RATE_US_VIEW = "Orvane.UI.RateUsView";
inline constexpr const char* LEVEL_VIEW = "Orvane.UI.LevelView";
inline constexpr const char* EVENT_GAME_WIN_VIEW = "Orvane.UI.EventGameWinView";
inline constexpr const char* EVENT_GAME_LOSE_VIEW = "Orvane.UI.EventGameLoseView";
inline constexpr const char* AWARDS_VIEW = "Orvane.UI.AwardsView";
inline constexpr const char* EVENT_START_VIEW = "Orvane.UI.EventStartView";
inline constexpr const char* EVENT_END_VIEW = "Orvane.UI.EventEndView";
inline constexpr const char* EVENT_HELP_VIEW = "Orvane.UI.EventHelpView";

}  // namespace Orvane::UI::WindowKeys
