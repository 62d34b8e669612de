#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace Brickfold::Scripts {

// One command of a scenario script, as parsed.
struct ScenarioCommand {
    enum class Kind {
        Wait,           // wait SECONDS
        Frames,         // frames N
        Tap,            // tap PATH
        Drag,           // drag PATH DX DY [SECONDS]: down at the centre, moves over the time, up
        Key,            // key NAME
        Type,           // type WORD
        Now,            // now TIME
        Pause,          // pause
        Resume,         // resume
        Quit,           // quit
        Gm,             // gm COMMAND [ARG]
        ExpectVisible,  // expect PATH visible
        ExpectHidden,   // expect PATH hidden
        ExpectText,     // expect PATH text "..."
        ExpectColor,    // expect PATH color R,G,B[,A]
        ExpectSprite,   // expect PATH sprite NAME
        ExpectPixel,    // expect PATH pixel R,G,B[,A]: the colour drawn inside the element, beside its centre
        ExpectSeamless, // expect PATH seamless [WxH]: no seam line crosses the element's picture
        ExpectContrast, // expect PATH contrast: every text below the element readable against what is behind it
        ContrastException,  // contrast-exception NAME RATIO: a known low ratio of the texts whose path ends in NAME
        ExpectLog,      // expect-log "..."
        ExpectLogPath,  // expect-log-path "...": as expect-log, each / standing for the system's folder separator
        ExpectAnalytics,     // expect-analytics SERVICE EVENT [NAME=VALUE ...]: the next analytics line
        ExpectAnalyticsEnd,  // expect-analytics end: no analytics line after those checked
        SkipAnalytics,       // expect-analytics skip N: passes over the next N analytics lines
        ExpectRecord,        // expect-record FIELD "..." | set | noted: the saved player record's field
        NoteRecord,          // note-record FIELD: keeps the field's value in the data folder for a later run
        Dump,           // dump [PATH]
        Screenshot,     // screenshot FILE.png [WxH]
    };

    Kind kind = Kind::Wait;
    int line = 0;         // 1-based line of the script
    std::string path;     // tap, drag, expect, dump; the record's field; a contrast exception's NAME
    std::string text;     // type's word, text, sprite, log fragment, gm command, record value
    double seconds = 0;   // wait; now (Unix seconds); drag (how long the moves take); a contrast exception's ratio
    int64_t count = 0;    // frames; gm argument
    Engine::Key key = Engine::Key::Count;
    Engine::Vec2 offset;  // drag: how far, in layout units (x to the right, y upwards)
    Engine::Color color;
    bool hasAlpha = false;
    // expect-record: what the field must be.
    enum class RecordCheck { Equals, Set, Noted };
    RecordCheck recordCheck = RecordCheck::Equals;
    // screenshot, seamless: the picture's size in pixels; 0 x 0 when the
    // script gives none (a screenshot is then 1080 x 1920, a seamless check
    // is drawn at the size of the last screenshot).
    int width = 0;
    int height = 0;
    // expect-analytics: the service (in path), the event (in text) and its
    // parameters, in order; a value "*" stands for any value.
    std::vector<std::pair<std::string, std::string>> parameters;
};

// A scenario script: one command a line; blank lines and everything from
// an unquoted "#" on are ignored. Texts are in double quotes, with \" and
// \\ for a quote and a backslash.
class ScenarioScript {
public:
    struct ParseError {
        int line = 0;
        std::string message;
    };

    // Parses a whole script; the first malformed line gives the error.
    static std::optional<ScenarioScript> Parse(std::string_view text, ParseError& error);

    // A moment in time: local ISO 8601 "2024-03-15T10:00:00" (seconds may
    // be left out; the zone is the process's, TZ) or "@1710496800" (Unix
    // seconds), from EARLIEST_TIME to LATEST_TIME. Nothing for anything
    // else, so the clock never stands where time arithmetic would overflow.
    static std::optional<double> ParseTime(std::string_view text);

    // 0001-01-01T00:00:00 and 9999-12-31T23:59:59 UTC.
    static constexpr int64_t EARLIEST_TIME = -62135596800;
    static constexpr int64_t LATEST_TIME = 253402300799;
    // The longest single wait: one day of game time, in seconds and in frames.
    static constexpr double MAX_WAIT_SECONDS = 86400;
    static constexpr int64_t MAX_FRAMES = 86400 * 60;
    // A drag's reach on either axis (a few screens) and its longest time.
    static constexpr double MAX_DRAG_DISTANCE = 10000;
    static constexpr double MAX_DRAG_SECONDS = 60;
    // How long a drag takes when the script gives no time.
    static constexpr double DEFAULT_DRAG_SECONDS = 0.25;

    const std::vector<ScenarioCommand>& GetCommands() const { return mCommands; }

private:
    std::vector<ScenarioCommand> mCommands;
};

}  // namespace Brickfold::Scripts
