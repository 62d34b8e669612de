/*
 * Turns analytics events into JSON lines appended to a local file, and reads such a file back.
 * Write asks the player id callback and the clock anew for each event, has Line build the text and
 * gives it to mFile. A missing path and a failed append share one flag that is never reset, so
 * only the first failure is logged, while later events with a path are still tried.
 */
#include "engine/AnalyticsLogFile.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/CalendarTime.h"
#include "engine/Clock.h"
#include "engine/OrvaneLog.h"
#include "engine/UserFolders.h"

namespace Engine {
namespace {

std::string LocalTimeText(double unixSeconds) {
    // Rounds down, so -0.5 belongs to second -1; a plain cast would make it 0.
    const std::time_t time = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    if (!CalendarTime::Local(time, local)) return "";
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local) == 0) return "";
    return text;
}

nlohmann::ordered_json ParameterObject(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A name given twice keeps its first place but ends with its last value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    return object;
}

}  // namespace

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path path, PlayerId playerId)
    : mFile(std::move(path)), mPlayerId(std::move(playerId)) {}

std::filesystem::path AnalyticsLogFile::DefaultPath() {
    const std::filesystem::path state = UserFolders::State();
    // Joined to an empty folder, the rest would be a relative path under the working directory;
    // the empty path tells Write to give up instead.
    return state.empty() ? state : state / "tessary" / "analytics.jsonl";
}

std::string AnalyticsLogFile::Line(std::string_view service, const AnalyticsEvent& event, double unixSeconds,
                                   const std::string& playerId) {
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = event.name;
    line["parameters"] = ParameterObject(event.parameters);
    line["time"] = LocalTimeText(unixSeconds);
    line["player"] = playerId;
    // Text that is not UTF-8 is replaced rather than refused, so no event
    // is lost to an odd word.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLogFile::Write(std::string_view service, const AnalyticsEvent& event) {
    if (mFile.GetPath().empty()) {
        if (!mFailureReported)
            Orvane::OrvaneLog::LogWarning("Analytics: no home folder (HOME is not set); events are not recorded");
        mFailureReported = true;
        return;
    }
    const std::string playerId = mPlayerId ? mPlayerId() : std::string();
    std::string error;
    if (mFile.Append(Line(service, event, Clock::NowSeconds(), playerId), error)) return;
    if (!mFailureReported) Orvane::OrvaneLog::LogWarning("Analytics: events are not recorded: ", error);
    mFailureReported = true;
}

std::vector<nlohmann::ordered_json> AnalyticsLogFile::Read(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> entries;
    for (const std::string& line : AppendOnlyLineFile::ReadCompleteLines(path)) {
        // With exceptions off, a malformed line gives a discarded value, which is_object refuses,
        // as it does valid JSON such as 3 or [].
        nlohmann::ordered_json entry = nlohmann::ordered_json::parse(line, nullptr, false);
        if (entry.is_object()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace Engine
