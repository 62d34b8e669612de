/*
 * Runs the shared tag loop for this form, with Word1 at field 3.
 */
#include "tables/LaterEventRecord.h"

namespace OrvaneTable {

void LaterEventRecord::Deserialize(TableReader& reader) { DeserializeFields(reader, *this); }

}  // namespace OrvaneTable
