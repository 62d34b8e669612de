// The table file reader over any bytes: a bad file throws TableFormatError
// and nothing else.

#include "FuzzTarget.h"
#include "tables/Table.h"
#include "tables/TableFormatError.h"
#include "tables/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OrvaneTable::TableReader reader(std::span<const std::uint8_t>(data, size));
    OrvaneTable::Table table;
    try {
        table.Deserialize(reader);
    } catch (const OrvaneTable::TableFormatError&) {
    }
    return 0;
}
