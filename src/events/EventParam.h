#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace OrvaneGame {

// One entry of the event calendar: an event's name (its date yyyymmdd, an
// underscore and a word; also the stem of its progress keys and card
// names), its window in Unix seconds (UTC, both bounds exclusive), the text
// key of its title and, per card, the side of the card's square grid and
// the index of its first level.
struct EventParam {
    std::string eventName;
    int64_t startTimestamp = 0;
    int64_t endTimestamp = 0;
    std::string eventDisplayName;
    std::map<int, int> cardGridNums;
    std::map<int, int> cardStartLevels;

    friend bool operator==(const EventParam&, const EventParam&) = default;
};

}  // namespace OrvaneGame
