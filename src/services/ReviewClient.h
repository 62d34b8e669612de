#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Brickfold::Scripts::Services {

// The store's in-app review service: a request for a review ticket, then
// the review flow launched with it. Both complete later, on the main
// thread, with success or an error; the store alone decides whether the
// player sees a review card, and never says whether they rated.
class ReviewClient {
public:
    // What the store hands back for one review flow.
    struct ReviewInfo {
        std::string storeLink;
    };
    using RequestDone = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    using LaunchDone = std::function<void(bool launched, const std::string& error)>;

    virtual ~ReviewClient() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

}  // namespace Brickfold::Scripts::Services
