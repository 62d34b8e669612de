#pragma once

#include "tables/EventRecord.h"
#include "tables/RecordField.h"

#include <tuple>

namespace OrvaneTable {

// The event level form of the first seven events: no target score, so the
// words are fields 2 to 5.
struct EarlyEventRecord : EventRecord {
    void Deserialize(TableReader& reader) override;

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"Id", &EarlyEventRecord::Id},
                               RecordField{"Difficulty", &EarlyEventRecord::Difficulty},
                               RecordField{"Word1", &EarlyEventRecord::Word1},
                               RecordField{"Word2", &EarlyEventRecord::Word2},
                               RecordField{"Word3", &EarlyEventRecord::Word3},
                               RecordField{"Word4", &EarlyEventRecord::Word4});
    }
};

}  // namespace OrvaneTable
