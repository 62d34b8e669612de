#pragma once

#include <cstdint>

namespace OrvaneTable {

// The value type of a tagged field. The number is the type code stored in
// bits 16 to 31 of a tag; a list of values uses LIST_OFFSET plus the code of
// its element.
enum class FieldType : std::int32_t {
    None = 0,
    Int16 = 1,
    Int32 = 2,
    Int64 = 3,
    UInt16 = 4,
    UInt32 = 5,
    UInt64 = 6,
    Float = 7,
    String = 8,
    Bool = 9,
    Enum = 10,
    Struct = 11,
    Double = 12,
};

inline constexpr std::uint32_t LIST_OFFSET = 100;

// A tag joins a type code (high half) and a 0-based field number (low half).
constexpr std::uint32_t MakeTag(std::uint32_t typeCode, std::uint32_t fieldNumber) {
    return (typeCode << 16) | (fieldNumber & 0xFFFFu);
}

constexpr std::uint32_t MakeTag(FieldType type, std::uint32_t fieldNumber) {
    return MakeTag(static_cast<std::uint32_t>(type), fieldNumber);
}

constexpr std::uint32_t MakeListTag(FieldType element, std::uint32_t fieldNumber) {
    return MakeTag(LIST_OFFSET + static_cast<std::uint32_t>(element), fieldNumber);
}

constexpr std::uint32_t TagTypeCode(std::uint32_t tag) { return tag >> 16; }
constexpr std::uint32_t TagFieldNumber(std::uint32_t tag) { return tag & 0xFFFFu; }

// The root record holds its tables as field 0, a list of records.
inline constexpr std::uint32_t TABLE_LIST_TAG = MakeListTag(FieldType::Struct, 0);

}  // namespace OrvaneTable
