#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/EventParam.h"

namespace OrvaneGame {

// Reads the event calendar file: comment lines start with '#', the first
// other line is the header, then one event a line, tab-separated:
//
//   eventName  start  end  eventDisplayName  cardGridNums  cardStartLevels
//
// with times written yyyy-mm-ddThh:mmZ (or with :ss) in UTC, and the grid
// sides and start levels as comma-separated lists in card order. The game
// and the build-time check read the file through this one parser, so what
// the build accepts is what the game reads.
class EventCalendar {
public:
    struct Error {
        int line = 0;  // counted from 1
        std::string message;
    };
    struct Result {
        std::vector<EventParam> events;
        std::vector<Error> errors;
    };

    static constexpr const char* ASSET_PATH = "Assets/Game/GameRes/Configs/EventCalendar.tsv";
    static constexpr const char* HEADER = "eventName\tstart\tend\teventDisplayName\tcardGridNums\tcardStartLevels";

    // Every well-formed entry, and an error for each line that is not one
    // (a malformed line, a bad time, an end not after the start, a name seen
    // before, grid sides and start levels that do not add up). Lines with an
    // error are left out of events.
    static Result Parse(std::string_view text);

    // Unix seconds of a UTC time "yyyy-mm-ddThh:mm[:ss]Z" in the years 1 to
    // 9999; nothing when the text is not such a time or names no real day.
    static std::optional<int64_t> ParseUtcTime(std::string_view text);
    // Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
    static int64_t DaysFromCivil(int year, unsigned month, unsigned day);
    // The eight date digits of an event name ("20250302_easter" gives
    // "20250302"); nothing for a name of another form.
    static std::optional<std::string> EventDate(std::string_view eventName);
};

}  // namespace OrvaneGame
