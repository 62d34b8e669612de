/*
 * Gives the three analytics wrappers a desktop service each, all sharing one log, or a null log
 * when the build settings switch the file off.
 */
#include "services/DesktopAnalytics.h"

#include <memory>
#include <string>

#include "content/BuildSettings.h"
#include "engine/AnalyticsLogFile.h"
#include "engine/DesktopAnalyticsService.h"
#include "player/UserProxy.h"
#include "services/AdjustManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace Brickfold::Scripts::Services {

std::filesystem::path DesktopAnalytics::DefaultPath() { return Engine::AnalyticsLogFile::DefaultPath(); }

// A missing setting counts as on, and only the exact text "off" disables the file; "OFF" would
// not.
bool DesktopAnalytics::IsFileEnabled() {
    const BuildSettings& settings = BuildSettings::Main();
    return !settings.Has(BuildSettings::ANALYTICS_FILE) || settings.Get(BuildSettings::ANALYTICS_FILE) != "off";
}

void DesktopAnalytics::Install(const std::filesystem::path& path) {
    std::shared_ptr<Engine::AnalyticsLogFile> log;
    if (IsFileEnabled()) {
        // The player id is looked up at each call, not captured, so installing before the player
        // record is registered works: the id is empty until then.
        log = std::make_shared<Engine::AnalyticsLogFile>(path, [] {
            const Proxies::UserProxy* player = GetUserProxy();
            return player != nullptr ? player->GetUserId() : std::string();
        });
    }
    FirebaseManager::Instance().SetService(std::make_shared<Engine::DesktopAnalyticsService>("firebase", log));
    AdjustManager::Instance().SetService(std::make_shared<Engine::DesktopAnalyticsService>("adjust", log));
    FacebookManager::Instance().SetService(std::make_shared<Engine::DesktopAnalyticsService>("facebook", log));
}

}  // namespace Brickfold::Scripts::Services
