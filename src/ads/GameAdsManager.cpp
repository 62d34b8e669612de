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

}  // namespace Brickfold::Scripts::Ads
