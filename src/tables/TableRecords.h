#pragma once

// The record type of every table (Tab_I18n, Tab_Fooddrinks20220801, ...) and
// the dictionary type that holds a loaded table. Tables of one record form
// share one C++ type; the names exist so callers can say which table they mean.

#include "tables/EarlyEventRecord.h"
#include "tables/EventlevelRecord.h"
#include "tables/I18nRecord.h"
#include "tables/LaterEventRecord.h"

#include <functional>
#include <map>
#include <memory>

namespace OrvaneTable {

#define ORVANE_TABLE(Name, tableName, Form) using Tab_##Name = Form;
#include "tables/TableCatalogue.def"
#undef ORVANE_TABLE

// Records are immutable once loaded and shared by whoever holds them; a
// string key can be looked up with a string_view without a copy.
template <typename Record>
using TableDictionary = std::map<typename Record::Key, std::shared_ptr<const Record>, std::less<>>;

}  // namespace OrvaneTable
