// The event calendar of any content: the parser reads any bytes without
// throwing or crashing; what it keeps is well formed (end after start,
// cards laid one after another from level 0).

#include <cstdlib>

#include "FuzzTarget.h"
#include "events/EventCalendar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = OrvaneGame::EventCalendar::Parse(Fuzz::AsText(data, size));
    for (const auto& event : result.events) {
        if (event.endTimestamp <= event.startTimestamp) std::abort();
        int next = 0;
        for (const auto& [card, side] : event.cardGridNums) {
            if (event.cardStartLevels.at(card) != next) std::abort();
            next += side * side;
        }
    }
    return 0;
}
