#include "startup/HeadlessGame.h"

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/SilentAudioDevice.h"
#include "startup/GameRun.h"
#include "startup/ScenarioRunner.h"
#include "startup/ScenarioScript.h"
#include "startup/StartupWorld.h"

namespace Brickfold::Scripts {
namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
}

}  // namespace

int HeadlessGame::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (!options.script) {
        err << "tessary: --headless needs --script FILE\n" << CommandLine::Usage();
        return ScenarioRunner::BAD_SCRIPT;
    }
    const std::string scriptName = options.script->string();
    std::string text;
    if (!ReadFile(*options.script, text)) {
        err << "tessary: cannot read the script " << scriptName << "\n";
        return ScenarioRunner::BAD_SCRIPT;
    }
    ScenarioScript::ParseError parseError;
    const std::optional<ScenarioScript> script = ScenarioScript::Parse(text, parseError);
    if (!script) {
        err << scriptName << ":" << parseError.line << ": " << parseError.message << "\n";
        return ScenarioRunner::BAD_SCRIPT;
    }

    StartupWorld world;
    // A headless run plays no sound: it never opens the machine's output.
    Engine::AudioDevice::SetMain(std::make_shared<Engine::SilentAudioDevice>());
    // The runner captures debug lines from here on, the start-up's too.
    ScenarioRunner runner(scriptName, out, err, options.log);
    if (!GameRun::ApplyOptions(options, err) || !GameRun::LoadLoadingStage(err)) return ScenarioRunner::START_FAILED;
    if (!runner.WaitForGameStart(START_TIMEOUT_SECONDS)) {
        err << "tessary: the game did not start within " << START_TIMEOUT_SECONDS
            << " s of game time (run with --log to see why)\n";
        return ScenarioRunner::START_FAILED;
    }
    return runner.Run(*script);
}

}  // namespace Brickfold::Scripts
