#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "startup/ScenarioScript.h"

namespace Engine {
class GameObject;
}

namespace Brickfold::Scripts {

// Plays a scenario script against the running game, headless: fixed
// 1/60 s frames, taps through Engine::Input as a finger would make them
// (an inactive element or one under the touch shield takes nothing), keys
// as physical key presses, drags as a finger that goes down, moves a step
// every frame and lifts. Every tap and key press is followed by one frame,
// so is a drag's release. After "quit" the script ends there.
//
// PATH: a window's class name and then object names from its template,
// "CoreGameView/dailyBtn"; each name is looked up among the children of
// the object before it, and failing that anywhere below it (nearest
// first). A first name that is no window class is taken as a scene root
// ("UIRoot/TouchShield"). A window that was never opened counts as hidden
// for "expect ... hidden"; otherwise an element that cannot be found is a
// missing element. Visible means what a player would see: active in the
// hierarchy (a closed window is inactive) and, when the element has an
// image or a text of its own, not fully transparent. Colours are compared
// within 0.01, the alpha only when given.
//
// Debug lines are captured from the start for expect-log (the log is on
// while the runner lives); they are echoed to the error stream only when
// asked.
class ScenarioRunner {
public:
    enum ExitCode {
        SUCCESS = 0,
        EXPECTATION_FAILED = 1,
        BAD_SCRIPT = 2,      // a malformed line or a missing element
        START_FAILED = 3,    // the game did not come up
    };

    // A failed expectation or a missing element, reported as
    // "<script>:<line>: <message>".
    struct Failure {
        int line = 0;
        std::string message;
    };

    // out: dumps; err: failures and echoed debug lines.
    ScenarioRunner(std::string scriptName, std::ostream& out, std::ostream& err, bool echoLog);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Runs frames until the first game has started, at most limitSeconds
    // of game time.
    bool WaitForGameStart(double limitSeconds);
    // Runs every command in order; the exit code of the run.
    int Run(const ScenarioScript& script);
    // Runs one command; false when the run must stop (see GetExitCode).
    bool Execute(const ScenarioCommand& command);

    int GetExitCode() const { return mExitCode; }
    bool HasQuit() const { return mQuit; }
    const std::vector<std::string>& GetLogLines() const { return mLogLines; }

    // Where a PATH leads: the element, or null; windowNotMade when the
    // path names a window class whose window was never opened.
    struct Lookup {
        Engine::GameObject* object = nullptr;
        bool windowNotMade = false;
    };
    static Lookup Find(const std::string& path);
    // The element a PATH names, or null.
    static Engine::GameObject* Resolve(const std::string& path);
    // The window of a class name ("CoreGameView"), open or not; null when
    // none was made. known is false for a name that is no window class.
    static Engine::GameObject* FindWindow(const std::string& className, bool& known);

    static void StepFrames(int64_t count);

private:
    bool Fail(const ScenarioCommand& command, int code, const std::string& message);
    bool Missing(const ScenarioCommand& command, const Lookup& lookup);
    bool RunExpectLog(const ScenarioCommand& command);
    bool RunExpectAnalytics(const ScenarioCommand& command);
    bool RunExpectRecord(const ScenarioCommand& command);
    bool RunNoteRecord(const ScenarioCommand& command);
    bool RunExpect(const ScenarioCommand& command);
    bool RunTap(const ScenarioCommand& command);
    bool RunDrag(const ScenarioCommand& command);
    bool RunType(const ScenarioCommand& command);
    bool RunGm(const ScenarioCommand& command);
    bool RunDump(const ScenarioCommand& command);
    bool RunScreenshot(const ScenarioCommand& command);
    bool RunExpectPixel(const ScenarioCommand& command);
    bool RunExpectSeamless(const ScenarioCommand& command);
    bool RunExpectContrast(const ScenarioCommand& command);

    std::string mScriptName;
    std::ostream& mOut;
    std::ostream& mErr;
    bool mEchoLog;
    std::vector<std::string> mLogLines;
    int mExitCode = SUCCESS;
    // The size of the last screenshot, at which seamless checks draw.
    int mPictureWidth = 1080;
    int mPictureHeight = 1920;
    bool mQuit = false;
    // Lines of the analytics file that expect-analytics has checked.
    size_t mAnalyticsLinesChecked = 0;
    // Known low contrast ratios: texts whose path ends in the name may
    // measure the ratio (within a tenth) and still pass.
    struct ContrastException {
        std::string name;
        double ratio = 0;
    };
    std::vector<ContrastException> mContrastExceptions;
};

}  // namespace Brickfold::Scripts
