/*
 * Checks how text settings are read, overridden and converted, and that log messages name the key
 * or document at fault without showing the value. Parse builds a separate object from a string, so
 * those tests need no asset root. Reload and Main work on shared settings read from the asset
 * root, so their tests create a world and set the root first.
 */
#include "content/BuildSettings.h"

#include <gtest/gtest.h>

#include "app/AppWorld.h"
#include "engine/AssetStore.h"
#include "support/LogCapture.h"

namespace Brickfold {
namespace {

TEST(BuildSettingsTest, TheShippedFileHasEveryLinkTheGameAsksFor) {
    Orvane::AppWorld world;
    Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
    // Reload follows SetRoot so that Main reflects the file under this root and not settings read
    // earlier.
    BuildSettings::Reload();
    for (const char* key :
         {BuildSettings::SHARE_LINK_PRACTICE, BuildSettings::SHARE_LINK_DAILY, BuildSettings::SHARE_LINK_EVENT,
          BuildSettings::STORE_LINK, BuildSettings::SUPPORT_EMAIL, BuildSettings::ADS_SDK_KEY,
          BuildSettings::ADS_REWARDED_UNIT, BuildSettings::ADS_BIDDER_APP, BuildSettings::ADS_BIDDER_REWARD_SLOT,
          BuildSettings::ADS_PLATFORM_NAME, BuildSettings::ADS_REVENUE_SOURCE})
        EXPECT_FALSE(BuildSettings::Main().Get(key).empty()) << key;
}

TEST(BuildSettingsTest, DamagedDocumentsGiveNoValuesAndNameTheProblemNeverTheValue) {
    struct Case {
        const char* what;
        const char* json;
        const char* logged;
    };
    // The first text breaks off after the colon and cannot be parsed. The second is valid JSON but
    // an array, and the third is an object whose value is a number.
    const Case cases[] = {
        {"not JSON", "{\"store.link\": ", "is not a JSON object"},
        {"not an object", "[\"secret\"]", "is not a JSON object"},
        {"a value that is no text", "{\"store.link\": 7}", "\"store.link\" is not a text value"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        TestSupport::LogCapture log;
        const BuildSettings settings = BuildSettings::Parse(c.json, "test.json");
        EXPECT_FALSE(settings.Has(BuildSettings::STORE_LINK)) << c.what;
        EXPECT_TRUE(log.Has({"test.json", c.logged})) << c.what << "\n" << log.All();
    }
    TestSupport::LogCapture log;
    const BuildSettings settings = BuildSettings::Parse("{\"support.email\": \"hidden@example\"}", "test.json");
    // The document is sound but lacks this key, so Get returns an empty string and logs the key's
    // name.
    EXPECT_EQ(settings.Get(BuildSettings::STORE_LINK), "");
    EXPECT_TRUE(log.Has({"no \"store.link\""}));
    EXPECT_FALSE(log.Has({"hidden@example"})) << "values are never logged";
}

TEST(BuildSettingsTest, OverridesLieOverTheFileUntilCleared) {
    Orvane::AppWorld world;
    Engine::AssetStore::Main().SetRoot(TESSARY_ASSET_ROOT);
    BuildSettings::Reload();
    // Read before any override is set, to compare with after clearing.
    const std::string shipped = BuildSettings::Main().Get(BuildSettings::STORE_LINK);
    BuildSettings::SetOverride(BuildSettings::STORE_LINK, "https://other.example");
    BuildSettings::SetOverride("ads.house.countdown.seconds", "3");
    EXPECT_EQ(BuildSettings::Main().Get(BuildSettings::STORE_LINK), "https://other.example");
    BuildSettings::Reload();
    EXPECT_EQ(BuildSettings::Main().Get(BuildSettings::STORE_LINK), "https://other.example") << "kept across a reload";
    EXPECT_EQ(BuildSettings::Main().GetInt("ads.house.countdown.seconds", 5), 3);
    // Overrides are shared state that survives a reload, so they must be cleared here or later
    // tests would see them. The shipped value returns without another Reload.
    BuildSettings::ClearOverrides();
    EXPECT_EQ(BuildSettings::Main().Get(BuildSettings::STORE_LINK), shipped);
}

TEST(BuildSettingsTest, NumbersAndSwitchesFallBackWhenMissingOrMalformed) {
    const BuildSettings settings =
        BuildSettings::Parse(R"({"n": "12", "bad": "12s", "on": "true", "off": "false", "maybe": "yes"})", "t.json");
    TestSupport::LogCapture log;
    EXPECT_EQ(settings.GetInt("n", 0), 12);
    // "12s" is rejected as a whole, giving the fallback 7 and not the leading 12.
    EXPECT_EQ(settings.GetInt("bad", 7), 7);
    EXPECT_EQ(settings.GetInt("missing", 7), 7);
    // Each fallback is the opposite of the stored switch, so these results can come only from the
    // text.
    EXPECT_TRUE(settings.GetBool("on", false));
    EXPECT_FALSE(settings.GetBool("off", true));
    EXPECT_TRUE(settings.GetBool("maybe", true));
    EXPECT_TRUE(log.Has({"\"bad\" is not a whole number"}));
    EXPECT_FALSE(log.Has({"12s"})) << "values are never logged";
}

}  // namespace
}  // namespace Brickfold
