#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/Singleton.h"

namespace Brickfold::Scripts::Ads {

// The game's side of rewarded ads: screens ask for an ad at a named
// position ("game_revive", ...); when the network has one ready it is put on
// screen, otherwise the player is told that no video is ready.
class GameAdsManager : public Orvane::Singleton<GameAdsManager> {
public:
    static constexpr const char* GAME_REVIVE_POS = "game_revive";
    // The event lose dialog's restart and the event map's play button on a
    // lost level: both restart the level once the ad is watched.
    static constexpr const char* EVENT_GAME_RESTART_POS = "event_game_restart";
    static constexpr const char* EVENT_RESTART_RV_POS = "event_restart_rv";
    // Text key of the floating tip shown when no ad is ready.
    static constexpr const char* NO_AD_TIP_KEY = "UI_COMMON_ADFAIL";

    // True when an ad was put on screen, false when none was ready (the
    // player then sees the "no ad" tip).
    bool ShowRvAds(const std::string& pos);

    bool GetIsRvPlayed() const { return mIsRVPlayed; }
    void SetIsRvPlayed(bool played) { mIsRVPlayed = played; }
    // The position of the ad now on screen; "" when none.
    const std::string& GetRvPlayPos() const { return rvPlayPos; }

    // What a watched ad of a position grants, installed by the screens
    // above this layer (the event restarts); a later call replaces it.
    void SetPositionReward(const std::string& pos, std::function<void()> reward);
    // Grants the reward of a position (the ad's completion calls it); false
    // when the position has none.
    bool GrantPositionReward(const std::string& pos);

private:
    friend class Orvane::Singleton<GameAdsManager>;
    GameAdsManager() = default;

    std::map<std::string, std::function<void()>> mPositionRewards;
    std::string rvPlayPos;
    bool mIsRVPlayed = false;
};

}  // namespace Brickfold::Scripts::Ads
