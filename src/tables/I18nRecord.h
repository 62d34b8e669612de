/*
 * Ties eleven strings to their field numbers, so that the shared reader can fill a text record
 * from tagged data.
 */
#pragma once

#include "tables/ITableSerializable.h"
#include "tables/RecordField.h"

#include <string>
#include <string_view>
#include <tuple>

namespace OrvaneTable {

// One text of the text table: its key and the text in each language.
struct I18nRecord : ITableSerializable {
    using Key = std::string;
    using KeyArg = std::string_view;

    // ReadRecords copies this as the dictionary key before moving the record, and a later row with
    // the same Id replaces the earlier one.
    std::string Id;
    std::string En;
    std::string Cn;
    std::string Tw;
    std::string De;
    std::string Fr;
    std::string It;
    std::string Ja;
    std::string Ko;
    std::string Es;
    std::string Pt;

    void Deserialize(TableReader& reader) override;

    // Position gives the field number: En is number 1 with type code 8, so its tag is (8 << 16) |
    // 1 = 0x80001. As every member is a string, swapping two entries would raise no error but
    // would put one language's text in another's member.
    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"Id", &I18nRecord::Id}, RecordField{"En", &I18nRecord::En},
                               RecordField{"Cn", &I18nRecord::Cn}, RecordField{"Tw", &I18nRecord::Tw},
                               RecordField{"De", &I18nRecord::De}, RecordField{"Fr", &I18nRecord::Fr},
                               RecordField{"It", &I18nRecord::It}, RecordField{"Ja", &I18nRecord::Ja},
                               RecordField{"Ko", &I18nRecord::Ko}, RecordField{"Es", &I18nRecord::Es},
                               RecordField{"Pt", &I18nRecord::Pt});
    }
};

}  // namespace OrvaneTable
