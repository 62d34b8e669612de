#pragma once

#include <string>

namespace Brickfold::Scripts::Ads {

// One ad impression as the ad network describes it to its callbacks; the
// wrapper passes it on unchanged.
struct AdImpressionInfo {
    double revenue = 0;  // US dollars
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    std::string placement;
    std::string creativeId;
};

}  // namespace Brickfold::Scripts::Ads
