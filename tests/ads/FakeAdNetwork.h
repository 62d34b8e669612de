#pragma once

// An ad network that does nothing by itself: it records what the wrapper
// asks of it and lets a test answer as the SDK would, when it likes.

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdNetwork.h"

namespace AdsTests {

class FakeAdNetwork : public Brickfold::Scripts::Ads::AdNetwork {
public:
    struct Record {
        std::string sdkKey;
        std::function<void()> initialised;
        RewardedCallbacks callbacks;
        bool callbacksSet = false;
        std::vector<std::string> loads;  // the unit of each load
        std::vector<std::string> shows;
        std::vector<std::string> extraKeys;
        std::string bidderAppId;
        std::vector<BidRequest> bids;
        BidSucceeded bidSucceeded;
        BidFailed bidFailed;
        bool ready = false;
    };

    // The record stays with the test once the wrapper owns the network.
    explicit FakeAdNetwork(Record& record) : mRecord(record) {}

    void Initialize(const std::string& sdkKey, std::function<void()> initialised) override {
        mRecord.sdkKey = sdkKey;
        mRecord.initialised = std::move(initialised);
    }
    void SetRewardedCallbacks(RewardedCallbacks callbacks) override {
        mRecord.callbacks = std::move(callbacks);
        mRecord.callbacksSet = true;
    }
    void LoadRewardedAd(const std::string& adUnitId) override { mRecord.loads.push_back(adUnitId); }
    bool IsRewardedAdReady(const std::string&) override { return mRecord.ready; }
    void ShowRewardedAd(const std::string& adUnitId) override { mRecord.shows.push_back(adUnitId); }
    void SetRewardedAdLocalExtraParameter(const std::string&, const std::string& key, std::any) override {
        mRecord.extraKeys.push_back(key);
    }
    void InitializeBidder(const std::string& appId) override { mRecord.bidderAppId = appId; }
    void RequestBid(const BidRequest& request, BidSucceeded succeeded, BidFailed failed) override {
        mRecord.bids.push_back(request);
        mRecord.bidSucceeded = std::move(succeeded);
        mRecord.bidFailed = std::move(failed);
    }

private:
    Record& mRecord;
};

}  // namespace AdsTests
