#pragma once

#include <string>
#include <vector>

#include "atlasgen/RgbaImage.h"

namespace CardGen {

// A picture for people to look at: the three cards of every event side by
// side, small, four events to a row in the order given (the calendar's).
class CardContactSheet {
public:
    struct EventCards {
        std::string eventName;
        std::vector<const AtlasGen::RgbaImage*> cards;
    };

    // The cards as small as they are shown, so a run keeps no full-size
    // picture longer than it takes to write it.
    static AtlasGen::RgbaImage Thumbnail(const AtlasGen::RgbaImage& card, int size);

    static AtlasGen::RgbaImage Compose(const std::vector<EventCards>& events, int thumbnail);
};

}  // namespace CardGen
