/*
 * Composes analytics events from two sources: the player record, read through GetUserProxy, and
 * the running game, read through mGameSource. The Send methods gather small parameter builders
 * into a list, and LogWithBase adds the base parameters and passes the event to FirebaseManager.
 * Milestone and guide events also go to AdjustManager, and some to FacebookManager. Init has to
 * run after the player record is loaded and before events are sent, since the base parameters are
 * read there once and are an empty list until then.
 */
#include "services/GameLogManager.h"

#include <algorithm>
#include <utility>

#include "app/GlobalInfo.h"
#include "app/LogManager.h"
#include "app/TimeTool.h"
#include "player/UserProxy.h"
#include "services/AdjustManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace Brickfold::Scripts::Services {
namespace {

using Parameters = std::vector<FirebaseParameterWrapper>;

// True only when count equals a listed value, not when it has passed one: with 1, 2, 3, 5, 10 a
// count of 4 gives false. Callers must therefore ask after each single step of their count, as a
// jump from 4 to 6 would miss 5. Asking twice at the same count sends the event twice.
template <size_t N>
bool IsMilestone(const std::array<int, N>& milestones, int count) {
    return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

// The record is looked up anew for each parameter, so an event reports the settings as they are
// when it is sent. The result can be null, and the callers below check for that.
const Proxies::UserProxy* Player() { return GetUserProxy(); }

// The player's settings and counts as the events report them; a missing
// record reports the defaults of a new player.
FirebaseParameterWrapper IsSoundOn() {
    // Sound counts as on without a record, hence the || here. The other switches use && and
    // default to off. In both forms the null test comes first and guards the call after it.
    return {"isSoundOn", Player() == nullptr || Player()->GetSoundOpened()};
}
FirebaseParameterWrapper UseSkin() { return {"useSkin", Player() != nullptr && Player()->GetDarkMode()}; }
FirebaseParameterWrapper BlindMode() { return {"blindMode", Player() != nullptr && Player()->GetBlindMode()}; }
FirebaseParameterWrapper IndicatorMode() {
    return {"indicatorMode", Player() != nullptr && Player()->GetMultiColor()};
}
FirebaseParameterWrapper LetterCount() {
    return {"letterCount", Player() != nullptr ? Player()->GetGuessLetterCount() : 5};
}
FirebaseParameterWrapper Language() { return {"language", Player() != nullptr ? Player()->GetSelectLanguage() : 0}; }
FirebaseParameterWrapper PlayCount() {
    return {"playCount", Player() != nullptr ? Player()->GetTotalPlayedRound() : 0};
}
FirebaseParameterWrapper LevelDate() {
    // The date comes from TimeTool at the moment the event is built, not from the game source.
    return {"levelDate", Orvane::TimeTool::Date::ToString(Orvane::TimeTool::GetDate())};
}

}  // namespace

GameLogManager::GameLogManager() { ResetForTests(); }

void GameLogManager::ResetForTests() {
    firebaseBaseParam.clear();
    // The keys must match the class name passed to LogUIOpenEvents exactly. The map for closing
    // windows starts empty, so a closing window sends nothing unless an entry is added.
    mUIClassNameAndUIOpenEventKeyDict = {{"Orvane.UI.AwardsView", "ShowAwards"},
                                         {"Orvane.UI.LevelView", "ShowEventLobby"}};
    mUIClassNameAndUICloseEventKeyDict.clear();
    // The source is a plain pointer that this class does not own, so it must be dropped before the
    // object behind it goes away.
    mGameSource = nullptr;
}

void GameLogManager::Init() {
    Proxies::UserProxy* player = GetUserProxy();
    // These values are copies and do not follow later changes of the record. Without a record the
    // user id is empty and the registration time is 0.
    firebaseBaseParam = {
        {"userID", player != nullptr ? player->GetUserId() : std::string()},
        {"registerTime", player != nullptr ? player->GetRegTimeStamp() : int64_t{0}},
        {"version", GlobalInfo::versionName},
    };
    // From here on the record can call the RecordAnalytics overrides, such as SendNewGameLog and
    // LogSoundState. The base parameters are filled first so that events set off this way carry
    // them.
    if (player != nullptr) player->SetRecordAnalytics(this);
}

void GameLogManager::LogWithBase(const std::string& name, Parameters parameters) const {
    // The list is taken by value, so the caller's own parameters stay in front and the base ones
    // follow. After Init, the four parameters of SendReviveLog go out as seven.
    parameters.insert(parameters.end(), firebaseBaseParam.begin(), firebaseBaseParam.end());
    FirebaseManager::Instance().LogFirebaseEvent(name, parameters);
}

FirebaseParameterWrapper GameLogManager::RealWord() const {
    return {"realWord", mGameSource != nullptr ? mGameSource->GetAnwsers() : std::string()};
}
FirebaseParameterWrapper GameLogManager::GuessTurns() const {
    // Without a source this gives -1, the same value a source returns when no board has a count,
    // so 0 is never used to mean "unknown".
    return {"guessTurns", mGameSource != nullptr ? mGameSource->GetMaxGuessCount() : -1};
}
FirebaseParameterWrapper GameLogManager::SpendTime() const {
    return {"spendTime", mGameSource != nullptr ? mGameSource->GetGameTime() : 0.0f};
}
FirebaseParameterWrapper GameLogManager::GuessWords() const {
    // Despite the parameter's name, the value is the number of solved boards.
    return {"guessWords", mGameSource != nullptr ? mGameSource->GetSolvedBoardCount() : 0};
}
FirebaseParameterWrapper GameLogManager::LevelId() const {
    // A source counts levels from 1, so the first level reports 1 and 0 stands for no source.
    return {"levelID", mGameSource != nullptr ? mGameSource->GetEventLevelNumber() : 0};
}
FirebaseParameterWrapper GameLogManager::EventName() const {
    return {"eventName", mGameSource != nullptr ? mGameSource->GetEventDisplayName() : std::string()};
}

void GameLogManager::SendStartLog() {
    LogWithBase("StartLevel", {RealWord(), IsSoundOn(), UseSkin(), BlindMode(), LetterCount(), Language(),
                               PlayCount(), IndicatorMode()});
}

// Differs from SendStartLog in its name and in sending the level date where that one sends the
// play count.
void GameLogManager::SendStartDCLog() {
    LogWithBase("StartLevel_DC", {RealWord(), IsSoundOn(), UseSkin(), BlindMode(), LetterCount(), Language(),
                                  LevelDate(), IndicatorMode()});
}

void GameLogManager::SendStartEventLog(bool watchRv) {
    // Event levels are identified by level number and event name instead of letter count and
    // language. The bool watchRv is sent as the integer 1 or 0.
    LogWithBase("StartLevel_Event", {RealWord(), IsSoundOn(), UseSkin(), BlindMode(), LevelId(),
                                     {"isWatchRv", watchRv}, EventName(), IndicatorMode()});
}

void GameLogManager::SendWinLog() {
    LogWithBase("WinLevel", {RealWord(), GuessTurns(), SpendTime(), LetterCount(), Language(), PlayCount()});
}

void GameLogManager::SendWinDCLog() {
    LogWithBase("WinLevel_DC", {RealWord(), GuessTurns(), SpendTime(), LetterCount(), Language()});
}

void GameLogManager::SendEventWinLog() {
    LogWithBase("WinLevel_Event", {RealWord(), GuessTurns(), SpendTime(), EventName(), LevelId()});
}

void GameLogManager::SendFailedLog() {
    // Reports how many boards were solved, where the win events report the guesses used.
    LogWithBase("FailLevel", {RealWord(), SpendTime(), LetterCount(), Language(), GuessWords(), PlayCount()});
}

void GameLogManager::SendEventFailedLog() {
    // The parameters are the same as in SendEventWinLog, so only the event name tells a loss from
    // a win.
    LogWithBase("FailLevel_Event", {RealWord(), GuessTurns(), SpendTime(), EventName(), LevelId()});
}

void GameLogManager::SendReviveLog() {
    LogWithBase("GameRevive", {RealWord(), LetterCount(), Language(), GuessWords()});
}

void GameLogManager::SendShowWinGameLog() {
    const Proxies::UserProxy* player = Player();
    if (player == nullptr) return;
    // The two counts are added before the milestone test: 2 daily wins and 3 others make 5 and
    // send "ShowWinGame5", while a total of 4 sends nothing.
    const int wins = player->GetWinDailyGameRound() + player->GetWinRound();
    if (!IsMilestone(SHOW_WIN_GAME_MILESTONES, wins)) return;
    const std::string name = "ShowWinGame" + std::to_string(wins);
    AdjustManager::Instance().TrackEvent(name);
    LogWithBase(name, {});
}

void GameLogManager::SendWinGameInEveryModeLog() {
    const Proxies::UserProxy* player = Player();
    if (player == nullptr) return;
    const int wins = player->GetTotalWinGameInEveryMode();
    if (wins <= 0 || !IsMilestone(winGameInEveryModeLogList, wins)) return;
    const std::string name = "CompleteGame" + std::to_string(wins);
    LogWithBase(name, {});
    AdjustManager::Instance().TrackEvent(name);
}

void GameLogManager::SendNewGameLog() {
    const Proxies::UserProxy* player = Player();
    if (player == nullptr) return;
    const int games = player->GetNewGameCount();
    // This milestone goes to AdjustManager alone, with no Firebase event beside it.
    if (IsMilestone(NEW_GAME_MILESTONES, games)) AdjustManager::Instance().TrackEvent("NewGame" + std::to_string(games));
}

void GameLogManager::SendRvWatchedLog() {
    const Proxies::UserProxy* player = Player();
    if (player == nullptr) return;
    const int watched = player->GetRvAdWatched();
    if (!IsMilestone(RV_WATCHED_MILESTONES, watched)) return;
    const std::string name = "Rv_Watch" + std::to_string(watched);
    AdjustManager::Instance().TrackEvent(name);
    LogWithBase(name, {});
    // FBLogEvent queues the event itself when its service is not up yet, so no check is needed
    // here.
    FacebookManager::Instance().FBLogEvent(name, 0);
}

void GameLogManager::SendAdShowRVLog(const std::string& pos) { LogWithBase("AdShow_Rv", {{"pos", pos}}); }

void GameLogManager::SendAdClickRVLog(const std::string&) { LogWithBase("AdClick_Rv", {{"pos", AD_CLICK_POS}}); }

void GameLogManager::SendNoAdsLoadLog(const std::string& eventKey, const std::string& pos) {
    LogWithBase(eventKey, {{"pos", pos}});
}

void GameLogManager::SendRvDisplayedEvent(const std::string& pos, const std::string& networkName,
                                          const std::string& creativeId) {
    LogWithBase("AdShowSucceed_Rv", {{"pos", pos}, {"network", networkName}, {"creative", creativeId}});
}

void GameLogManager::SendRvReceiveRewardEvent(const std::string& pos, const std::string& networkName,
                                              const std::string& creativeId) {
    LogWithBase("AdShowFin_Rv", {{"pos", pos}, {"network", networkName}, {"creative", creativeId}});
}

void GameLogManager::SendGuideLog(const std::string& eventKey) {
    Proxies::UserProxy* player = GetUserProxy();
    // Without a record there is nowhere to remember the step, so nothing is sent rather than risk
    // sending it again later.
    if (player == nullptr || player->HasGuideLog(eventKey)) return;
    LogWithBase(eventKey, {});
    // These two steps go to Adjust under their own key but to Facebook under a different event
    // name. Other keys reach Firebase only.
    if (eventKey == GUIDE_NEW_REGISTER) {
        AdjustManager::Instance().TrackEvent(eventKey);
        FacebookManager::Instance().FBLogEvent(FB_COMPLETE_REGISTRATION, 0);
    } else if (eventKey == GUIDE_HOW_TO_PLAY) {
        AdjustManager::Instance().TrackEvent(eventKey);
        FacebookManager::Instance().FBLogEvent(FB_TUTORIAL_COMPLETION, 0);
    }
    // Recording the key is what makes the next call with it return early at HasGuideLog.
    player->AddGuideLog(eventKey);
    Orvane::LogManager::Log("guide step: ", eventKey);
}

void GameLogManager::SendPopupLog(const std::string& eventKey) { LogWithBase(eventKey, {}); }

void GameLogManager::SendUserClickLog(const std::string& eventKey) { LogWithBase(eventKey, {}); }

void GameLogManager::LogUIOpenEvents(const std::string& uiClassName) {
    // "Orvane.UI.LevelView" sends "ShowEventLobby". A class name that is not in the map is
    // ignored.
    const auto it = mUIClassNameAndUIOpenEventKeyDict.find(uiClassName);
    if (it != mUIClassNameAndUIOpenEventKeyDict.end()) SendPopupLog(it->second);
}

void GameLogManager::LogUICloseEvents(const std::string& uiClassName) {
    const auto it = mUIClassNameAndUICloseEventKeyDict.find(uiClassName);
    if (it != mUIClassNameAndUICloseEventKeyDict.end()) SendUserClickLog(it->second);
}

void GameLogManager::LogSoundState(bool isOpen) { SendUserClickLog(isOpen ? "Click_Sound_On" : "Click_Sound_Off"); }

void GameLogManager::LogMusicState(bool isOpen) { SendUserClickLog(isOpen ? "Click_Music_On" : "Click_Music_Off"); }

}  // namespace Brickfold::Scripts::Services
