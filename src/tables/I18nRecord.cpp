/*
 * Runs the shared tag loop, which matches the string columns by number.
 */
#include "tables/I18nRecord.h"

namespace OrvaneTable {

void I18nRecord::Deserialize(TableReader& reader) { DeserializeFields(reader, *this); }

}  // namespace OrvaneTable
