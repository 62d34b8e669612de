/*
 * Answers both review steps through callbacks queued for the next frame, so done does not run
 * inside the call that was given it.
 */
#include "services/DesktopReviewClient.h"

#include <utility>

#include "content/BuildSettings.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"

namespace Brickfold::Scripts::Services {

void DesktopReviewClient::RequestReviewFlow(RequestDone done) {
    std::string link = BuildSettings::Main().Get(BuildSettings::STORE_LINK);
    Engine::Scheduler::Main().NextFrame([done = std::move(done), link = std::move(link)] {
        if (link.empty())
            done(std::nullopt, "the build has no store link");
        else
            done(ReviewInfo{link}, "");
    });
}

void DesktopReviewClient::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    // The link is copied into the callback because info is a reference that may be gone by the
    // next frame.
    Engine::Scheduler::Main().NextFrame([done = std::move(done), link = info.storeLink] {
        std::string error;
        const bool launched = Engine::Platform::Current().OpenURL(link, &error);
        done(launched, error);
    });
}

}  // namespace Brickfold::Scripts::Services
