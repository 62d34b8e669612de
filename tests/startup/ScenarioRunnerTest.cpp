/*
 * Plays short scenario scripts against a small hand-built scene and checks the exit status, the
 * error text and the dumps. A script is parsed first and then run line by line; a failed
 * expectation or a missing element ends the run with its own status. The output and error streams
 * belong to the fixture and collect text across runs, so tests that play several scripts clear the
 * error stream in between. Log lines are collected from the moment a runner is constructed, not
 * from its Run call.
 */
#include "startup/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/OrvaneLog.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "startup/ComponentCatalogue.h"
#include "startup/StartupWorld.h"

namespace Brickfold::Scripts {
namespace {

// A scene root "Probe" with a button (and its label), a coloured image
// with a sprite and a hidden panel; the runner reaches them by scene paths.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentCatalogue::RegisterAll();
        root = Engine::GameObject::Create("Probe");
        root->AddComponent<Engine::Canvas>();
        Engine::GameObject* ok = Element("okBtn", {0, 0});
        ok->AddComponent<Engine::Image>();
        button = ok->AddComponent<Engine::Button>();
        label = Engine::GameObject::Create("label", ok)->AddComponent<Engine::Text>();
        label->text = "OK";
        // The subscription is kept in a member so that taps are counted for the whole test, not
        // just during SetUp.
        tapSubscription = button->OnClick().Subscribe([this](const Engine::Unit&) { ++taps; });

        Engine::GameObject* badge = Element("badge", {0, 400});
        auto* image = badge->AddComponent<Engine::Image>();
        image->color = {0.25f, 0.5f, 0.75f, 1};
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = "tex_badge_l";
        image->sprite = sprite;

        // Two ways of being hidden: the panel is inactive, while the ghost is active but its text
        // is fully transparent. The runner reports them differently, as "hidden" and
        // "transparent".
        Element("panel", {0, -400})->SetActive(false);
        Element("ghost", {400, 0})->AddComponent<Engine::Text>()->color = Engine::Color::Clear();
    }

    // The elements are 300 by 120 and lie 400 apart, so they do not overlap: the button reaches
    // 150 to the side and the ghost starts at 250. A tap meant for one cannot land on another.
    Engine::GameObject* Element(const char* name, Engine::Vec2 position) {
        Engine::GameObject* object = Engine::GameObject::Create(name, root);
        object->Rect().sizeDelta = {300, 120};
        object->Rect().anchoredPosition = position;
        return object;
    }

    // Runs a script; the exit status.
    int Play(const std::string& text) {
        ScenarioScript::ParseError error;
        const auto script = ScenarioScript::Parse(text, error);
        EXPECT_TRUE(script.has_value()) << error.line << ": " << error.message;
        // EXPECT_TRUE does not stop the function, so an unparsed script has to leave here before
        // it is dereferenced.
        if (!script) return -1;
        // A new runner for each call starts with no log lines from earlier scripts.
        ScenarioRunner runner("probe.scenario", out, err, false);
        return runner.Run(*script);
    }

    int taps = 0;
    std::ostringstream out;
    std::ostringstream err;
    Brickfold::Scripts::StartupWorld world;
    Engine::GameObject* root = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
    // Members are destroyed in reverse order, so the subscription ends while the world declared
    // above it still exists.
    Engine::Subscription tapSubscription;
};

TEST_F(ScenarioRunnerTest, PassingExpectationsExitZero) {
    // The button has no text of its own, so "OK" comes from its label. Colours match within a
    // small tolerance: 0.255 and 0.495 pass for 0.25 and 0.5. With three numbers the alpha is not
    // compared.
    EXPECT_EQ(Play("expect Probe/okBtn visible\n"
                   "expect Probe/panel hidden\n"
                   "expect Probe/ghost hidden\n"
                   "expect Probe/okBtn text \"OK\"\n"
                   "expect Probe/okBtn/label text \"OK\"\n"
                   "expect Probe/badge color 0.255,0.495,0.75\n"
                   "expect Probe/badge color 0.25,0.5,0.75,1\n"
                   "expect Probe/badge sprite tex_badge_l\n"
                   "frames 3\nwait 0.5\n"),
              ScenarioRunner::SUCCESS)
        << err.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScenarioRunnerTest, FirstFailedExpectationStopsWithItsLineExpectedAndFound) {
    struct Case {
        std::string line;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"expect Probe/panel visible", "probe.scenario:3: expected Probe/panel visible, found hidden"},
        {"expect Probe/okBtn hidden", "probe.scenario:3: expected Probe/okBtn hidden, found visible"},
        {"expect Probe/ghost visible", "probe.scenario:3: expected Probe/ghost visible, found transparent"},
        {"expect Probe/okBtn text \"Cancel\"", "probe.scenario:3: expected Probe/okBtn text \"Cancel\", found \"OK\""},
        {"expect Probe/badge color 0.3,0.5,0.75", "probe.scenario:3: expected Probe/badge color 0.3,0.5,0.75, found 0.25,0.5,0.75,1"},
        {"expect Probe/badge color 0.25,0.5,0.75,0.5", "found 0.25,0.5,0.75,1"},
        {"expect Probe/badge sprite tex_badge_d", "expected Probe/badge sprite tex_badge_d, found tex_badge_l"},
        {"expect Probe/panel sprite tex_badge_l", "found no image"},
        {"expect-log \"never written\"", "probe.scenario:3: expected a debug line containing \"never written\""},
    };
    for (const Case& c : cases) {
        err.str("");
        // The script ends with a tap after the failing line, so a count still at zero shows that
        // the run stopped there.
        taps = 0;
        EXPECT_EQ(Play("# probe\nexpect Probe/okBtn visible\n" + c.line + "\ntap Probe/okBtn\n"),
                  ScenarioRunner::EXPECTATION_FAILED)
            << c.line;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.line << " -> " << err.str();
        EXPECT_EQ(taps, 0) << "nothing after the failed line runs: " << c.line;
    }
}

TEST_F(ScenarioRunnerTest, MissingElementsAndUnopenedWindowsExitTwo) {
    // An element that does not exist is an error even when the script expects it to be hidden, so
    // a mistyped path cannot pass. The same goes for elements inside windows that were not opened.
    for (const char* line : {"tap Probe/nothing", "expect Nowhere/okBtn visible", "expect Probe/okBtn/missing hidden",
                             "dump Probe/nothing", "expect CoreGameView/dailyBtn visible", "tap GameWinView/nextWordBtn"}) {
        err.str("");
        EXPECT_EQ(Play(std::string(line) + "\n"), ScenarioRunner::BAD_SCRIPT) << line;
        EXPECT_NE(err.str().find("probe.scenario:1: missing element"), std::string::npos) << err.str();
    }
    // A window named on its own is the exception: unopened, it counts as hidden and the script
    // goes on.
    EXPECT_EQ(Play("expect GameWinView hidden\nexpect CoreGameView hidden\n"), ScenarioRunner::SUCCESS)
        << "windows never opened show nothing: " << err.str();
}

TEST_F(ScenarioRunnerTest, TapsGoThroughTheInputLikeAFinger) {
    EXPECT_EQ(Play("tap Probe/okBtn\ntap Probe/okBtn/label\n"), ScenarioRunner::SUCCESS) << err.str();
    EXPECT_EQ(taps, 2) << "a tap on the label reaches the button";

    // A tap that nothing receives is still a success for the runner. The count is compared only at
    // the end, where it must still be 2.
    button->GetGameObject()->SetActive(false);
    EXPECT_EQ(Play("tap Probe/okBtn\n"), ScenarioRunner::SUCCESS) << "an inactive element takes nothing";
    button->GetGameObject()->SetActive(true);

    // Created last under the root, the shield lies above the button and covers the whole parent.
    // Its clear colour does not let taps through, so being transparent and being tappable are
    // separate matters.
    Engine::GameObject* shield = Engine::GameObject::Create("shield", root);
    shield->Rect().StretchToParent();
    shield->AddComponent<Engine::Image>()->color = Engine::Color::Clear();
    EXPECT_EQ(Play("tap Probe/okBtn\n"), ScenarioRunner::SUCCESS);
    EXPECT_EQ(taps, 2) << "the shield on top swallows the tap";
}

TEST_F(ScenarioRunnerTest, LogPathsAreWrittenWithSlashesOnEverySystem) {
    // The line names the path as the system writes it (a backslash between
    // folders on Windows); the script writes "/" either way.
    const std::string saved = (std::filesystem::path("Tessary") / "Tessary-2024-03-15.png").string();
    ScenarioScript::ParseError error;
    const auto found = ScenarioScript::Parse("expect-log-path \"Tessary/Tessary-2024-03-15.png (1080 x 797)\"\n", error);
    const auto missing = ScenarioScript::Parse("expect-log-path \"Tessary/Tessary-2024-03-16.png\"\n", error);
    ASSERT_TRUE(found.has_value() && missing.has_value());
    // The runner has to exist before the line below is logged, or it would not collect it.
    ScenarioRunner runner("probe.scenario", out, err, false);
    Orvane::OrvaneLog::Log("Share: the picture saved as ", saved, " (1080 x 797)");
    EXPECT_EQ(runner.Run(*found), ScenarioRunner::SUCCESS) << err.str();
    // The same log line fails for the name ending in 16, so the file name itself is compared and
    // not just the folder.
    EXPECT_EQ(runner.Run(*missing), ScenarioRunner::EXPECTATION_FAILED);
}

TEST_F(ScenarioRunnerTest, LogLinesAreCapturedWithoutBeingShownAndDumpsAreJson) {
    ScenarioScript::ParseError error;
    // The two dumps differ in shape: with a path the result is one object, without one it is an
    // array of the scene's roots.
    const auto script = ScenarioScript::Parse("expect-log \"ready for\"\ndump Probe/okBtn\ndump\n", error);
    ASSERT_TRUE(script.has_value());
    ScenarioRunner runner("probe.scenario", out, err, false);
    Orvane::OrvaneLog::Log("the probe is ready for taps");
    EXPECT_EQ(runner.Run(*script), ScenarioRunner::SUCCESS) << err.str();
    EXPECT_EQ(err.str(), "") << "lines are not shown without --log";

    std::istringstream lines(out.str());
    // Each dump takes exactly one line of output, which is why getline can separate them.
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const nlohmann::json button = nlohmann::json::parse(first);
    EXPECT_EQ(button["name"], "okBtn");
    EXPECT_EQ(button["active"], true);
    EXPECT_EQ(button["children"][0]["text"]["text"], "OK");
    // The button's image was given no sprite, and the dump writes that as null.
    EXPECT_TRUE(button["image"]["sprite"].is_null());
    const nlohmann::json scene = nlohmann::json::parse(second);
    ASSERT_TRUE(scene.is_array());
    EXPECT_EQ(scene[0]["name"], "Probe");
    // Children are dumped in the order they were created, so index 1 is the badge, after the
    // button at 0.
    EXPECT_EQ(scene[0]["children"][1]["image"]["sprite"], "tex_badge_l");
}

TEST_F(ScenarioRunnerTest, EchoedLinesGoToTheErrorStream) {
    ScenarioRunner runner("probe.scenario", out, err, true);
    Orvane::OrvaneLog::LogWarning("shown");
    // No script is run here: echoing is active as soon as the runner is constructed with true. The
    // shown line carries its level in front, while the collected one holds the bare text that
    // expect-log searches.
    EXPECT_EQ(err.str(), "[warning] shown\n");
    EXPECT_EQ(runner.GetLogLines(), std::vector<std::string>{"shown"});
}

}  // namespace
}  // namespace Brickfold::Scripts
