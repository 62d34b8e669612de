#pragma once

#include <string>
#include <vector>

#include "app/Singleton.h"

namespace OrvaneGame {

// The picture card map of the running seasonal event: which card and level
// are current and the words of that level. With no event running (see
// EventActivityManager) there is no map: no current card and no words.
class CardMapManager : public Orvane::Singleton<CardMapManager> {
public:
    // The four words of the current event level, in board order; empty
    // without a running event.
    std::vector<std::string> GetMapWords() const { return {}; }
    // The current card; -1 without a running event.
    int GetCurCardIndex() const { return -1; }

private:
    friend class Orvane::Singleton<CardMapManager>;
    CardMapManager() = default;
};

}  // namespace OrvaneGame
