#pragma once

#include "tables/FieldType.h"
#include "tables/ITableSerializable.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace OrvaneTable {

struct TableByteSource;

// Reads the tagged values of a table file one at a time, never past its
// bound. Positions and bounds are byte offsets from the start of the data.
// A child reader (made from a parent and a bound) shares the parent's data
// and position, so a nested record is read in place and the parent goes on
// where the child stopped. Every failure throws TableFormatError.
class TableReader {
public:
    static constexpr std::uint32_t FileVersion = 4;
    static constexpr std::string_view FILE_SIGNATURE = "TABTOY";

    // Over a seekable stream from its current position; the bound defaults to
    // the stream's length.
    explicit TableReader(std::istream& stream);
    TableReader(std::istream& stream, std::int64_t bound);
    // Over bytes in memory, which must outlive the reader.
    explicit TableReader(std::span<const std::uint8_t> bytes);
    TableReader(std::span<const std::uint8_t> bytes, std::int64_t bound);
    // A child bounded at `bound`; copies the parent's ConvertNewLine.
    TableReader(TableReader& parent, std::int64_t bound);
    ~TableReader();

    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    std::int64_t GetPosition() const;
    std::int64_t GetBound() const { return mBound; }

    // When set, each backslash followed by "n" in a string read becomes a
    // newline. Off by default.
    bool GetConvertNewLine() const { return mConvertNewLine; }
    void SetConvertNewLine(bool convert) { mConvertNewLine = convert; }

    bool IsDataEnough(std::int64_t size) const;
    void ValidateDataBound(std::int64_t size) const;
    void ConsumeData(std::int64_t size);

    void ReadHeader();
    // False, reading nothing, when fewer than 4 bytes remain: the record ends.
    bool ReadTag(std::uint32_t& tag);

    void ReadInt16(std::int16_t& value);
    void ReadInt32(std::int32_t& value);
    void ReadInt64(std::int64_t& value);
    void ReadUInt16(std::uint16_t& value);
    void ReadUInt32(std::uint32_t& value);
    void ReadUInt64(std::uint64_t& value);
    void ReadFloat(float& value);
    void ReadDouble(double& value);
    void ReadBool(bool& value);
    void ReadString(std::string& value);

    // List forms: read one element and append it.
    void ReadInt16(std::vector<std::int16_t>& list) { Append(list, &TableReader::ReadInt16); }
    void ReadInt32(std::vector<std::int32_t>& list) { Append(list, &TableReader::ReadInt32); }
    void ReadInt64(std::vector<std::int64_t>& list) { Append(list, &TableReader::ReadInt64); }
    void ReadUInt16(std::vector<std::uint16_t>& list) { Append(list, &TableReader::ReadUInt16); }
    void ReadUInt32(std::vector<std::uint32_t>& list) { Append(list, &TableReader::ReadUInt32); }
    void ReadUInt64(std::vector<std::uint64_t>& list) { Append(list, &TableReader::ReadUInt64); }
    void ReadFloat(std::vector<float>& list) { Append(list, &TableReader::ReadFloat); }
    void ReadBool(std::vector<bool>& list) { Append(list, &TableReader::ReadBool); }
    void ReadString(std::vector<std::string>& list) { Append(list, &TableReader::ReadString); }

    template <typename E>
        requires std::is_enum_v<E>
    void ReadEnum(E& value) {
        std::int32_t number = 0;
        ReadInt32(number);
        value = static_cast<E>(number);
    }

    template <typename E>
        requires std::is_enum_v<E>
    void ReadEnum(std::vector<E>& list) {
        E value{};
        ReadEnum(value);
        list.push_back(value);
    }

    // A byte count, then the record's fields read by a child reader bounded
    // to those bytes. The record starts again from its defaults.
    template <typename T>
        requires std::is_base_of_v<ITableSerializable, T>
    void ReadStruct(T& record) {
        std::uint32_t size = 0;
        ReadUInt32(size);
        record = T{};
        TableReader child(*this, GetPosition() + static_cast<std::int64_t>(size));
        record.Deserialize(child);
    }

    // An element count, then that many records as above.
    template <typename T>
        requires std::is_base_of_v<ITableSerializable, T>
    void ReadStruct(std::vector<T>& list) {
        std::uint32_t count = 0;
        ReadUInt32(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            T record;
            ReadStruct(record);
            list.push_back(std::move(record));
        }
    }

    // Steps over the value of a field the record does not know.
    void SkipFiled(std::uint32_t tag);

private:
    template <typename T>
    void Append(std::vector<T>& list, void (TableReader::*read)(T&)) {
        T value{};
        (this->*read)(value);
        list.push_back(std::move(value));
    }

    template <typename T>
    T ReadLittleEndian();
    void ReadBytes(void* destination, std::int64_t size);
    void SkipValue(std::uint32_t typeCode);
    void SkipSized();

    std::shared_ptr<TableByteSource> mSource;
    std::int64_t mBound = 0;
    bool mConvertNewLine = false;
};

}  // namespace OrvaneTable
