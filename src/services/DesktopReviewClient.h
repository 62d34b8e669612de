#pragma once

#include "services/ReviewClient.h"

namespace Brickfold::Scripts::Services {

// The review service of the desktop build: the ticket is the build's store
// link (an error when the build has none) and launching the flow opens that
// page through the platform's link opener (an error when nothing opens it).
// Each answer arrives on the next frame, as a store's would arrive later.
class DesktopReviewClient : public ReviewClient {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
};

}  // namespace Brickfold::Scripts::Services
