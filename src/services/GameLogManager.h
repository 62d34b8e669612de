#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "player/RecordAnalytics.h"
#include "services/FirebaseParameterWrapper.h"
#include "services/GameLogSource.h"

namespace Brickfold::Scripts::Services {

// The one place where analytics events are composed: screens and managers
// call an operation, and it builds the event's name and parameters and
// hands them to the service wrappers (FirebaseManager for every event,
// AdjustManager and FacebookManager for milestones and once-only steps).
// Every event to FirebaseManager ends with the three base parameters
// "userID", "registerTime" and "version", fixed when Init runs (after the
// player record is loaded).
class GameLogManager : public Orvane::Singleton<GameLogManager>, public Proxies::RecordAnalytics {
public:
    // Milestones of wins in every mode that send "CompleteGame<n>".
    static constexpr std::array<int, 14> winGameInEveryModeLogList = {4,   8,   10,  15,  30,  45,  65,
                                                                      130, 180, 250, 300, 350, 400, 500};
    // Milestones of daily plus practice wins that send "ShowWinGame<n>".
    static constexpr std::array<int, 5> SHOW_WIN_GAME_MILESTONES = {1, 2, 3, 5, 10};
    // Milestones of watched rewarded ads that send "Rv_Watch<n>".
    static constexpr std::array<int, 6> RV_WATCHED_MILESTONES = {3, 5, 10, 30, 50, 100};
    // Milestones of started games that send the attribution event
    // "NewGame<n>".
    static constexpr std::array<int, 7> NEW_GAME_MILESTONES = {1, 2, 3, 4, 5, 7, 10};

    // Once-only steps with events of their own at the other services.
    static constexpr const char* GUIDE_NEW_REGISTER = "NewRegister";
    static constexpr const char* GUIDE_HOW_TO_PLAY = "Guide01_Howtoplay";
    static constexpr const char* FB_COMPLETE_REGISTRATION = "fb_mobile_complete_registration";
    static constexpr const char* FB_TUTORIAL_COMPLETION = "fb_mobile_tutorial_completion";
    // The position every ad click reports.
    static constexpr const char* AD_CLICK_POS = "noUse";

    // Fills the base parameters from the player record and installs the
    // manager where the record reports its stores.
    void Init() override;
    // Where the facts of the running game come from (the game manager);
    // null: none (no words, no guesses).
    void SetGameSource(const GameLogSource* source) { mGameSource = source; }

    void SendStartLog();
    void SendStartDCLog();
    void SendStartEventLog(bool watchRv);
    void SendWinLog();
    void SendWinDCLog();
    void SendEventWinLog();
    void SendFailedLog();
    void SendEventFailedLog();
    void SendReviveLog();
    void SendShowWinGameLog();
    void SendWinGameInEveryModeLog() override;
    void SendNewGameLog() override;
    void SendRvWatchedLog();
    void SendAdShowRVLog(const std::string& pos);
    void SendAdClickRVLog(const std::string& pos);
    void SendNoAdsLoadLog(const std::string& eventKey, const std::string& pos);
    void SendRvDisplayedEvent(const std::string& pos, const std::string& networkName, const std::string& creativeId);
    void SendRvReceiveRewardEvent(const std::string& pos, const std::string& networkName,
                                  const std::string& creativeId);
    // Sent once per player: a key already in the guide log sends nothing.
    void SendGuideLog(const std::string& eventKey);
    void SendPopupLog(const std::string& eventKey);
    void SendUserClickLog(const std::string& eventKey);
    // The event mapped to a window's class name as it opens or closes, if
    // there is one.
    void LogUIOpenEvents(const std::string& uiClassName);
    void LogUICloseEvents(const std::string& uiClassName);
    void LogSoundState(bool isOpen) override;
    void LogMusicState(bool isOpen) override;

    const std::vector<FirebaseParameterWrapper>& GetBaseParameters() const { return firebaseBaseParam; }

    // Back to its state before Init. The game's world calls it as a world
    // ends.
    void ResetForTests();

private:
    friend class Orvane::Singleton<GameLogManager>;
    GameLogManager();

    // A Firebase event of own parameters followed by the base ones.
    void LogWithBase(const std::string& name, std::vector<FirebaseParameterWrapper> parameters) const;
    FirebaseParameterWrapper RealWord() const;
    FirebaseParameterWrapper GuessTurns() const;
    FirebaseParameterWrapper SpendTime() const;
    FirebaseParameterWrapper GuessWords() const;
    FirebaseParameterWrapper LevelId() const;
    FirebaseParameterWrapper EventName() const;

    std::vector<FirebaseParameterWrapper> firebaseBaseParam;
    std::map<std::string, std::string> mUIClassNameAndUIOpenEventKeyDict;
    std::map<std::string, std::string> mUIClassNameAndUICloseEventKeyDict;
    const GameLogSource* mGameSource = nullptr;
};

}  // namespace Brickfold::Scripts::Services
