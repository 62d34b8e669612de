/*
 * Runs the shared tag loop; a field absent from the data keeps its value.
 */
#include "tables/EventlevelRecord.h"

namespace OrvaneTable {

void EventlevelRecord::Deserialize(TableReader& reader) { DeserializeFields(reader, *this); }

}  // namespace OrvaneTable
