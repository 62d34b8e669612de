/*
 * Runs the built template checker on a throw-away asset root and checks its exit code and its
 * report. Each test starts with one sound template written by SetUp; the failing test adds broken
 * ones beside it and expects every one to be named with the place of its fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "support/TestAssetRoot.h"
#include "support/ToolRun.h"

namespace {

using TestSupport::ToolRun;

ToolRun RunTemplateCheck(const std::string& arguments) {
    return TestSupport::RunBuiltTool("tools/templatecheck/templatecheck", arguments);
}

class TemplateCheckToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.Write("Assets/Game/GameRes/Prefabs/UI/good.prefab",
                      R"({"name": "good", "components": [{"type": "Orvane.UI.CommonFloatTipsUI", "any": 1}],
                          "children": [{"name": "bg", "components": [{"type": "Image", "color": [1, 1, 1]}]}]})");
    }

    std::string Arguments() const { return fixture.Path().string(); }

    // Declared before the fixture, so it is built first and is still there when the fixture is
    // destroyed.
    Engine::World world;  // the asset root forgets what the store cached
    TestSupport::TestAssetRoot fixture;
};

TEST_F(TemplateCheckToolTest, PassesSoundTemplatesIncludingTheGamesCatalogueComponents) {
    const ToolRun run = RunTemplateCheck(Arguments());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TemplateCheckToolTest, FailsNamingEachBrokenFileAndThePlace) {
    // The fault sits in the third child, so the reported path must count from zero:
    // /children/2/components/0/color.
    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_color.prefab",
                  R"({"name": "x", "children": [{"name": "a"}, {"name": "b"},
                      {"name": "c", "components": [{"type": "Image", "color": "white"}]}]})");
    // The type differs from the registered CommonFloatTipsUI by one missing letter.
    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_name.prefab",
                  R"({"name": "x", "components": [{"type": "Orvane.UI.CommonFloatTipUI"}]})");

    // 1e400 is beyond the largest double, about 1.8e308. The number starts at the 32nd character
    // of the line, which is the column expected below.
    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_number.prefab", R"({"name": "x", "rect": {"posZ": 1e400}})");
    // Nesting this deep could exhaust the stack of a recursive parser, so the checker must stop at
    // a limit and report it.
    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_depth.prefab",
                  "{\"name\": \"x\", \"children\": " + std::string(100000, '[') + std::string(100000, ']') + "}");

    const ToolRun run = RunTemplateCheck(Arguments());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Assets/Game/GameRes/Prefabs/UI/bad_number.prefab: /: number out of range (1e400) at "
                              "line 1, column 32"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Assets/Game/GameRes/Prefabs/UI/bad_depth.prefab: /: nested deeper than"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Assets/Game/GameRes/Prefabs/UI/bad_color.prefab: /children/2/components/0/color:"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Assets/Game/GameRes/Prefabs/UI/bad_name.prefab: /components/0/type: unknown component"),
              std::string::npos)
        << run.output;
    // The sound template is still in the folder and must not be reported along with the broken
    // ones.
    EXPECT_EQ(run.output.find("good.prefab"), std::string::npos) << run.output;
}

}  // namespace
