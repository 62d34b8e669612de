#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Brickfold {

// The identifiers and links of this build: share links, the store link, the
// support address and, as the services arrive, ad and analytics ids and the
// notification channel. They live in one JSON file of the assets (a flat
// object of string values), never as literals in code; a build for another
// store or platform ships another file. Values are never logged: a missing
// key is reported by its name only.
class BuildSettings {
public:
    static constexpr const char* SHARE_LINK_PRACTICE = "share.link.practice";
    static constexpr const char* SHARE_LINK_DAILY = "share.link.daily";
    static constexpr const char* SHARE_LINK_EVENT = "share.link.event";
    static constexpr const char* STORE_LINK = "store.link";
    static constexpr const char* SUPPORT_EMAIL = "support.email";
    // The analytics services: the attribution service's app token and
    // secret and, under ADJUST_EVENT_TOKEN_PREFIX + the event's name, the
    // token of each of its events; the app-events service's app id. A
    // missing or empty one sends nothing to that service.
    static constexpr const char* ADJUST_APP_TOKEN = "adjust.app.token";
    static constexpr const char* ADJUST_APP_SECRET = "adjust.app.secret";
    static constexpr const char* ADJUST_EVENT_TOKEN_PREFIX = "adjust.event.";
    static constexpr const char* FACEBOOK_APP_ID = "facebook.app.id";
    // "off" keeps the desktop from writing its analytics file.
    static constexpr const char* ANALYTICS_FILE = "analytics.file";
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification.channel.id";
    static constexpr const char* NOTIFICATION_CHANNEL_NAME = "notification.channel.name";
    static constexpr const char* NOTIFICATION_CHANNEL_DESCRIPTION = "notification.channel.description";
    // The rewarded-ad network: its key, the rewarded unit, the pre-bid
    // partner's app and slot, and the names its revenue reports carry.
    static constexpr const char* ADS_SDK_KEY = "ads.sdk.key";
    static constexpr const char* ADS_REWARDED_UNIT = "ads.rewarded.unit";
    static constexpr const char* ADS_BIDDER_APP = "ads.bidder.app";
    static constexpr const char* ADS_BIDDER_REWARD_SLOT = "ads.bidder.reward.slot";
    static constexpr const char* ADS_PLATFORM_NAME = "ads.platform.name";
    static constexpr const char* ADS_REVENUE_SOURCE = "ads.revenue.source";
    // How the desktop's house-ad network behaves (see HouseAdNetwork).
    static constexpr const char* HOUSE_ADS_FILL = "ads.house.fill";
    static constexpr const char* HOUSE_ADS_LOAD_FAILURES = "ads.house.load.failures";
    static constexpr const char* HOUSE_ADS_SHOW_FAILS = "ads.house.show.fails";
    static constexpr const char* HOUSE_ADS_COUNTDOWN = "ads.house.countdown.seconds";

    // The settings of the build, read from the asset store on first use.
    static const BuildSettings& Main();
    // Reads the file again (after the asset root changed).
    static void Reload();
    // Lays value over the file's value of key for the rest of the run (the
    // command line's --setting, for trying the ad paths); the file is not
    // changed. Kept across Reload.
    static void SetOverride(const std::string& key, const std::string& value);
    static void ClearOverrides();

    // Reads a settings document; a document that is not an object of
    // strings gives no settings (with an error naming what is wrong).
    static BuildSettings Parse(std::string_view json, std::string_view source);

    // The value of key; "" (and a warning naming the key) when the build has
    // none.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // The value of key read as a whole number or a switch; fallback when the
    // build has none or it does not read as one (a warning names the key).
    int GetInt(std::string_view key, int fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

private:
    std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace Brickfold
