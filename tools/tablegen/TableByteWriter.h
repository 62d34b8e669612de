#pragma once

#include "tables/FieldType.h"
#include "tables/RecordField.h"
#include "tables/TableReader.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace TableGen {

// Appends the little-endian values of the table file format to a byte
// buffer. Used by the table writer and by tests that need hand-made files,
// including broken ones.
class TableByteWriter {
public:
    void WriteUInt8(std::uint8_t value) { mBytes.push_back(value); }
    void WriteInt16(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value)); }
    void WriteUInt16(std::uint16_t value) { WriteLittleEndian(value); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
    void WriteUInt32(std::uint32_t value) { WriteLittleEndian(value); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
    void WriteUInt64(std::uint64_t value) { WriteLittleEndian(value); }
    void WriteFloat(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }
    void WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
    void WriteTag(std::uint32_t tag) { WriteUInt32(tag); }
    // A UInt32 byte count, then the bytes as they are.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // A UInt32 byte count, then the nested writer's bytes: one record.
    void WriteSized(const TableByteWriter& nested);

    // The file head: signature as a string, then the format version.
    void WriteHeader(std::string_view signature = OrvaneTable::TableReader::FILE_SIGNATURE,
                     std::uint32_t version = OrvaneTable::TableReader::FileVersion);

    // Starts a table entry at the root: the table-list tag, the name and the
    // record count; the records follow with WriteSized.
    void WriteTableStart(std::string_view tableName, std::uint32_t recordCount);

    // The tagged fields of a record, in declared order. Fields holding their
    // default are left out: the reader gives them the same value.
    template <typename Record>
    void WriteRecordFields(const Record& record) {
        constexpr auto fields = Record::Fields();
        std::apply([&](const auto&... field) { WriteFields(record, fields, field...); }, fields);
    }

    const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(mBytes); }

private:
    template <typename T>
    void WriteLittleEndian(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) mBytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    template <typename Record, typename Fields, typename... Field>
    void WriteFields(const Record& record, const Fields&, const Field&... field) {
        std::uint32_t number = 0;
        (WriteField(number++, record.*(field.member)), ...);
    }

    template <typename T>
    void WriteField(std::uint32_t number, const T& value) {
        if constexpr (OrvaneTable::IsVector<T>::value) {
            for (const auto& element : value) WriteTaggedValue(OrvaneTable::TagTypeCodeOf<T>(), number, element);
        } else if (value != T{}) {
            WriteTaggedValue(OrvaneTable::TagTypeCodeOf<T>(), number, value);
        }
    }

    template <typename T>
    void WriteTaggedValue(std::uint32_t typeCode, std::uint32_t number, const T& value) {
        WriteTag(OrvaneTable::MakeTag(typeCode, number));
        WriteValue(value);
    }

    template <typename T>
    void WriteValue(const T& value) {
        if constexpr (std::is_same_v<T, bool>) WriteBool(value);
        else if constexpr (std::is_enum_v<T>) WriteInt32(static_cast<std::int32_t>(value));
        else if constexpr (std::is_same_v<T, float>) WriteFloat(value);
        else if constexpr (std::is_same_v<T, double>) WriteDouble(value);
        else if constexpr (std::is_integral_v<T>) WriteLittleEndian(static_cast<std::make_unsigned_t<T>>(value));
        else WriteString(value);
    }

    std::vector<std::uint8_t> mBytes;
};

}  // namespace TableGen
