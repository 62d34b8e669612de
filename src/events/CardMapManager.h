#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ConstDefine.h"
#include "app/Singleton.h"

namespace OrvaneGame {

// The level configuration a card cell uses: the table record's Id and
// Difficulty (target is never filled).
struct EventLevelConfigWrapper {
    int id = 0;
    int diff = 0;
    int target = 0;
};

// The picture card map of the running seasonal event: the grid side and
// first level of each card, the current card (from how many levels are
// solved, not which), the words and difficulty of a level and where a level
// sits on its card. The maps come from the running event
// (EventActivityManager::InitCardMapParam).
class CardMapManager : public Orvane::Singleton<CardMapManager> {
public:
    // Cards are 890 layout units square.
    static constexpr float CARD_SIZE = Brickfold::Scripts::ConstDefine::CARD_SIZE;
    // The words of a level the event's table does not have.
    static inline const std::vector<std::string> FALLBACK_WORDS = {"HELLO", "WORLD", "HAPPY", "EVERY"};

    // At start-up, right after the event manager: the current card.
    void Init() override { UpdateCardMapIndex(); }
    void SetMapParam(std::map<int, int> gridNums, std::map<int, int> startLevels);

    int GetCurCardIndex() const { return mCurCardIndex; }
    // Recomputes the current card from the solved levels; without a
    // running event 0, leaving the current card as it was.
    int UpdateCardMapIndex();
    int GetMapCount() const { return static_cast<int>(mapLevelDict.size()); }
    bool HasCard(int cardIndex) const { return mapLevelDict.contains(cardIndex); }
    // The grid side of a card; 0 for no such card.
    int GetCardSide(int cardIndex) const;
    // The cells of a card (side squared); 0 for no such card.
    int GetCardGridNum(int cardIndex) const;
    int GetCardStartLevel(int cardIndex) const;
    // The card a level lies on; -1 for none.
    int GetCardOfLevel(int level) const;
    // The current level's cell inside the current card.
    int GetCardGridIndexByLevel() const;
    // The running event's level record with that Id; nothing without one.
    std::optional<EventLevelConfigWrapper> GetConfigById(int id) const;
    // The four words of the current level, upper case, in board order.
    std::vector<std::string> GetMapWords() const;

    void ResetForTests();

private:
    friend class Orvane::Singleton<CardMapManager>;
    CardMapManager() = default;

    int mCurCardIndex = 0;
    std::map<int, int> mapLevelDict;
    std::map<int, int> mapStartLevel;
};

}  // namespace OrvaneGame
