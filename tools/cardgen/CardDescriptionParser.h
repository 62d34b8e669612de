#pragma once

#include <filesystem>

#include "cardgen/CardDescription.h"

namespace CardGen {

// Reads cards.json, its palette and its library sheets. Anything wrong
// throws AtlasGen::DescriptionError naming the file and the JSON pointer of
// the place: an unknown drawing, a theme without three scenes, an event
// word naming a missing theme.
class CardDescriptionParser {
public:
    static CardSet Read(const std::filesystem::path& cardsFile);
};

}  // namespace CardGen
