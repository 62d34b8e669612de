#pragma once

#include "app/Singleton.h"

namespace Brickfold::Scripts::Services {

// The store-rating prompt. This build has no store review client, so the
// prompt is never due; a platform with one replaces this class's body.
class RateController : public Orvane::Singleton<RateController> {
public:
    // True when the win screen should open the rating dialog.
    bool CheckRateOpen() const { return false; }

private:
    friend class Orvane::Singleton<RateController>;
    RateController() = default;
};

}  // namespace Brickfold::Scripts::Services
