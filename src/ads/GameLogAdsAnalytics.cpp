/*
 * Passes each ad report on to a service singleton and keeps no state of its own. The calls that
 * share a name with a log manager operation forward their arguments unchanged; LogEvent first
 * rebuilds its parameters in the Firebase wrapper type, and TrackAdRevenue repacks the record for
 * Adjust.
 */
#include "ads/GameLogAdsAnalytics.h"

#include "services/AdjustManager.h"
#include "services/FirebaseManager.h"
#include "services/FirebaseParameterWrapper.h"
#include "services/GameLogManager.h"

namespace Brickfold::Scripts::Ads {
namespace {

Services::GameLogManager& Log() { return Services::GameLogManager::Instance(); }

}  // namespace

void GameLogAdsAnalytics::SendAdShowRVLog(const std::string& pos) { Log().SendAdShowRVLog(pos); }

void GameLogAdsAnalytics::SendAdClickRVLog(const std::string& pos) { Log().SendAdClickRVLog(pos); }

void GameLogAdsAnalytics::SendNoAdsLoadLog(const std::string& eventKey, const std::string& pos) {
    Log().SendNoAdsLoadLog(eventKey, pos);
}

void GameLogAdsAnalytics::SendRvDisplayedEvent(const std::string& pos, const std::string& networkName,
                                               const std::string& creativeId) {
    Log().SendRvDisplayedEvent(pos, networkName, creativeId);
}

void GameLogAdsAnalytics::SendRvReceiveRewardEvent(const std::string& pos, const std::string& networkName,
                                                   const std::string& creativeId) {
    Log().SendRvReceiveRewardEvent(pos, networkName, creativeId);
}

void GameLogAdsAnalytics::SendRvWatchedLog() { Log().SendRvWatchedLog(); }

void GameLogAdsAnalytics::LogEvent(const std::string& name, const std::vector<Param>& params) {
    std::vector<Services::FirebaseParameterWrapper> parameters;
    parameters.reserve(params.size());
    for (const Param& param : params) {
        // A value that holds no string must hold a double: std::get throws std::bad_variant_access
        // for anything else, so a new alternative in the variant needs its own branch here.
        if (const auto* text = std::get_if<std::string>(&param.value))
            parameters.emplace_back(param.name, *text);
        else
            parameters.emplace_back(param.name, std::get<double>(param.value));
    }
    Services::FirebaseManager::Instance().LogFirebaseEvent(name, parameters);
}

void GameLogAdsAnalytics::TrackAdRevenue(const AdRevenue& record) {
    // The braces fill Adjust's record by position, so two swapped fields of the same type would
    // still compile and report the wrong data.
    Services::AdjustManager::Instance().TrackAdRevenue(
        {record.source, record.revenue, record.currency, record.network, record.adUnit, record.placement});
}

}  // namespace Brickfold::Scripts::Ads
