#pragma once

#include "tables/EventRecord.h"
#include "tables/RecordField.h"

#include <cstdint>
#include <tuple>

namespace OrvaneTable {

// The event level form from November 2022 on: a target score (read, never
// used by the game) sits before the words, which are fields 3 to 6.
struct LaterEventRecord : EventRecord {
    std::int32_t TargetScore = 0;

    void Deserialize(TableReader& reader) override;

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"Id", &LaterEventRecord::Id},
                               RecordField{"Difficulty", &LaterEventRecord::Difficulty},
                               RecordField{"TargetScore", &LaterEventRecord::TargetScore},
                               RecordField{"Word1", &LaterEventRecord::Word1},
                               RecordField{"Word2", &LaterEventRecord::Word2},
                               RecordField{"Word3", &LaterEventRecord::Word3},
                               RecordField{"Word4", &LaterEventRecord::Word4});
    }
};

}  // namespace OrvaneTable
