#include "startup/WindowGame.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <memory>
#include <ostream>
#include <string>

#include "engine/AssetStore.h"
#include "engine/OrvaneLog.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "startup/GameEntry.h"
#include "startup/GameRun.h"
#include "startup/StageLoader.h"
#include "startup/StartupFailure.h"
#include "startup/StartupWorld.h"

namespace Brickfold::Scripts {

namespace {

bool IsGameScreenShown() {
    const GameEntry* entry = GameEntry::Instance();
    return entry != nullptr && entry->IsGameStarted();
}

// While the game loads, glibc would raise its mmap threshold to the size of
// each large block freed (a picture's decoded copy, a file's bytes), so
// that the next ones come from the heap, whose freed pages stay resident.
// A fixed, low threshold meanwhile gives every large block its own mapping,
// returned when freed; once the game screen is up the threshold goes high,
// so that the frames' large scratch blocks are reused from the heap
// instead of being mapped and faulted in again on every frame (32 MiB is
// as high as glibc's own adjustment goes).
void KeepLargeBlocksApartWhileLoading() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    auto check = std::make_shared<Engine::TimerHandle>();
    *check = Engine::Scheduler::Main().Every(0.25, [check] {
        if (!IsGameScreenShown()) return;
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        check->Cancel();
    });
#endif
}

}  // namespace

int WindowGame::Run(const CommandLine& options, std::ostream& err) {
    Orvane::OrvaneLog::SetEnabled(options.log);
    GameRun::UseLogFile();
    StartupWorld world;
    if (!GameRun::ApplyOptions(options, err)) return 1;

    Engine::AppWindowOptions appOptions;
    appOptions.ReadEnvironment();
    appOptions.iconFile = Engine::AssetStore::Main().GetRoot() / "Icons" / "tessary.png";
    appOptions.placementFile = WINDOW_SETTINGS_FILE;
    appOptions.onScreenSize = [](Engine::Vec2 pixels) { StageLoader::SetScreenSize(pixels); };
    appOptions.isGameScreenShown = &IsGameScreenShown;
    StageLoader::ReadLoadingStageAhead();
    std::unique_ptr<Engine::AppWindow> window = Engine::Platform::Current().MakeWindow(appOptions);
    std::string error = "this platform has no window";
    if (window == nullptr || !window->Open(error)) {
        err << "tessary: cannot open the game window: " << error << "\n"
            << "Without a display, play a scenario instead: tessary --headless --script FILE\n";
        return 1;
    }
    StageLoader::SetScreenSize(window->GetScreenSize());
    if (!GameRun::LoadLoadingStage(err)) return 1;
    KeepLargeBlocksApartWhileLoading();
    const int status = window->Run();
    if (!StartupFailure::HasFailed()) return status;
    err << StartupFailure::GetMessage() << "\n";
    return StartupFailure::EXIT_STATUS;
}

}  // namespace Brickfold::Scripts
