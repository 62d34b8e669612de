/*
 * Appends the pieces of a table file to one growing buffer, mBytes, in the order of the calls.
 * Strings and nested blocks are preceded by their 32-bit byte count.
 */
#include "TableByteWriter.h"

namespace TableGen {

void TableByteWriter::WriteString(std::string_view text) {
    WriteUInt32(static_cast<std::uint32_t>(text.size()));
    mBytes.insert(mBytes.end(), text.begin(), text.end());
}

void TableByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
}

void TableByteWriter::WriteSized(const TableByteWriter& nested) {
    WriteUInt32(static_cast<std::uint32_t>(nested.mBytes.size()));
    WriteBytes(nested.mBytes);
}

void TableByteWriter::WriteHeader(std::string_view signature, std::uint32_t version) {
    WriteString(signature);
    WriteUInt32(version);
}

// The record count goes before the records, so the caller must know it up front.
void TableByteWriter::WriteTableStart(std::string_view tableName, std::uint32_t recordCount) {
    WriteTag(OrvaneTable::TABLE_LIST_TAG);
    WriteString(tableName);
    WriteUInt32(recordCount);
}

}  // namespace TableGen
