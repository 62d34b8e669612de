/*
 * Checks the table that maps view class names to prefab paths, first in memory and then as an
 * asset loaded through ScriptableObjectManager. The in-memory tests fill pathList directly and
 * compare the whole list, so order and untouched entries count as well. The asset tests write JSON
 * into a temporary asset root, load it, and look at the resulting pairs or at the captured log.
 */
#include "content/UIAssetPathConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppWorld.h"
#include "content/BrickfoldConst.h"
#include "content/ScriptableObjectManager.h"
#include "engine/AssetStore.h"
#include "support/LogCapture.h"
#include "support/TestAssetRoot.h"

namespace Orvane::UI {
namespace {

const UIPathPair LEVEL{"Orvane.UI.LevelView", "Assets/Game/GameRes/Prefabs/UI/prefab_level_view.prefab"};
const UIPathPair EXIT{"Orvane.UI.ExitView", "Assets/Game/GameRes/Prefabs/UI/prefab_exit_view.prefab"};

TEST(UIAssetPathConfigTest, AddUIPathFollowsItsRules) {
    // One call of AddUIPath on a list holding LEVEL and EXIT, with the complete list expected
    // afterwards.
    struct Case {
        const char* what;
        UIPathPair added;
        std::vector<UIPathPair> expected;
    };
    const Case cases[] = {
        {"new key and path append", {"Orvane.UI.GameGuide", "Assets/g.prefab"},
         {LEVEL, EXIT, {"Orvane.UI.GameGuide", "Assets/g.prefab"}}},
        {"same key takes the new path", {LEVEL.uiBaseClassName, "Assets/new.prefab"},
         {{LEVEL.uiBaseClassName, "Assets/new.prefab"}, EXIT}},
        {"same path takes the new key", {"Orvane.UI.QuitView", EXIT.uiPrefabPath},
         {LEVEL, {"Orvane.UI.QuitView", EXIT.uiPrefabPath}}},
        {"key match wins over path match", {LEVEL.uiBaseClassName, EXIT.uiPrefabPath},
         {{LEVEL.uiBaseClassName, EXIT.uiPrefabPath}, EXIT}},
        {"empty key is ignored", {"", "Assets/g.prefab"}, {LEVEL, EXIT}},
        {"empty path is ignored", {"Orvane.UI.GameGuide", ""}, {LEVEL, EXIT}},
    };
    for (const Case& c : cases) {
        // A fresh config for each case keeps one case's change out of the next. In the case
        // matching both keys, LEVEL takes EXIT's path and EXIT stays, so two pairs may share a
        // path.
        UIAssetPathConfig config;
        config.pathList = {LEVEL, EXIT};
        config.AddUIPath(c.added);
        EXPECT_EQ(config.pathList, c.expected) << c.what;
    }
}

TEST(UIAssetPathConfigTest, LookupsAndUpdatesReportWhetherAPairMatched) {
    UIAssetPathConfig config;
    // The third pair repeats LEVEL's class name to show that a lookup stops at the first match.
    config.pathList = {LEVEL, EXIT, {LEVEL.uiBaseClassName, "Assets/second.prefab"}};
    EXPECT_EQ(config.GetUIPathByClassName(LEVEL.uiBaseClassName), LEVEL.uiPrefabPath);  // the first pair
    EXPECT_EQ(config.GetUIPathByClassName("Orvane.UI.None"), "");

    // Unlike AddUIPath, the update calls never append: a miss returns false, and the size checked
    // at the end is still 3.
    EXPECT_FALSE(config.UpdatePairByClassName({"Orvane.UI.None", "Assets/x.prefab"}));
    EXPECT_FALSE(config.UpdatePairByPath({"Orvane.UI.None", "Assets/x.prefab"}));
    EXPECT_TRUE(config.UpdatePairByPath({"Orvane.UI.Renamed", EXIT.uiPrefabPath}));
    EXPECT_EQ(config.GetUIPathByClassName("Orvane.UI.Renamed"), EXIT.uiPrefabPath);
    EXPECT_EQ(config.pathList.size(), 3u);
}

class UIPathConfigAssetTest : public ::testing::Test {
protected:
    // Points the store at the fixture's own folder, so a test sees just the files it wrote.
    void SetUp() override { Engine::AssetStore::Main().SetRoot(fixture.Path()); }

    TestSupport::TestAssetRoot fixture;
    TestSupport::LogCapture log;
    Orvane::AppWorld world;
};

TEST_F(UIPathConfigAssetTest, ReadsThePairsAndSkipsNullEntries) {
    fixture.Write(Brickfold::BrickfoldConst::Res::UIASSETPATHCONFIG, R"({"type": "UIAssetPathConfig", "pathList": [
        {"uiBaseClassName": "Orvane.UI.LevelView",
         "uiPrefabPath": "Assets/Game/GameRes/Prefabs/UI/prefab_level_view.prefab"},
        null,
        {"uiBaseClassName": "Orvane.UI.ExitView"}]})");
    auto config = ScriptableObjectManager::GetUIPathConfig();
    ASSERT_NE(config, nullptr) << log.All();
    // The null entry disappears without leaving a gap, while a pair without a path is kept with an
    // empty one.
    EXPECT_EQ(config->pathList, (std::vector<UIPathPair>{LEVEL, {"Orvane.UI.ExitView", ""}}));
}

TEST_F(UIPathConfigAssetTest, MissingMalformedOrOtherTypedAssetGivesNothing) {
    // Nothing has been written yet, so this is the missing file case. The later cases overwrite
    // the same asset path, and each load must judge the new content.
    EXPECT_EQ(ScriptableObjectManager::GetUIPathConfig(), nullptr);
    EXPECT_TRUE(log.Has({"not found", "UIAssetPathConfig.asset"})) << log.All();

    fixture.Write(Brickfold::BrickfoldConst::Res::UIASSETPATHCONFIG,
                  R"({"type": "UIAssetPathConfig", "pathList": [{"uiBaseClassName": 7}]})");
    EXPECT_EQ(ScriptableObjectManager::GetUIPathConfig(), nullptr);
    // The message gives the file and the position inside it, so a broken entry can be found in a
    // long list.
    EXPECT_TRUE(log.Has({"UIAssetPathConfig.asset: /pathList/0/uiBaseClassName: expected a string"})) << log.All();

    fixture.Write(Brickfold::BrickfoldConst::Res::UIASSETPATHCONFIG, R"({"type": "OtherConfig"})");
    EXPECT_EQ(ScriptableObjectManager::GetUIPathConfig(), nullptr);
}

// Copies the real configuration into the temporary root, so it passes through the same loader as
// the handwritten samples.
TEST_F(UIPathConfigAssetTest, ShippedConfigurationLoads) {
    std::ifstream in(std::string(TESSARY_SOURCE_DIR) + "/assets/Game/GameRes/Configs/UIAssetPathConfig.asset");
    std::ostringstream text;
    text << in.rdbuf();
    fixture.Write(Brickfold::BrickfoldConst::Res::UIASSETPATHCONFIG, text.str());
    EXPECT_NE(ScriptableObjectManager::GetUIPathConfig(), nullptr) << log.All();
}

}  // namespace
}  // namespace Orvane::UI
