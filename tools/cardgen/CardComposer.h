#pragma once

#include <string>

#include "atlasgen/SpriteDescription.h"
#include "cardgen/CardDescription.h"

namespace CardGen {

// Turns the scene of one card into a drawing of the whole card: the
// backdrop, the layers in order (a scatter strewn by its seed and the
// event's name, so two events of one theme differ in their small pieces)
// and the finish on top.
//
// An event shows three scenes of its theme; the n-th event of a theme
// (variant n, counted over the calendar) starts n scenes further on and
// every second one is mirrored, so events that share a theme do not repeat
// each other's cards exactly.
class CardComposer {
public:
    // The word of an event name: what follows the date, "easter" for
    // "20250302_easter"; empty when the name has no underscore.
    static std::string EventWord(const std::string& eventName);

    // Throws std::runtime_error when the event's word has no theme.
    static AtlasGen::SpriteDescription Compose(const CardSet& cards, const std::string& eventName, int card,
                                               int variant);

    // The wide picture of the event's start and end dialogs: the backdrop of
    // its first card with the main drawings of its three cards in a row.
    static AtlasGen::SpriteDescription ComposeBanner(const CardSet& cards, const std::string& eventName, int variant,
                                                     int width, int height);
};

}  // namespace CardGen
