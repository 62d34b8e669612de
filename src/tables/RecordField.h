#pragma once

#include "tables/FieldType.h"
#include "tables/TableReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace OrvaneTable {

// One declared field of a record type: its column name and its member. A
// record type lists them in field-number order in a static `Fields()`, and
// both the reader and the table writer work from that one list.
template <typename Class, typename Member>
struct RecordField {
    std::string_view name;
    Member Class::*member;
};
// Spelt out for compilers without deduction for aggregates (clang before 17).
template <typename Class, typename Member>
RecordField(std::string_view, Member Class::*) -> RecordField<Class, Member>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// The type code of a single value of T.
template <typename T>
constexpr FieldType FieldTypeOf() {
    if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
    else if constexpr (std::is_same_v<T, std::int16_t>) return FieldType::Int16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return FieldType::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return FieldType::Int64;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return FieldType::UInt16;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return FieldType::UInt32;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return FieldType::UInt64;
    else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
    else if constexpr (std::is_same_v<T, double>) return FieldType::Double;
    else if constexpr (std::is_same_v<T, std::string>) return FieldType::String;
    else if constexpr (std::is_enum_v<T>) return FieldType::Enum;
    else {
        static_assert(std::is_base_of_v<ITableSerializable, T>, "not a table field type");
        return FieldType::Struct;
    }
}

// The type code a tag carries for a member of type T (lists add 100).
template <typename T>
constexpr std::uint32_t TagTypeCodeOf() {
    if constexpr (IsVector<T>::value) {
        static_assert(!std::is_same_v<typename T::value_type, double>, "the format has no list of Double");
        return LIST_OFFSET + static_cast<std::uint32_t>(FieldTypeOf<typename T::value_type>());
    } else {
        return static_cast<std::uint32_t>(FieldTypeOf<T>());
    }
}

template <typename T>
void ReadFieldValue(TableReader& reader, T& value) {
    using Element = typename std::conditional_t<IsVector<T>::value, T, std::vector<T>>::value_type;
    if constexpr (std::is_enum_v<Element>) reader.ReadEnum(value);
    else if constexpr (std::is_base_of_v<ITableSerializable, Element>) reader.ReadStruct(value);
    else if constexpr (std::is_same_v<Element, bool>) reader.ReadBool(value);
    else if constexpr (std::is_same_v<Element, std::int16_t>) reader.ReadInt16(value);
    else if constexpr (std::is_same_v<Element, std::int32_t>) reader.ReadInt32(value);
    else if constexpr (std::is_same_v<Element, std::int64_t>) reader.ReadInt64(value);
    else if constexpr (std::is_same_v<Element, std::uint16_t>) reader.ReadUInt16(value);
    else if constexpr (std::is_same_v<Element, std::uint32_t>) reader.ReadUInt32(value);
    else if constexpr (std::is_same_v<Element, std::uint64_t>) reader.ReadUInt64(value);
    else if constexpr (std::is_same_v<Element, float>) reader.ReadFloat(value);
    else if constexpr (std::is_same_v<Element, double>) reader.ReadDouble(value);
    else reader.ReadString(value);
}

template <typename Record, typename Field>
bool ReadFieldIfTagged(TableReader& reader, Record& record, std::uint32_t tag, std::uint32_t number,
                       const Field& field) {
    using Member = std::remove_reference_t<decltype(record.*(field.member))>;
    if (tag != MakeTag(TagTypeCodeOf<Member>(), number)) return false;
    ReadFieldValue(reader, record.*(field.member));
    return true;
}

template <typename Record, typename Fields, std::size_t... Numbers>
bool ReadKnownField(TableReader& reader, Record& record, std::uint32_t tag, const Fields& fields,
                    std::index_sequence<Numbers...>) {
    return (ReadFieldIfTagged(reader, record, tag, Numbers, std::get<Numbers>(fields)) || ...);
}

// Fills a record from its tagged fields in whatever order they come; a tag
// the record type does not declare (other number or other type) is stepped
// over, so files written by a newer tool still load.
template <typename Record>
void DeserializeFields(TableReader& reader, Record& record) {
    constexpr auto fields = Record::Fields();
    constexpr std::size_t count = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
    std::uint32_t tag = 0;
    while (reader.ReadTag(tag)) {
        if (!ReadKnownField(reader, record, tag, fields, std::make_index_sequence<count>{})) reader.SkipFiled(tag);
    }
}

}  // namespace OrvaneTable
