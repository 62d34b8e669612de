/*
 * Stores the revenue as a JSON object with one field and reads it back without parsing the number.
 */
#include "player/TaichiData.h"

#include "app/RecordFields.h"

namespace Brickfold::Scripts::Proxies {

nlohmann::json TaichiData::ToJson() const { return {{"revenue", revenue}}; }

void TaichiData::FillFrom(const nlohmann::json& stored) {
    const Orvane::RecordFields fields(stored, "TaichiData");
    fields.Read("revenue", revenue);
}

}  // namespace Brickfold::Scripts::Proxies
