#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace Engine {

struct AppWindowOptions {
    std::string title = "Tessary";
    int width = 540;  // the window's size in points; portrait
    int height = 960;
    Vec2 referenceSize{1080, 1920};  // the layout's shape: wider windows get bars at the sides
    bool forceSoftware = false;
    bool hidden = false;
    // A PNG the window shows as its icon; none when empty or unreadable.
    std::filesystem::path iconFile;
    // The save store file that remembers the window's place and size
    // between runs; empty: the window always opens fitted to the screen.
    std::string placementFile;

    // Told the game area's size in pixels when the window opens and each
    // time it changes (every root canvas has been resized by then), so the
    // game lays out what it builds later for the same size.
    std::function<void(Vec2 pixels)> onScreenSize;
    // Whether the game screen is up; the first drawn frame for which it
    // answers true is the one the frame report names (without it: the
    // first frame drawn).
    std::function<bool()> isGameScreenShown;

    // Measurement switches, normally set from the environment:
    //   TESSARY_FRAME_REPORT=1           report the first frames and, at exit, frame times on stderr
    //   TESSARY_FRAME_REPORT=2           also a line for every frame drawn
    //   TESSARY_EXIT_AFTER_FIRST_FRAME=1 close once the game screen (or the first frame) is drawn
    //   TESSARY_SYNTHETIC_TYPING=N       type N keys a second (five letters, five Backspaces, again)
    bool reportFrames = false;
    bool reportEachFrame = false;
    bool exitAfterFirstFrame = false;
    double syntheticKeysPerSecond = 0;
    void ReadEnvironment();
};

// The game in a window: opens it, hands input to the game, and runs the
// frame loop until the window closes. The platform makes it
// (Platform::MakeWindow).
//
//   if (!window->Open(error)) ...        // no display: say why
//   build the stages for window->GetScreenSize()
//   return window->Run();
class AppWindow {
public:
    virtual ~AppWindow() = default;

    // Opens the window; false with the reason in error.
    virtual bool Open(std::string& error) = 0;
    // The game area's size in pixels (the window's drawable size, less the
    // bars of a window wider than the layout's shape).
    virtual Vec2 GetScreenSize() const = 0;
    // Runs until the window closes or the application quits; answers the
    // process exit status.
    virtual int Run() = 0;
};

}  // namespace Engine
