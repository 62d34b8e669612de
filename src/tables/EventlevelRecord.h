/*
 * Pairs three 32-bit integers with the list that tells DeserializeFields which tag fills which
 * member.
 */
#pragma once

#include "tables/ITableSerializable.h"
#include "tables/RecordField.h"

#include <cstdint>
#include <tuple>

namespace OrvaneTable {

// A row of the general event level table.
struct EventlevelRecord : ITableSerializable {
    using Key = std::int32_t;
    using KeyArg = std::int32_t;

    std::int32_t Id = 0;
    std::int32_t Difficulty = 0;
    std::int32_t TargetScore = 0;

    void Deserialize(TableReader& reader) override;

    // An entry's position is its field number: TargetScore is number 2 with type code 2, so its
    // tag is (2 << 16) | 2 = 0x20002. Reordering entries would load existing files into the wrong
    // members.
    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"Id", &EventlevelRecord::Id},
                               RecordField{"Difficulty", &EventlevelRecord::Difficulty},
                               RecordField{"TargetScore", &EventlevelRecord::TargetScore});
    }
};

}  // namespace OrvaneTable
