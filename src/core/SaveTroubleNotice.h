#pragma once

#include <string>

#include "app/Singleton.h"

namespace OrvaneGame {

// Tells the player, in a dialog over the game screen, when the save store
// set damaged saves aside at the start (and where the copies are kept) and
// when progress cannot be saved (a write failed: a full disk, a read-only
// data folder). Each is told once a run, and logged as a warning; nothing
// is deleted or retried here. The game screen calls Check every frame; a
// message waits while another dialog is open.
class SaveTroubleNotice : public Orvane::Singleton<SaveTroubleNotice> {
public:
    static constexpr const char* SET_ASIDE_TITLE_KEY = "UI_SAVE_SET_ASIDE_TITLE";
    static constexpr const char* SET_ASIDE_TEXT_KEY = "UI_SAVE_SET_ASIDE";
    static constexpr const char* SAVE_FAILED_TITLE_KEY = "UI_SAVE_FAILED_TITLE";
    static constexpr const char* SAVE_FAILED_TEXT_KEY = "UI_SAVE_FAILED";

    // Opens the dialog of a trouble not told yet. Allocates nothing when
    // there is nothing new to tell.
    void Check();

    void ResetForTests();

private:
    friend class Orvane::Singleton<SaveTroubleNotice>;
    SaveTroubleNotice() = default;

    // Opens the dialog with the text followed by the data folder; false
    // while it cannot be shown yet.
    bool Tell(const char* titleKey, const char* textKey);

    bool mToldSetAside = false;
    bool mToldSaveFailed = false;
};

}  // namespace OrvaneGame
