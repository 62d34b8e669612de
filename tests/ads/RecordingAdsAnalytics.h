/*
 * Replaces real ad reporting in tests: each override joins its arguments with spaces into one line
 * and hands it to Add, which appends it to a vector owned by the caller. Since all kinds of report
 * share that vector, a test can compare the order across kinds with one list.
 */
#pragma once

// Ad reports written down as short lines ("AdShow_Rv game_revive"), in the
// order they were made.

#include <string>
#include <variant>
#include <vector>

#include "ads/AdsAnalytics.h"

namespace AdsTests {

class RecordingAdsAnalytics : public Brickfold::Scripts::Ads::AdsAnalytics {
public:
    // Keeps a reference, so the vector must outlive this object.
    explicit RecordingAdsAnalytics(std::vector<std::string>& lines) : mLines(lines) {}

    void SendAdShowRVLog(const std::string& pos) override { Add("AdShow_Rv " + pos); }
    void SendAdClickRVLog(const std::string& pos) override { Add("AdClick_Rv " + pos); }
    // The event key itself is the first word here, where the other ad reports use a fixed one.
    void SendNoAdsLoadLog(const std::string& eventKey, const std::string& pos) override { Add(eventKey + " " + pos); }
    void SendRvDisplayedEvent(const std::string& pos, const std::string& network, const std::string& creative) override {
        Add("AdShowSucceed_Rv " + pos + " " + network + " " + creative);
    }
    void SendRvReceiveRewardEvent(const std::string& pos, const std::string& network,
                                  const std::string& creative) override {
        Add("AdShowFin_Rv " + pos + " " + network + " " + creative);
    }
    void SendRvWatchedLog() override { Add("RvWatched"); }
    void LogEvent(const std::string& name, const std::vector<Param>& params) override {
        std::string line = name;
        for (const Param& param : params) {
            line += " " + param.name + "=";
            // A value that is not text must be a double, or std::get throws. Numbers get six
            // decimals, so 0.5 is written as 0.500000.
            if (const auto* text = std::get_if<std::string>(&param.value))
                line += *text;
            else
                line += std::to_string(std::get<double>(param.value));
        }
        Add(line);
    }
    void TrackAdRevenue(const AdRevenue& record) override {
        Add("AdRevenue " + record.source + " " + std::to_string(record.revenue) + " " + record.currency + " " +
            record.network + " " + record.adUnit);
    }

private:
    void Add(std::string line) { mLines.push_back(std::move(line)); }
    std::vector<std::string>& mLines;
};

}  // namespace AdsTests
