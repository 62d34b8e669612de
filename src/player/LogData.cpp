/*
 * Converts the log marks to and from a JSON object; both methods must use the same keys for marks
 * to survive a reload.
 */
#include "player/LogData.h"

#include "app/RecordFields.h"

namespace Brickfold::Scripts::Proxies {

nlohmann::json LogData::ToJson() const { return {{"guideLog", guideLog}, {"loginLog", loginLog}}; }

void LogData::FillFrom(const nlohmann::json& stored) {
    const Orvane::RecordFields fields(stored, "LogData");
    fields.Read("guideLog", guideLog);
    fields.Read("loginLog", loginLog);
}

}  // namespace Brickfold::Scripts::Proxies
