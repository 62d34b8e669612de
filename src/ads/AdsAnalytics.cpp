/*
 * Holds one replaceable receiver of ad reports in a function-local static, built on first use;
 * while that slot is empty, Current answers with a shared GameLogAdsAnalytics.
 */
#include "ads/AdsAnalytics.h"

#include "ads/GameLogAdsAnalytics.h"

namespace Brickfold::Scripts::Ads {
namespace {

std::unique_ptr<AdsAnalytics>& Installed() {
    static std::unique_ptr<AdsAnalytics> analytics;
    return analytics;
}

}  // namespace

AdsAnalytics& AdsAnalytics::Current() {
    static GameLogAdsAnalytics gameLog;
    return Installed() != nullptr ? *Installed() : gameLog;
}

void AdsAnalytics::Install(std::unique_ptr<AdsAnalytics> analytics) { Installed() = std::move(analytics); }

}  // namespace Brickfold::Scripts::Ads
