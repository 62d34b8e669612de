/*
 * Runs the shared tag loop for this form, with Word1 at field 2.
 */
#include "tables/EarlyEventRecord.h"

namespace OrvaneTable {

void EarlyEventRecord::Deserialize(TableReader& reader) { DeserializeFields(reader, *this); }

}  // namespace OrvaneTable
