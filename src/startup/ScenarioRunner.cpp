/*
 * Plays a parsed script against the running game and stops at the first failure. Run hands the
 * commands in order to Execute, which picks a handler by kind; most handlers look up an element by
 * path through Find, then send input or compare what is there. Input handlers step frames
 * themselves, so the game has reacted before the next command. A handler answers true to go on,
 * while Fail prints the script line, stores the exit code and answers false. Commands share the
 * captured log lines, the count of analytics lines consumed, the last picture size and the
 * contrast exceptions declared so far.
 */
#include "startup/ScenarioRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "core/CoreGameView.h"
#include "core/KeyboardKey.h"
#include "engine/AnalyticsLogFile.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "engine/ScreenViewport.h"
#include "engine/Screenshot.h"
#include "engine/SeamDetector.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Text.h"
#include "player/UserProxy.h"
#include "services/DesktopAnalytics.h"
#include "startup/AnalyticsLineMatch.h"
#include "startup/ContrastCheck.h"
#include "startup/GMCommand.h"
#include "startup/GameEntry.h"
#include "startup/ScenarioDump.h"
#include "startup/StartupFailure.h"
#include "ui/UIManager.h"

namespace Brickfold::Scripts {
namespace {

using Kind = ScenarioCommand::Kind;

constexpr const char* kWindowNamespace = "Orvane.UI.";
constexpr float kColorTolerance = 0.01f;
// Drawn colours are 8-bit and blended at edges: a pixel check allows a little more.
constexpr float kPixelTolerance = 0.02f;

// The result holds at least one name, so callers may read names[0] unchecked: "A/B" gives "A" and
// "B", "A/" gives "A" and an empty name, and an empty path gives one empty name.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        // A failed find gives npos, which min turns into the path's end. The next start then lies
        // beyond the size and ends the loop.
        const size_t slash = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

// A child of that name, else the nearest descendant of that name.
Engine::GameObject* FindBelow(const Engine::GameObject& parent, const std::string& name) {
    // The queue makes the search go level by level. If Panel holds Box/Label and Bar holds Label
    // directly, looking for "Label" finds Bar's, even when Panel comes first. The parent itself is
    // not a candidate.
    std::deque<const Engine::GameObject*> queue{&parent};
    while (!queue.empty()) {
        const Engine::GameObject* object = queue.front();
        queue.pop_front();
        for (size_t i = 0; i < object->GetChildCount(); ++i) {
            Engine::GameObject* child = object->GetChild(i);
            if (child->GetName() == name) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

// "CoreGameView" becomes "Orvane.UI.CoreGameView"; a name that already has a dot is taken as
// complete.
std::string WindowKey(const std::string& className) {
    return className.find('.') != std::string::npos ? className : kWindowNamespace + className;
}

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The precision counts significant digits, so 0.50196 prints as 0.502 and 1 as plain 1. Messages
// can therefore show two colours as equal although their unrounded values differ.
std::string FormatColor(const Engine::Color& color, bool withAlpha) {
    std::ostringstream out;
    out.precision(3);
    out << color.r << "," << color.g << "," << color.b;
    if (withAlpha) out << "," << color.a;
    return out.str();
}

// The small extra term keeps float rounding from rejecting a difference of exactly the tolerance,
// such as 0.50 against 0.51.
bool Near(float a, float b) { return std::fabs(a - b) <= kColorTolerance + 1e-6f; }

// The image goes first, so an object with both components is judged by its image. The answer is
// null when it has neither.
const Engine::Graphic* OwnGraphic(const Engine::GameObject& object) {
    if (const auto* image = object.GetComponent<Engine::Image>()) return image;
    return object.GetComponent<Engine::Text>();
}

// What a player would see: an active object that is not fully transparent
// (its own image or text, when it has one, has some alpha).
bool IsVisible(const Engine::GameObject& object) {
    // This covers inactive ancestors too, whereas transparency below is read from the object's own
    // graphic alone: a faded parent does not count.
    if (!object.IsActiveInHierarchy()) return false;
    const Engine::Graphic* graphic = OwnGraphic(object);
    return graphic == nullptr || graphic->color.a > 0.001f;
}

// Only the key's side is raised to upper case, so the letter passed in must already be a capital.
// Labels longer than one character never match. The cast is needed because toupper is undefined
// for negative char values.
bool SameLetter(const std::string& a, char letter) {
    return a.size() == 1 && std::toupper(static_cast<unsigned char>(a[0])) == letter;
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::string scriptName, std::ostream& out, std::ostream& err, bool echoLog)
    : mScriptName(std::move(scriptName)), mOut(out), mErr(err), mEchoLog(echoLog) {
    // Lines are kept whether or not they are shown, for expect-log; the
    // debug lines are shown only with --log, warnings and errors always.
    Orvane::OrvaneLog::SetSink([this](Orvane::LogLevel level, const std::string& line) {
        // Stored before the filter below, so expect-log can find a debug line that was never
        // shown.
        mLogLines.push_back(line);
        if (!mEchoLog && level == Orvane::LogLevel::Info) return;
        mErr << Orvane::OrvaneLog::LevelTag(level) << line << "\n";
        // The early return above applies here as well: without the echo option, debug lines reach
        // neither the error stream nor the file.
        Orvane::OrvaneLog::WriteToFile(level, line);
    });
    // Switched on after the sink is in place, so no line slips past the capture.
    Orvane::OrvaneLog::SetEnabled(true);
}

ScenarioRunner::~ScenarioRunner() {
    Orvane::OrvaneLog::SetEnabled(false);
    // The sink holds a pointer to this runner and must not outlive it.
    Orvane::OrvaneLog::SetSink({});
}

void ScenarioRunner::StepFrames(int64_t count) {
    // Each frame advances by the same fixed step and not by measured time, so a script plays the
    // same number of frames on a slow machine as on a fast one.
    for (int64_t i = 0; i < count; ++i) Engine::Frame::Step(Engine::Frame::kFixedStep);
}

bool ScenarioRunner::WaitForGameStart(double limitSeconds) {
    // The limit is game time turned into frames and rounded up; real time plays no part.
    const auto limit = static_cast<int64_t>(std::ceil(limitSeconds / Engine::Frame::kFixedStep));
    for (int64_t frame = 0; frame <= limit; ++frame) {
        // Tested before stepping, so a game that has already started costs no further frame. The
        // entry is looked up anew each time because it may not exist during the first frames.
        if (const GameEntry* entry = GameEntry::Instance(); entry != nullptr && entry->IsGameStarted()) return true;
        // The start-up has stopped for good: no need to wait it out.
        if (StartupFailure::HasFailed()) return false;
        StepFrames(1);
    }
    return false;
}

int ScenarioRunner::Run(const ScenarioScript& script) {
    for (const ScenarioCommand& command : script.GetCommands()) {
        // Both a failed command and a quit line end the script here, and the commands after it are
        // not run.
        if (!Execute(command) || mQuit) break;
        // The game itself quit (its exit dialog): the run ends there, as
        // the window would close.
        if (Engine::Application::Main().IsQuitting()) {
            mQuit = true;
            break;
        }
    }
    return mExitCode;
}

// There are three outcomes. A name that is no registered window gives known = false, and the
// caller may search the scene instead; a registered window that does not exist gives known = true
// with null; otherwise the window's object is returned.
Engine::GameObject* ScenarioRunner::FindWindow(const std::string& className, bool& known) {
    const std::string key = WindowKey(className);
    known = Engine::TemplateRegistry::IsRegistered(key);
    if (!known) return nullptr;
    auto* ui = Orvane::UI::UIManager::Instance();
    if (ui == nullptr) return nullptr;
    Orvane::UI::UIWindowBase* window = ui->GetUI(key);
    // Hidden windows are searched too, so a script can still address a closed window that was
    // kept, for instance to expect it hidden.
    if (window == nullptr) window = ui->GetHideUI(key);
    return window != nullptr ? window->GetGameObject() : nullptr;
}

ScenarioRunner::Lookup ScenarioRunner::Find(const std::string& path) {
    const std::vector<std::string> names = SplitPath(path);
    Lookup lookup;
    bool known = false;
    Engine::GameObject* current = FindWindow(names[0], known);
    // A registered window that was never made ends the search here. Falling through to the scene
    // could match an unrelated object of the same name, and the separate mark lets expect-hidden
    // pass.
    if (known && current == nullptr) {
        lookup.windowNotMade = true;
        return lookup;
    }
    // Only the first name may be a scene object; the names after it are looked up below what has
    // been found so far.
    if (!known) current = Engine::Scene::Current().Find(names[0]);
    for (size_t i = 1; i < names.size() && current != nullptr; ++i) {
        Engine::GameObject* exact = current->Find(names[i]);
        // The direct lookup wins and the search by levels is the fallback, so a script may leave
        // out the containers in between. The loop stops as soon as one name is not found.
        current = exact != nullptr ? exact : FindBelow(*current, names[i]);
    }
    lookup.object = current;
    return lookup;
}

Engine::GameObject* ScenarioRunner::Resolve(const std::string& path) { return Find(path).object; }

// Answers false in every case, so a handler can end with "return Fail(...)" and Run stops. The
// message starts with the script's name and line, as in "play.txt:12: ...".
bool ScenarioRunner::Fail(const ScenarioCommand& command, int code, const std::string& message) {
    mErr << mScriptName << ":" << command.line << ": " << message << "\n";
    mExitCode = code;
    return false;
}

// A path that leads nowhere counts as a mistake in the script and not as a failed expectation, so
// the two can be told apart by exit code.
bool ScenarioRunner::Missing(const ScenarioCommand& command, const Lookup& lookup) {
    if (lookup.windowNotMade)
        return Fail(command, BAD_SCRIPT, "missing element " + command.path + ": its window was never opened");
    return Fail(command, BAD_SCRIPT, "missing element " + command.path);
}

bool ScenarioRunner::Execute(const ScenarioCommand& command) {
    switch (command.kind) {
        case Kind::Wait:
            // Rounded up to whole frames. The small subtraction absorbs division error: a quotient
            // of 30.0000001 gives 30 frames and not 31, while 30.4 still gives 31.
            StepFrames(static_cast<int64_t>(std::ceil(command.seconds / Engine::Frame::kFixedStep - 1e-6)));
            return true;
        case Kind::Frames: StepFrames(command.count); return true;
        case Kind::Tap: return RunTap(command);
        case Kind::Drag: return RunDrag(command);
        case Kind::Key:
            Engine::Input::Main().PressKey(command.key);
            // One frame lets the game handle the key before the next command looks at the result.
            StepFrames(1);
            return true;
        case Kind::Type: return RunType(command);
        // Sets the clock without stepping a frame; the game meets the new time when a later
        // command steps.
        case Kind::Now: Engine::Clock::SetNow(command.seconds); return true;
        case Kind::Pause: Engine::Application::Main().Pause(); return true;
        case Kind::Resume: Engine::Application::Main().Resume(); return true;
        case Kind::Quit:
            Engine::Application::Main().Quit();
            // Ends the script after this line, with no further frame stepped.
            mQuit = true;
            return true;
        case Kind::Gm: return RunGm(command);
        case Kind::ExpectLog:
        case Kind::ExpectLogPath: return RunExpectLog(command);
        case Kind::ExpectAnalytics:
        case Kind::ExpectAnalyticsEnd:
        case Kind::SkipAnalytics: return RunExpectAnalytics(command);
        case Kind::ExpectRecord: return RunExpectRecord(command);
        case Kind::NoteRecord: return RunNoteRecord(command);
        case Kind::Dump: return RunDump(command);
        case Kind::Screenshot: return RunScreenshot(command);
        case Kind::ExpectPixel: return RunExpectPixel(command);
        case Kind::ExpectSeamless: return RunExpectSeamless(command);
        case Kind::ExpectContrast: return RunExpectContrast(command);
        case Kind::ContrastException:
            // An exception counts from here on, so it has to stand before the expect-contrast line
            // it is meant for.
            mContrastExceptions.push_back({command.path, command.seconds});
            return true;
        case Kind::ExpectVisible:
        case Kind::ExpectHidden:
        case Kind::ExpectText:
        case Kind::ExpectColor:
        case Kind::ExpectSprite: return RunExpect(command);
    }
    return true;
}

bool ScenarioRunner::RunTap(const ScenarioCommand& command) {
    const Lookup lookup = Find(command.path);
    if (lookup.object == nullptr) return Missing(command, lookup);
    // As a finger: whatever lies on top at the element's centre takes it.
    Engine::Input::Main().TapCenterOf(*lookup.object);
    StepFrames(1);
    return true;
}

// Down at the element's centre (whatever lies on top there takes it), one
// even step a frame over the drag's time (at least one), then up.
bool ScenarioRunner::RunDrag(const ScenarioCommand& command) {
    const Lookup lookup = Find(command.path);
    if (lookup.object == nullptr) return Missing(command, lookup);
    // An inactive element gets no pointer events and no frames, and the script goes on.
    if (!lookup.object->IsActiveInHierarchy()) return true;
    Engine::Input& input = Engine::Input::Main();
    const Engine::Vec2 start = Engine::Input::WorldCenterOf(*lookup.object);
    // The script gives the offset in canvas units, while the pointer works in world coordinates.
    const Engine::Vec2 end = start + Engine::Input::CanvasToWorldVector(command.offset);
    // Rounded the same way as a wait; a drag of zero seconds still makes one move.
    const auto steps =
        std::max<int64_t>(1, static_cast<int64_t>(std::ceil(command.seconds / Engine::Frame::kFixedStep - 1e-6)));
    input.PointerDown(start);
    // The press gets a frame of its own, so the game sees it before the pointer moves. With the
    // release, a drag takes two frames more than its steps.
    StepFrames(1);
    for (int64_t step = 1; step <= steps; ++step) {
        // Counting from 1 makes the last move land on the end point: four steps go to 0.25, 0.5,
        // 0.75 and 1 of the way. The release then happens where the pointer already is.
        input.PointerMove(Engine::Lerp(start, end, static_cast<float>(step) / static_cast<float>(steps)));
        StepFrames(1);
    }
    input.PointerUp(end);
    StepFrames(1);
    return true;
}

bool ScenarioRunner::RunType(const ScenarioCommand& command) {
    bool known = false;
    // Whether the name is registered does not matter here: without a game screen there is no
    // keyboard to type on.
    Engine::GameObject* screen = FindWindow(Orvane::UI::CoreGameView::UI_CLASS_NAME, known);
    if (screen == nullptr) return Fail(command, BAD_SCRIPT, "missing element CoreGameView: the game screen is not open");
    std::vector<Orvane::UI::KeyboardKey*> keys;
    // The keys are gathered once for the whole text, so the keyboard has to stay in existence
    // until the last letter is typed.
    screen->GetComponentsInChildren(keys, true);
    for (char letter : command.text) {
        Orvane::UI::KeyboardKey* key = nullptr;
        for (Orvane::UI::KeyboardKey* candidate : keys) {
            const std::string& character = candidate->GetKeyCharacter();
            // A key without a character of its own is matched by its object's name.
            if (SameLetter(character.empty() ? candidate->GetGameObject()->GetName() : character, letter)) {
                key = candidate;
                break;
            }
        }
        if (key == nullptr)
            return Fail(command, BAD_SCRIPT, std::string("missing element: no on-screen key ") + letter);
        // Letters go through the pointer like any tap, so something lying over the key takes the
        // tap instead. Each letter gets its own frame. If a later letter has no key, those before
        // it have already been typed.
        Engine::Input::Main().TapCenterOf(*key->GetGameObject());
        StepFrames(1);
    }
    return true;
}

bool ScenarioRunner::RunGm(const ScenarioCommand& command) {
    // The count is handed over as the command's number argument; it does not repeat the command.
    if (!Orvane::GMCommand::Run(command.text, static_cast<int>(command.count)))
        return Fail(command, BAD_SCRIPT, "unknown debug command " + command.text);
    return true;
}

bool ScenarioRunner::RunExpectLog(const ScenarioCommand& command) {
    // The game writes paths the system's way (a backslash between folders
    // on Windows); a script writes them with "/" on every system.
    std::string wanted = command.text;
    if (command.kind == Kind::ExpectLogPath)
        std::replace(wanted.begin(), wanted.end(), '/', static_cast<char>(std::filesystem::path::preferred_separator));
    // Searches every line captured since the runner was made, start-up included, and consumes
    // none. The same line can satisfy several expectations, and the order of lines is not checked.
    for (const std::string& line : mLogLines)
        if (line.find(wanted) != std::string::npos) return true;
    return Fail(command, EXPECTATION_FAILED,
                "expected a debug line containing " + Quote(wanted) + ", found none among " +
                    std::to_string(mLogLines.size()) + " lines");
}

bool ScenarioRunner::RunExpectAnalytics(const ScenarioCommand& command) {
    // Read again for each command, so lines written since the last check are seen. The member
    // count marks how many lines from the top have been dealt with.
    const std::vector<nlohmann::ordered_json> lines =
        Engine::AnalyticsLogFile::Read(Services::DesktopAnalytics::DefaultPath());
    const std::string place = "analytics line " + std::to_string(mAnalyticsLinesChecked + 1);
    if (command.kind == Kind::SkipAnalytics) {
        // With three lines checked, skipping two needs at least five in the file and moves the
        // mark to five. If there are too few, the mark stays.
        const size_t wanted = mAnalyticsLinesChecked + static_cast<size_t>(command.count);
        if (lines.size() < wanted)
            return Fail(command, EXPECTATION_FAILED,
                        "expected " + std::to_string(command.count) + " analytics lines to skip from " + place +
                            ", found " + std::to_string(lines.size() - mAnalyticsLinesChecked));
        mAnalyticsLinesChecked = wanted;
        return true;
    }
    if (command.kind == Kind::ExpectAnalyticsEnd) {
        // Passes only when every line has been matched or skipped; the mark is not moved.
        if (lines.size() <= mAnalyticsLinesChecked) return true;
        return Fail(command, EXPECTATION_FAILED,
                    "expected no more analytics lines, found " + place + ": " +
                        AnalyticsLineMatch::Describe(lines[mAnalyticsLinesChecked]));
    }
    const std::string expected = AnalyticsLineMatch::Describe(command.path, command.text, command.parameters);
    if (lines.size() <= mAnalyticsLinesChecked)
        return Fail(command, EXPECTATION_FAILED, "expected " + place + ": " + expected + ", found no such line");
    // The mark moves before the comparison. Expectations thus match strictly in order, line by
    // line, and an unexpected line in between fails instead of being passed over.
    const nlohmann::ordered_json& line = lines[mAnalyticsLinesChecked++];
    const std::string mismatch = AnalyticsLineMatch::Mismatch(line, command.path, command.text, command.parameters);
    if (mismatch.empty()) return true;
    return Fail(command, EXPECTATION_FAILED,
                "expected " + place + ": " + expected + ", found " + AnalyticsLineMatch::Describe(line) + " (" +
                    mismatch + ")");
}

namespace {

// The field of the player record as saved, as text (a string without its
// quotes); none when the record or the field is not saved.
std::optional<std::string> SavedRecordField(const std::string& field) {
    // Reads the saved record and not the live proxy, so a change shows up only after the game has
    // saved it.
    const std::optional<nlohmann::json> record =
        Engine::SaveStore::Get(Engine::SaveStore::DEFAULT_FILE, Proxies::UserProxy::USER_DATA_SAVE_KEY);
    if (!record || !record->is_object() || !record->contains(field)) return std::nullopt;
    const nlohmann::json& value = (*record)[field];
    // Strings come back bare and other values as JSON text, so the number 5 and the string "5"
    // compare equal.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Where note-record keeps values for the runs after it: a save file of the
// data folder that the game itself never reads.
constexpr std::string_view NOTES_FILE = "/ScenarioNotes";

}  // namespace

bool ScenarioRunner::RunExpectRecord(const ScenarioCommand& command) {
    using Check = ScenarioCommand::RecordCheck;
    const std::optional<std::string> value = SavedRecordField(command.path);
    const std::string found = value ? Quote(*value) : std::string("no such saved field");
    switch (command.recordCheck) {
        case Check::Equals:
            // An absent field is an empty optional, which equals no string, not even an empty one.
            if (value == command.text) return true;
            return Fail(command, EXPECTATION_FAILED,
                        "expected the saved " + command.path + " " + Quote(command.text) + ", found " + found);
        case Check::Set:
            // A missing field, an empty string and a zero all count as not set.
            if (value && !value->empty() && *value != "0") return true;
            return Fail(command, EXPECTATION_FAILED, "expected the saved " + command.path + " set, found " + found);
        case Check::Noted: {
            const std::optional<nlohmann::json> noted = Engine::SaveStore::Get(NOTES_FILE, command.path);
            // Notes are written as strings by note-record. A missing note fails with its own
            // message, so a forgotten earlier run is not mistaken for a wrong value.
            if (!noted || !noted->is_string())
                return Fail(command, EXPECTATION_FAILED, "no earlier run noted " + command.path);
            if (value == noted->get<std::string>()) return true;
            return Fail(command, EXPECTATION_FAILED,
                        "expected the saved " + command.path + " " + Quote(noted->get<std::string>()) +
                            " as an earlier run noted it, found " + found);
        }
    }
    return true;
}

bool ScenarioRunner::RunNoteRecord(const ScenarioCommand& command) {
    const std::optional<std::string> value = SavedRecordField(command.path);
    if (!value) return Fail(command, EXPECTATION_FAILED, "the player record has no saved " + command.path);
    // Stored in the same text form that the later comparison uses, so numbers need no special
    // handling.
    Engine::SaveStore::Set(NOTES_FILE, command.path, *value);
    return true;
}

bool ScenarioRunner::RunDump(const ScenarioCommand& command) {
    if (command.path.empty()) {
        // The JSON is written without indentation, one line per dump, and endl flushes it so that
        // a reading program gets it at once.
        mOut << ScenarioDump::OfScene().dump() << std::endl;
        return true;
    }
    const Lookup lookup = Find(command.path);
    if (lookup.object == nullptr) return Missing(command, lookup);
    mOut << ScenarioDump::Of(*lookup.object).dump() << std::endl;
    return true;
}

bool ScenarioRunner::RunScreenshot(const ScenarioCommand& command) {
    // The size is remembered for a later expect-seamless that names none. A screenshot without a
    // size goes back to the reference size and does not keep the one before.
    if (command.width > 0) {
        mPictureWidth = command.width;
        mPictureHeight = command.height;
    } else {
        mPictureWidth = Engine::Screenshot::REFERENCE_WIDTH;
        mPictureHeight = Engine::Screenshot::REFERENCE_HEIGHT;
    }
    std::string error;
    if (Engine::Screenshot::Capture(command.text, mPictureWidth, mPictureHeight, &error)) return true;
    return Fail(command, BAD_SCRIPT, "cannot write the screenshot " + command.text + ": " + error);
}

// Draws the screen at the size asked for (else that of the last
// screenshot) and looks for a seam line across the element, clear of its
// rounded corners (from its sliced image's borders as drawn).
bool ScenarioRunner::RunExpectSeamless(const ScenarioCommand& command) {
    const Lookup lookup = Find(command.path);
    if (lookup.object == nullptr) return Missing(command, lookup);
    // Width decides for both: a command either brings its own pair or uses the remembered one,
    // never a mixture.
    const int width = command.width > 0 ? command.width : mPictureWidth;
    const int height = command.width > 0 ? command.height : mPictureHeight;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const Engine::Canvas* canvas = lookup.object->GetComponentInParent<Engine::Canvas>();
    std::string error;
    const auto picture = Engine::Screenshot::CapturePixels(width, height, &error);
    // Both causes share one exit code; the missing canvas is named first, since the capture then
    // may have no error text.
    if (canvas == nullptr || picture == nullptr)
        return Fail(command, BAD_SCRIPT,
                    "cannot draw the screen: " + (canvas == nullptr ? std::string("the element is on no canvas") : error));

    const Engine::PixelRect viewport = Engine::ScreenViewport::Fit(
        {static_cast<float>(width), static_cast<float>(height)}, canvas->referenceResolution);
    // The element's box is taken from its local space to the world and on to picture pixels
    // through the fitted viewport, as the picture's size need not match the canvas's reference
    // resolution.
    const Engine::RectTransform& rect = lookup.object->Rect();
    const Engine::Affine2D toPicture =
        Engine::ScreenViewport::WorldToOutput(*canvas, viewport) * rect.GetLocalToWorld();
    const Engine::Rect local = rect.GetLocalRect();
    const Engine::Vec2 a = toPicture.Apply({local.x, local.y});
    const Engine::Vec2 b = toPicture.Apply({local.XMax(), local.YMax()});
    Engine::SeamDetector::Area area;
    // Min and max are needed because the mapping may flip an axis. Rounding goes inwards, so only
    // pixels wholly inside are examined: 10.2 to 50.7 becomes 11 to 50.
    area.left = static_cast<int>(std::ceil(std::min(a.x, b.x)));
    area.right = static_cast<int>(std::floor(std::max(a.x, b.x)));
    area.top = static_cast<int>(std::ceil(std::min(a.y, b.y)));
    area.bottom = static_cast<int>(std::floor(std::max(a.y, b.y)));
    const Engine::Image* image = lookup.object->GetComponent<Engine::Image>();
    if (image != nullptr && image->sprite != nullptr) {
        const Engine::Sprite& sprite = *image->sprite;
        // When the borders together are wider than the element they are scaled down to fit: 60 and
        // 60 on a width of 90 give 0.75. The lower bound on the divisor avoids dividing by zero
        // for a sprite without borders, which ends at 1.
        const float shrinkX = std::min(1.0f, local.width / std::max(sprite.borderLeft + sprite.borderRight, 1e-3f));
        const float shrinkY = std::min(1.0f, local.height / std::max(sprite.borderBottom + sprite.borderTop, 1e-3f));
        // The hypotenuse gives the length of a mapped unit along each axis, positive even when the
        // axis is flipped.
        const float scaleX = std::hypot(toPicture.a, toPicture.b), scaleY = std::hypot(toPicture.c, toPicture.d);
        // A border holds a corner's curve and the straight start of the
        // edges beyond it, and the seam between two cells lies at its inner
        // end: only its outer half is left out as the corner.
        const float borderX = std::max(sprite.borderLeft, sprite.borderRight) * shrinkX * scaleX;
        const float borderY = std::max(sprite.borderBottom, sprite.borderTop) * shrinkY * scaleY;
        // Following the example above at scale 1, a border of 60 is drawn 45 wide, and half of it,
        // rounded up, leaves out 23 pixels.
        area.cornerX = static_cast<int>(std::ceil(borderX / 2));
        area.cornerY = static_cast<int>(std::ceil(borderY / 2));
    }
    const std::optional<Engine::SeamDetector::Seam> seam = Engine::SeamDetector::Find(*picture, area);
    if (!seam) return true;
    return Fail(command, EXPECTATION_FAILED,
                "expected " + command.path + " seamless at " + size + ", found " + seam->Describe() +
                    " in its box " + std::to_string(area.left) + "," + std::to_string(area.top) + " to " +
                    std::to_string(area.right) + "," + std::to_string(area.bottom));
}

// Every text below the element, measured against what is drawn behind it
// (ContrastCheck); every reading goes to the debug log. Fails naming each
// text below its needed ratio that no known exception covers.
bool ScenarioRunner::RunExpectContrast(const ScenarioCommand& command) {
    const Lookup lookup = Find(command.path);
    if (lookup.object == nullptr) return Missing(command, lookup);
    std::string error;
    const std::vector<ContrastCheck::Reading> readings = ContrastCheck::Measure(*lookup.object, command.path, &error);
    // Tested before the readings, so a picture that could not be drawn is not reported as an
    // element without texts.
    if (!error.empty()) return Fail(command, BAD_SCRIPT, "cannot draw the screen: " + error);
    // Matches whole names from the path's end: "Top/Label" fits "Game/Top/Label" but not
    // "Game/BigTop/Label", because the character before the match must be a slash.
    auto ends = [](const std::string& path, const std::string& name) {
        return path == name || (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                                path[path.size() - name.size() - 1] == '/');
    };
    auto excused = [&](const ContrastCheck::Reading& reading) {
        return std::any_of(mContrastExceptions.begin(), mContrastExceptions.end(), [&](const ContrastException& known) {
            // The exception is tied to its ratio as well as its name. One noted at 3.2 covers a
            // reading of 3.25 but not 2.9, so a text that gets worse fails again.
            return ends(reading.path, known.name) && std::fabs(reading.ratio - known.ratio) <= 0.1;
        });
    };
    std::string failures;
    for (const ContrastCheck::Reading& reading : readings) {
        std::ostringstream line;
        line.precision(3);
        line << reading.path << " " << Quote(reading.text) << " " << reading.ratio << ":1 (needs " << reading.needed
             << ":1), " << FormatColor(reading.color, false) << " on " << FormatColor(reading.behind, false);
        Orvane::OrvaneLog::Log("contrast ", line.str());
        // Failures are collected and not returned at once, so one run names all texts that need
        // attention.
        if (reading.ratio < reading.needed && !excused(reading)) failures += "\n  " + line.str();
    }
    // Without this, an element whose texts are all missing would pass with nothing measured.
    if (readings.empty()) return Fail(command, EXPECTATION_FAILED, "expected texts below " + command.path + ", found none drawn");
    if (failures.empty()) return true;
    return Fail(command, EXPECTATION_FAILED, "expected " + command.path + " contrast, found too little:" + failures);
}

// The colour drawn inside an element, read from a picture of the whole
// screen at the reference size: what a player would see there. The point
// is on the element's middle line, a sixth of its width in from the left,
// which keeps it clear of a centred letter.
bool ScenarioRunner::RunExpectPixel(const ScenarioCommand& command) {
    const Lookup lookup = Find(command.path);
    if (lookup.object == nullptr) return Missing(command, lookup);
    const Engine::GameObject* root = Engine::Scene::Current().Find("UIRoot");
    const Engine::Canvas* canvas = root != nullptr ? root->GetComponent<Engine::Canvas>() : nullptr;
    std::string error;
    const int width = Engine::Screenshot::REFERENCE_WIDTH;
    const int height = Engine::Screenshot::REFERENCE_HEIGHT;
    const auto picture = Engine::Screenshot::CapturePixels(width, height, &error);
    if (canvas == nullptr || picture == nullptr)
        return Fail(command, BAD_SCRIPT, "cannot draw the screen: " + (canvas == nullptr ? std::string("no UIRoot canvas") : error));

    const Engine::RectTransform& rect = lookup.object->Rect();
    const Engine::Rect local = rect.GetLocalRect();
    const Engine::Vec2 world = rect.GetLocalToWorld().Apply({local.x + local.width / 6, local.Center().y});
    const Engine::Vec2 onScreen = canvas->WorldToScreen(world);
    const Engine::Vec2 screen = canvas->GetScreenSize();
    // Scales from the canvas's screen size to the picture's: a point at 300 on a screen 600 wide
    // lands at half the picture's width.
    const int x = static_cast<int>(onScreen.x * width / screen.x);
    const int y = static_cast<int>(onScreen.y * height / screen.y);
    const std::string wanted = "expected " + command.path + " pixel " + FormatColor(command.color, command.hasAlpha);
    // The bounds are checked before the pixel is read, so an element outside the picture gives a
    // message and not a read out of range.
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height)
        return Fail(command, EXPECTATION_FAILED, wanted + ", found the element off the screen");
    const uint32_t rgba = picture->PixelAt(x, y);
    // Red is in the highest byte and alpha in the lowest: 0xFF8000FF reads as 1, 0.502, 0 and 1.
    const Engine::Color found{(rgba >> 24 & 0xFF) / 255.0f, (rgba >> 16 & 0xFF) / 255.0f, (rgba >> 8 & 0xFF) / 255.0f,
                              (rgba & 0xFF) / 255.0f};
    auto near = [](float a, float b) { return std::fabs(a - b) <= kPixelTolerance; };
    const bool same = near(found.r, command.color.r) && near(found.g, command.color.g) &&
                      near(found.b, command.color.b) && (!command.hasAlpha || near(found.a, command.color.a));
    if (same) return true;
    return Fail(command, EXPECTATION_FAILED, wanted + ", found " + FormatColor(found, command.hasAlpha));
}

bool ScenarioRunner::RunExpect(const ScenarioCommand& command) {
    const Lookup lookup = Find(command.path);
    const Engine::GameObject* object = lookup.object;
    // Handled ahead of the other kinds because it alone accepts a window that was never made. A
    // wrong path inside an existing window still fails, so a misspelt name cannot pass as hidden.
    if (command.kind == Kind::ExpectHidden) {
        // A window that was never opened shows nothing.
        if (lookup.windowNotMade) return true;
        if (object == nullptr) return Missing(command, lookup);
        if (!IsVisible(*object)) return true;
        return Fail(command, EXPECTATION_FAILED, "expected " + command.path + " hidden, found visible");
    }
    if (object == nullptr) return Missing(command, lookup);
    const std::string expected = "expected " + command.path + " ";

    switch (command.kind) {
        case Kind::ExpectVisible:
            if (IsVisible(*object)) return true;
            // Tells apart the two ways of being invisible: an active object whose own graphic has
            // no alpha, and one switched off by itself or by an ancestor.
            return Fail(command, EXPECTATION_FAILED,
                        expected + "visible, found " + (object->IsActiveInHierarchy() ? "transparent" : "hidden"));
        case Kind::ExpectText: {
            const Engine::Text* text = object->GetComponent<Engine::Text>();
            // The element's own text takes precedence; otherwise a text below it is used, so a
            // script can name a button and not its label.
            if (text == nullptr) text = object->GetComponentInChildren<Engine::Text>(true);
            if (text == nullptr) return Fail(command, EXPECTATION_FAILED, expected + "text " + Quote(command.text) + ", found no text");
            if (text->text == command.text) return true;
            return Fail(command, EXPECTATION_FAILED, expected + "text " + Quote(command.text) + ", found " + Quote(text->text));
        }
        case Kind::ExpectColor: {
            const Engine::Graphic* graphic = OwnGraphic(*object);
            const std::string wanted = expected + "color " + FormatColor(command.color, command.hasAlpha);
            if (graphic == nullptr) return Fail(command, EXPECTATION_FAILED, wanted + ", found no image or text");
            const Engine::Color& found = graphic->color;
            const bool same = Near(found.r, command.color.r) && Near(found.g, command.color.g) &&
                              Near(found.b, command.color.b) && (!command.hasAlpha || Near(found.a, command.color.a));
            if (same) return true;
            // The found alpha is printed even when the script did not ask for one.
            return Fail(command, EXPECTATION_FAILED, wanted + ", found " + FormatColor(found, true));
        }
        case Kind::ExpectSprite: {
            const auto* image = object->GetComponent<Engine::Image>();
            const std::string wanted = expected + "sprite " + command.text;
            if (image == nullptr) return Fail(command, EXPECTATION_FAILED, wanted + ", found no image");
            const std::string found = image->sprite != nullptr ? image->sprite->name : std::string("no sprite");
            // The null test matters because of the placeholder above: a script expecting a sprite
            // called "no sprite" must not match an image without one.
            if (image->sprite != nullptr && found == command.text) return true;
            return Fail(command, EXPECTATION_FAILED, wanted + ", found " + found);
        }
        // Not reached from Execute, which sends only the kinds handled in this method.
        default: return true;
    }
}

}  // namespace Brickfold::Scripts
