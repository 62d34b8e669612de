#include "engine/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AssetStore.h"
#include "engine/Canvas.h"
#include "engine/Display.h"
#include "engine/FramePacer.h"
#include "engine/GameObject.h"
#include "engine/RenderRecording.h"
#include "engine/Renderer.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/ScreenViewport.h"
#include "engine/WindowPlacement.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace Engine {
namespace {

double SecondsNow() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

long long UnixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Five letters, then five Backspaces: a row is typed and cleared again
// without ever sending a guess.
Uint32 PushSyntheticKey(Uint32 interval, void* counter) {
    auto* count = static_cast<int*>(counter);
    const int step = (*count)++ % 10;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = step < 5 ? SDLK_a + step : SDLK_BACKSPACE;
    SDL_PushEvent(&event);
    return interval;
}

// Frame times for the report: the work of one turn of the loop, from the
// moment it woke up to the presented picture.
struct FrameStats {
    int drawn = 0;
    int slow = 0;  // over one 60 Hz frame
    double slowest = 0;
    double total = 0;

    void Add(double seconds) {
        ++drawn;
        total += seconds;
        slowest = std::max(slowest, seconds);
        if (seconds > FramePacer::FRAME_SECONDS) ++slow;
    }
};

}  // namespace

struct SdlApp::State {
    AppWindowOptions options;
    std::unique_ptr<SdlWindow> window;
    PixelRect viewport;
    bool minimized = false;
    bool firstFrameReported = false;
    bool gameScreenReported = false;
    FrameStats stats;
    std::optional<WindowRect> windowedRect;  // before full screen
    std::unique_ptr<RenderRecording> lastPicture;  // what the window shows; null: unknown
    std::string frameLines;  // the report's lines of frames drawn, not written yet
    SDL_TimerID typingTimer = 0;
    int typedKeys = 0;

    void Relayout() {
        viewport = ScreenViewport::Fit(window->GetPixelSize(), options.referenceSize);
        const Vec2 size{viewport.width, viewport.height};
        Scene::Current().ForEachRoot([&](GameObject& root) {
            if (auto* canvas = root.GetComponent<Canvas>()) canvas->SetScreenSize(size);
        });
        if (options.onScreenSize) options.onScreenSize(size);
    }

    // Draws what changed since the last picture; false when nothing did
    // (then nothing is presented). The software renderer draws straight
    // into the window's surface, which keeps the last picture, so only the
    // changed region is drawn again; other renderers draw the whole picture.
    bool Draw() {
        SdlRenderer& device = window->GetRenderer();
        auto picture = std::make_unique<RenderRecording>(device);
        if (lastPicture) picture->Reserve(lastPicture->GetCallCount() + lastPicture->GetCallCount() / 8);
        Renderer(*picture).DrawScene(viewport, Display::GetBackgroundColor());
        std::vector<PixelRect> changed = picture->ChangedSince(lastPicture.get());
        if (changed.empty()) return false;
        const Vec2 output = device.GetOutputSize();
        if (!device.IsSoftware()) changed = {PixelRect{0, 0, output.x, output.y}};
        for (const PixelRect& region : changed) picture->Replay(device, region);
        window->Present(changed);
        lastPicture = std::move(picture);
        return true;
    }

    // Answers whether the run should end here (the measurement is done). A
    // frame whose picture did not change (presented false) still shows the
    // game screen when it is up.
    bool ReportDrawnFrame(double workSeconds, bool presented) {
        if (!options.reportFrames && !options.exitAfterFirstFrame) return false;
        if (!presented && !firstFrameReported) return false;
        const long long now = UnixNanoseconds();
        if (options.reportEachFrame && presented) {
            char line[96];
            std::snprintf(line, sizeof line, "tessary: frame drawn at unix_ns=%lld work_ms=%.3f\n", now, workSeconds * 1000);
            frameLines += line;
            if (frameLines.size() >= MAX_HELD_REPORT_BYTES) WriteFrameLines();
        }
        if (!firstFrameReported || !gameScreenReported) WriteFrameLines();
        if (!firstFrameReported) {
            firstFrameReported = true;
            if (options.reportFrames) std::fprintf(stderr, "tessary: first frame drawn at unix_ns=%lld\n", now);
        }
        const bool gameScreen = !options.isGameScreenShown || options.isGameScreenShown();
        if (gameScreen && !gameScreenReported) {
            gameScreenReported = true;
            if (options.reportFrames) std::fprintf(stderr, "tessary: game screen drawn at unix_ns=%lld\n", now);
            return options.exitAfterFirstFrame;
        }
        return false;
    }

    // The lines of frames drawn while something moves are written together
    // once the loop goes idle: a write for every frame cost the measured
    // program more than some of the frames it reported.
    static constexpr size_t MAX_HELD_REPORT_BYTES = 8192;
    void WriteFrameLines() {
        if (frameLines.empty()) return;
        std::fwrite(frameLines.data(), 1, frameLines.size(), stderr);
        frameLines.clear();
    }

    void ReportFrameTimes() {
        WriteFrameLines();
        if (!options.reportFrames) return;
        std::fprintf(stderr, "tessary: frames drawn %d, mean %.2f ms, slowest %.2f ms, over 16.7 ms %d\n", stats.drawn,
                     stats.drawn > 0 ? stats.total / stats.drawn * 1000 : 0.0, stats.slowest * 1000, stats.slow);
    }

    // F11: full screen remembers the window it leaves, so that the window
    // comes back, and is remembered, at its own place and size.
    void ToggleFullScreen() {
        const bool full = window->IsFullScreen();
        if (!full) windowedRect = window->GetRect();
        window->SetFullScreen(!full);
    }

    void RememberPlacement() const {
        if (options.placementFile.empty() || options.hidden) return;
        const WindowRect rect = window->IsFullScreen() && windowedRect ? *windowedRect : window->GetRect();
        if (!window->IsFullScreen() || windowedRect) WindowPlacement::Save(options.placementFile, rect);
    }

    void StartSyntheticTyping() {
        if (options.syntheticKeysPerSecond <= 0) return;
        const Uint32 interval = static_cast<Uint32>(std::max(1.0, 1000 / options.syntheticKeysPerSecond));
        if (SDL_InitSubSystem(SDL_INIT_TIMER) == 0) typingTimer = SDL_AddTimer(interval, PushSyntheticKey, &typedKeys);
    }

    void StopSyntheticTyping() {
        if (typingTimer == 0) return;
        SDL_RemoveTimer(typingTimer);
        typingTimer = 0;
        SDL_QuitSubSystem(SDL_INIT_TIMER);
    }
};

SdlApp::SdlApp(AppWindowOptions options) : mState(std::make_unique<State>()) { mState->options = std::move(options); }

SdlApp::~SdlApp() { mState->StopSyntheticTyping(); }

bool SdlApp::Open(std::string& error) {
    SDL_SetMainReady();
    // The click that brings the window forward also counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SdlWindow::Settings settings;
    settings.title = mState->options.title;
    settings.width = mState->options.width;
    settings.height = mState->options.height;
    settings.forceSoftware = mState->options.forceSoftware;
    settings.hidden = mState->options.hidden;
    settings.iconFile = mState->options.iconFile;
    if (!mState->options.placementFile.empty())
        settings.remembered = WindowPlacement::Load(mState->options.placementFile);
    mState->window = SdlWindow::Open(settings, error);
    if (mState->window == nullptr) return false;
    // The software renderer's textures are plain memory: the prefetched
    // pictures are decoded straight into them.
    if (SdlRenderer& renderer = mState->window->GetRenderer(); renderer.IsSoftware())
        AssetStore::Main().SetPixelTargets(renderer.GetPixelTargetMaker());
    // Presses, moves (for drags), releases and keys matter: key-up and text
    // events would wake the loop for nothing.
    for (Uint32 type : {SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING})
        SDL_EventState(type, SDL_IGNORE);
    SDL_StopTextInput();
    mState->Relayout();
    return true;
}

Vec2 SdlApp::GetScreenSize() const { return {mState->viewport.width, mState->viewport.height}; }

int SdlApp::Run() {
    State& state = *mState;
    if (state.window == nullptr) return 1;
    SdlEventTranslator translator(
        [&](Vec2 point) { return state.window->PointToPixel(point); },
        [&] { return state.window->GetPixelSize(); }, [&] { return state.viewport; });
    FramePacer pacer(SecondsNow());
    state.StartSyntheticTyping();
    std::vector<SDL_Event> events;
    bool running = true;
    while (running && !Application::Main().IsQuitting()) {
        const double wait = pacer.SecondsToWait(SecondsNow());
        if (wait > FramePacer::FRAME_SECONDS) state.WriteFrameLines();
        SDL_Event event;
        events.clear();
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000)))) events.push_back(event);
        // The wait has just asked the display for its events: the rest are
        // taken from SDL's queue without asking again for each one.
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) events.push_back(event);

        const double woke = SecondsNow();
        pacer.CatchUp(woke);
        for (const SDL_Event& e : events) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) state.minimized = true;
            // A window raised by the game itself (a click on a reminder) may
            // come back without a restore event; one with the focus is back.
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
                state.minimized = false;
            // The window's pixels may be lost: draw it whole next time.
            if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_MOVED &&
                e.window.event != SDL_WINDOWEVENT_ENTER && e.window.event != SDL_WINDOWEVENT_LEAVE &&
                e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && e.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
                state.lastPicture.reset();
            switch (translator.Apply(e)) {
                case SdlEventTranslator::Outcome::Ignored: break;
                case SdlEventTranslator::Outcome::Changed: pacer.Invalidate(); break;
                case SdlEventTranslator::Outcome::Resized:
                    state.Relayout();
                    pacer.Invalidate();
                    break;
                case SdlEventTranslator::Outcome::ToggleFullScreen:
                    state.ToggleFullScreen();
                    pacer.Invalidate();
                    break;
                case SdlEventTranslator::Outcome::Quit: running = false; break;
            }
        }
        if (!running) break;
        // The frame's saves go on holding until its picture is shown: the
        // last of them, and the folder's flush, wait for the screen rather
        // than the screen for them.
        SaveStore::HeldWrites heldUntilShown;
        pacer.Step(SecondsNow());
        // A minimised window keeps its dirty flag and draws once it is back.
        if (state.minimized || !pacer.TakeDirty()) continue;
        const bool presented = state.Draw();
        const double work = SecondsNow() - woke;
        if (presented) state.stats.Add(work);
        if (state.ReportDrawnFrame(work, presented)) Application::Main().Quit();
    }
    state.StopSyntheticTyping();
    state.RememberPlacement();
    state.ReportFrameTimes();
    return 0;
}

}  // namespace Engine
