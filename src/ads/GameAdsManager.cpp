#include "ads/GameAdsManager.h"

#include "ads/AdsManager.h"
#include "tables/I18N.h"
#include "ui/UIManager.h"

namespace Brickfold::Scripts::Ads {

bool GameAdsManager::ShowRvAds(const std::string& pos) {
    AdsManager& ads = AdsManager::Instance();
    if (ads.IsRewardedAdReady()) {
        rvPlayPos = pos;
        ads.ShowRewardedAd();
        mIsRVPlayed = true;
        return true;
    }
    if (auto* ui = Orvane::UI::UIManager::Instance()) ui->PushMessage(Orvane::I18N::T(NO_AD_TIP_KEY));
    return false;
}

void GameAdsManager::SetPositionReward(const std::string& pos, std::function<void()> reward) {
    mPositionRewards[pos] = std::move(reward);
}

bool GameAdsManager::GrantPositionReward(const std::string& pos) {
    auto it = mPositionRewards.find(pos);
    if (it == mPositionRewards.end() || !it->second) return false;
    // A copy: the reward may install rewards itself.
    std::function<void()> reward = it->second;
    reward();
    return true;
}

}  // namespace Brickfold::Scripts::Ads
