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
    BuildSettings::Reload();
    for (const char* key : {BuildSettings::SHARE_LINK_PRACTICE, BuildSettings::SHARE_LINK_DAILY,
                            BuildSettings::SHARE_LINK_EVENT, BuildSettings::STORE_LINK, BuildSettings::SUPPORT_EMAIL})
        EXPECT_FALSE(BuildSettings::Main().Get(key).empty()) << key;
}

TEST(BuildSettingsTest, DamagedDocumentsGiveNoValuesAndNameTheProblemNeverTheValue) {
    struct Case {
        const char* what;
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", "{\"store.link\": ", "is not a JSON object"},
        {"not an object", "[\"secret\"]", "is not a JSON object"},
        {"a value that is no text", "{\"store.link\": 7}", "\"store.link\" is not a text value"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        const BuildSettings settings = BuildSettings::Parse(c.json, "test.json");
        EXPECT_FALSE(settings.Has(BuildSettings::STORE_LINK)) << c.what;
        EXPECT_TRUE(log.Has({"test.json", c.logged})) << c.what << "\n" << log.All();
    }
    TestSupport::LogCapture log;
    const BuildSettings settings = BuildSettings::Parse("{\"support.email\": \"hidden@example\"}", "test.json");
    EXPECT_EQ(settings.Get(BuildSettings::STORE_LINK), "");
    EXPECT_TRUE(log.Has({"no \"store.link\""}));
    EXPECT_FALSE(log.Has({"hidden@example"})) << "values are never logged";
}

}  // namespace
}  // namespace Brickfold
