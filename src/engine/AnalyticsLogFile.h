#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AnalyticsService.h"
#include "engine/AppendOnlyLineFile.h"

namespace Engine {

// The desktop's record of analytics events: one JSON object a line,
//   {"service": "firebase", "event": "StartLevel", "parameters": {...},
//    "time": "2024-03-15T10:00:00", "player": "<player id>"}
// with the parameters in the order they were given and the local time of
// the game's clock. Lines are appended as AppendOnlyLineFile does, so a
// line cut short by a crash is dropped by Read and never stops a later
// write. A file that cannot be written is reported once on the debug log
// and the game goes on without it.
class AnalyticsLogFile {
public:
    using PlayerId = std::function<std::string()>;

    AnalyticsLogFile(std::filesystem::path path, PlayerId playerId);

    // tessary/analytics.jsonl in the user's state folder
    // ($XDG_STATE_HOME, else ~/.local/state; %LOCALAPPDATA% on Windows);
    // empty without one.
    static std::filesystem::path DefaultPath();

    void Write(std::string_view service, const AnalyticsEvent& event);

    // The lines of path that are whole JSON objects, in file order.
    static std::vector<nlohmann::ordered_json> Read(const std::filesystem::path& path);

    // The text of one line (without its newline).
    static std::string Line(std::string_view service, const AnalyticsEvent& event, double unixSeconds,
                            const std::string& playerId);

private:
    AppendOnlyLineFile mFile;
    PlayerId mPlayerId;
    bool mFailureReported = false;
};

}  // namespace Engine
