#pragma once

// An analytics service for tests: it keeps every event it is given, with
// the name of the service it stands in for, in one list shared by all the
// services of a test, so the order across services shows. Start answers at
// once unless the test holds the answer back (AnswerLater) to give it by
// hand with Answer.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnalyticsService.h"

namespace TestSupport {

class RecordingAnalyticsService : public Engine::AnalyticsService {
public:
    struct Logged {
        std::string service;
        Engine::AnalyticsEvent event;
    };
    using Journal = std::vector<Logged>;

    RecordingAnalyticsService(std::string service, std::shared_ptr<Journal> journal)
        : mService(std::move(service)), mJournal(std::move(journal)) {}

    void AnswerLater() { mAnswerLater = true; }
    void Answer(bool available) {
        if (mStarted) std::exchange(mStarted, nullptr)(available);
    }
    const Engine::AnalyticsSetup& GetSetup() const { return mSetup; }
    int StartCount() const { return mStartCount; }

    void Start(const Engine::AnalyticsSetup& setup, Started started) override {
        mSetup = setup;
        ++mStartCount;
        if (mAnswerLater)
            mStarted = std::move(started);
        else if (started)
            started(true);
    }
    void LogEvent(const Engine::AnalyticsEvent& event) override { mJournal->push_back({mService, event}); }

private:
    std::string mService;
    std::shared_ptr<Journal> mJournal;
    bool mAnswerLater = false;
    Started mStarted;
    Engine::AnalyticsSetup mSetup;
    int mStartCount = 0;
};

}  // namespace TestSupport
