/*
 * Polls the save store's trouble counts and turns each kind into at most one dialog, with a flag
 * per kind as the memory. Tell reports whether the dialog really opened, and Check stores that
 * answer in the flag, so a refused message is tried again on the next call.
 */
#include "core/SaveTroubleNotice.h"

#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"
#include "tables/I18N.h"
#include "ui/CommonTipsDialog.h"
#include "ui/UIManager.h"

namespace OrvaneGame {

void SaveTroubleNotice::Check() {
    // Once both kinds are told, the store is no longer asked for its counts.
    if (mToldSetAside && mToldSaveFailed) return;
    const Engine::SaveStore::Troubles troubles = Engine::SaveStore::GetTroubles();
    if (!mToldSetAside && troubles.setAsideFiles > 0) mToldSetAside = Tell(SET_ASIDE_TITLE_KEY, SET_ASIDE_TEXT_KEY);
    if (!mToldSaveFailed && troubles.failedWrites > 0)
        mToldSaveFailed = Tell(SAVE_FAILED_TITLE_KEY, SAVE_FAILED_TEXT_KEY);
}

bool SaveTroubleNotice::Tell(const char* titleKey, const char* textKey) {
    auto* manager = Orvane::UI::UIManager::Instance();
    // One dialog at a time: the common dialog shows one message.
    if (manager == nullptr || manager->GetUI<Orvane::UI::CommonTipsDialog>() != nullptr) return false;
    const std::string text = Orvane::I18N::T(textKey) + "\n" + Engine::SaveStore::GetFolder().string();
    // The warning below is logged only after the dialog opened, so retries do not fill the log.
    if (manager->OpenCommonDialog(Orvane::I18N::T(titleKey), text) == nullptr) return false;
    Orvane::OrvaneLog::LogWarning("SaveTroubleNotice: told the player: ", text);
    return true;
}

void SaveTroubleNotice::ResetForTests() {
    mToldSetAside = false;
    mToldSaveFailed = false;
}

}  // namespace OrvaneGame
