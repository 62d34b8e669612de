#pragma once

#include <memory>
#include <optional>

#include "app/Singleton.h"
#include "services/ReviewClient.h"

namespace Brickfold::Scripts::Services {

// The store-rating prompt: when the rating dialog is due, and the store's
// review flow once the player says they like the game.
//
// The dialog is due while the player's practice win count is exactly 3: on
// the win screen of the third practice win, and of any daily win before the
// fourth. The review flow asks the store for a ticket, keeps it in
// mReviewInfo and launches the flow with it in a later step; an error at
// either step ends the flow without a word to the player, and the ticket is
// dropped when the flow ends either way.
class RateController : public Orvane::Singleton<RateController> {
public:
    static constexpr int RATE_WIN_ROUND = 3;

    // Makes the review client (the desktop one unless one was given).
    void Init() override;
    // True exactly when the practice win count is 3.
    bool CheckRateOpen() const;
    // Runs the review flow when the dialog is due; otherwise nothing.
    void PreparePlayerReivewInfo();

    // Replaces the review client (another platform's store, a test's).
    void SetReviewClient(std::unique_ptr<ReviewClient> client);
    // The ticket of the running review flow; empty otherwise.
    const std::optional<ReviewClient::ReviewInfo>& GetReviewInfo() const { return mReviewInfo; }

private:
    friend class Orvane::Singleton<RateController>;
    RateController() = default;

    void RequestReviewInfo();
    void LaunchReviewFlow();

    std::unique_ptr<ReviewClient> mReviewManager;
    std::optional<ReviewClient::ReviewInfo> mReviewInfo;
};

}  // namespace Brickfold::Scripts::Services
