#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/World.h"
#include "support/TestAssetRoot.h"

namespace {

struct ToolRun {
    int exitCode;
    std::string output;
};

ToolRun RunTemplateCheck(const std::string& arguments) {
    const std::string command =
        std::string(TESSARY_BINARY_DIR) + "/tools/templatecheck/templatecheck " + arguments + " 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class TemplateCheckToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.Write("Assets/Game/GameRes/Prefabs/UI/good.prefab",
                      R"({"name": "good", "components": [{"type": "Orvane.UI.CommonFloatTipsUI", "any": 1}],
                          "children": [{"name": "bg", "components": [{"type": "Image", "color": [1, 1, 1]}]}]})");
    }

    std::string Arguments() const { return fixture.Path().string(); }

    Engine::World world;  // the asset root forgets what the store cached
    TestSupport::TestAssetRoot fixture;
};

TEST_F(TemplateCheckToolTest, PassesSoundTemplatesIncludingTheGamesCatalogueComponents) {
    const ToolRun run = RunTemplateCheck(Arguments());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TemplateCheckToolTest, FailsNamingEachBrokenFileAndThePlace) {
    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_color.prefab",
                  R"({"name": "x", "children": [{"name": "a"}, {"name": "b"},
                      {"name": "c", "components": [{"type": "Image", "color": "white"}]}]})");
    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_name.prefab",
                  R"({"name": "x", "components": [{"type": "Orvane.UI.CommonFloatTipUI"}]})");

    fixture.Write("Assets/Game/GameRes/Prefabs/UI/bad_number.prefab", R"({"name": "x", "rect": {"posZ": 1e400}})");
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
    EXPECT_EQ(run.output.find("good.prefab"), std::string::npos) << run.output;
}

}  // namespace
