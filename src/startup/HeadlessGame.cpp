#include "startup/HeadlessGame.h"

#include <memory>
#include <ostream>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/RegularFile.h"
#include "engine/SilentAudioDevice.h"
#include "services/DesktopShareService.h"
#include "services/NativeManager.h"
#include "startup/GameRun.h"
#include "startup/ScenarioRunner.h"
#include "startup/ScenarioScript.h"
#include "startup/StartupFailure.h"
#include "startup/StartupWorld.h"

namespace Brickfold::Scripts {

int HeadlessGame::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (!options.script) {
        err << "tessary: --headless needs --script FILE\n" << CommandLine::Usage();
        return ScenarioRunner::BAD_SCRIPT;
    }
    const std::string scriptName = options.script->string();
    // A folder, a device or a pipe is refused before anything is read, so
    // nothing waits on it or reads it for ever.
    const Engine::RegularFile::Result file = Engine::RegularFile::Read(*options.script, MAX_SCRIPT_BYTES);
    if (file.status != Engine::RegularFile::Status::Read) {
        err << "tessary: cannot read the script " << scriptName << ": "
            << (file.status == Engine::RegularFile::Status::Missing ? "no such file" : file.problem) << "\n";
        return ScenarioRunner::BAD_SCRIPT;
    }
    ScenarioScript::ParseError parseError;
    const std::optional<ScenarioScript> script = ScenarioScript::Parse(file.text, parseError);
    if (!script) {
        err << scriptName << ":" << parseError.line << ": " << parseError.message << "\n";
        return ScenarioRunner::BAD_SCRIPT;
    }

    GameRun::UseLogFile();
    StartupWorld world;
    // A headless run plays no sound: it never opens the machine's output.
    Engine::AudioDevice::SetMain(std::make_shared<Engine::SilentAudioDevice>());
    // Nor has it a clipboard: a share's text goes to the debug log.
    Services::NativeManager::Instance().SetShareService(
        std::make_unique<Services::DesktopShareService>(Services::DesktopShareService::LogClipboard()));
    // The runner captures debug lines from here on, the start-up's too.
    ScenarioRunner runner(scriptName, out, err, options.log);
    if (!GameRun::ApplyOptions(options, err) || !GameRun::LoadLoadingStage(err)) return ScenarioRunner::START_FAILED;
    if (!runner.WaitForGameStart(START_TIMEOUT_SECONDS)) {
        if (StartupFailure::HasFailed()) {
            err << StartupFailure::GetMessage() << "\n";
            return StartupFailure::EXIT_STATUS;
        }
        err << "tessary: the game did not start within " << START_TIMEOUT_SECONDS
            << " s of game time (run with --log to see why)\n";
        return ScenarioRunner::START_FAILED;
    }
    return runner.Run(*script);
}

}  // namespace Brickfold::Scripts
