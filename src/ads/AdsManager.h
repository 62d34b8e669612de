#pragma once

#include "app/Singleton.h"

namespace Brickfold::Scripts::Ads {

// The wrapper over the ad network that serves rewarded videos. This build
// has no ad network: no rewarded ad is ever ready and showing one does
// nothing, which is exactly what a network with no fill does. A platform
// with an ad network replaces this class's body, not its callers.
class AdsManager : public Orvane::Singleton<AdsManager> {
public:
    // True when a rewarded ad can be shown now (a network would also start a
    // load when none is ready).
    bool IsRewardedAdReady();
    // Puts the ready rewarded ad on screen; nothing when none is ready.
    void ShowRewardedAd();

private:
    friend class Orvane::Singleton<AdsManager>;
    AdsManager() = default;
};

}  // namespace Brickfold::Scripts::Ads
