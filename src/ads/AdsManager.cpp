#include "ads/AdsManager.h"

#include "app/LogManager.h"

namespace Brickfold::Scripts::Ads {

bool AdsManager::IsRewardedAdReady() { return false; }

void AdsManager::ShowRewardedAd() {
    Orvane::LogManager::Log("AdsManager: no ad network in this build, no rewarded ad to show");
}

}  // namespace Brickfold::Scripts::Ads
