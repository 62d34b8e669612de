#pragma once

#include "tables/ITableSerializable.h"

#include <cstdint>
#include <string>

namespace OrvaneTable {

// One level of a seasonal event: its number (from 1), the difficulty picture
// of its card cell and the four hidden words in board order. The two event
// record forms share it, so callers can read any event's levels alike.
struct EventRecord : ITableSerializable {
    using Key = std::int32_t;
    using KeyArg = std::int32_t;

    std::int32_t Id = 0;
    std::int32_t Difficulty = 0;
    std::string Word1;
    std::string Word2;
    std::string Word3;
    std::string Word4;
};

}  // namespace OrvaneTable
