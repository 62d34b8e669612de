/*
 * Works out where the player stands on the picture cards of the running event. SetMapParam
 * supplies each card's grid side and first level, UpdateCardMapIndex derives the current card from
 * the number of solved levels, and GetCardGridIndexByLevel builds on that card. Words and level
 * records are looked up in the event's table by the event's name.
 */
#include "events/CardMapManager.h"

#include <algorithm>
#include <cctype>

#include "events/EventActivityManager.h"
#include "player/UserProxy.h"
#include "tables/TableManager.h"

namespace OrvaneGame {

namespace {

std::string Upper(std::string word) {
    // The unsigned char matters: toupper is undefined for negative values, which a plain char may
    // hold.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word;
}

const std::string* RunningEventName() {
    const EventParam* event = EventActivityManager::Instance().GetCurEventParam();
    return event != nullptr ? &event->eventName : nullptr;
}

}  // namespace

// Replaces both maps but leaves the current card alone until UpdateCardMapIndex runs.
void CardMapManager::SetMapParam(std::map<int, int> gridNums, std::map<int, int> startLevels) {
    mapLevelDict = std::move(gridNums);
    mapStartLevel = std::move(startLevels);
}

int CardMapManager::UpdateCardMapIndex() {
    const std::string* name = RunningEventName();
    if (name == nullptr) return 0;
    const EventActivityManager& events = EventActivityManager::Instance();
    // An event without a table still has the calendar's levels (each with
    // the fallback words), so its cards can be completed all the same.
    int levels = static_cast<int>(Orvane::TableManager::GetEventRecordCount(*name));
    if (levels == 0) levels = events.GetEventLevelNum();
    int solved = 0;
    for (int level = 0; level < levels; ++level)
        if (events.IsCompleted(level)) ++solved;
    int sum = 0;
    // The map runs in ascending card order, and the first card whose running total exceeds the
    // solved count is current. With sides 2 and 3 the totals are 4 and 13: 3 solved levels give
    // the first card, 4 the second.
    for (const auto& [card, side] : mapLevelDict) {
        sum += side * side;
        if (sum > solved) {
            mCurCardIndex = card;
            return mCurCardIndex;
        }
    }
    // With everything solved no total exceeds the count, so the last card is chosen here.
    if (!mapLevelDict.empty() && solved == sum) mCurCardIndex = mapLevelDict.rbegin()->first;
    return mCurCardIndex;
}

int CardMapManager::GetCardSide(int cardIndex) const {
    auto it = mapLevelDict.find(cardIndex);
    return it != mapLevelDict.end() ? it->second : 0;
}

int CardMapManager::GetCardGridNum(int cardIndex) const {
    const int side = GetCardSide(cardIndex);
    return side * side;
}

int CardMapManager::GetCardStartLevel(int cardIndex) const {
    auto it = mapStartLevel.find(cardIndex);
    return it != mapStartLevel.end() ? it->second : 0;
}

int CardMapManager::GetCardOfLevel(int level) const {
    for (const auto& [card, side] : mapLevelDict) {
        const int start = GetCardStartLevel(card);
        // The end is exclusive: a card starting at level 4 with side 3 covers levels 4 to 12.
        if (level >= start && level < start + side * side) return card;
    }
    return -1;
}

int CardMapManager::GetCardGridIndexByLevel() const {
    const auto* player = Brickfold::Scripts::GetUserProxy();
    const int level = player != nullptr ? player->GetCurEventLevelId()
                                        : EventActivityManager::Instance().GetCurEventLevelId();
    int before = 0;
    for (const auto& [card, side] : mapLevelDict) {
        // Keys ascend, so the cards before the current one are all counted by now. With sides 2
        // and 3 and the second card current, level 6 is cell 6 - 4 = 2. The result is a cell of
        // the card only if the level lies on it.
        if (card >= mCurCardIndex) break;
        before += side * side;
    }
    return level - before;
}

std::optional<EventLevelConfigWrapper> CardMapManager::GetConfigById(int id) const {
    const std::string* name = RunningEventName();
    if (name == nullptr) return std::nullopt;
    const OrvaneTable::EventRecord* record = Orvane::TableManager::GetEventRecordByID(*name, id);
    if (record == nullptr) return std::nullopt;
    return EventLevelConfigWrapper{record->Id, record->Difficulty, 0};
}

std::vector<std::string> CardMapManager::GetMapWords() const {
    const std::string* name = RunningEventName();
    if (name == nullptr) return FALLBACK_WORDS;
    // Levels count from 0 and record Ids from 1, so level 0 reads record 1.
    const int id = EventActivityManager::Instance().GetCurEventLevelId() + 1;
    const OrvaneTable::EventRecord* record = Orvane::TableManager::GetEventRecordByID(*name, id);
    if (record == nullptr) return FALLBACK_WORDS;
    return {Upper(record->Word1), Upper(record->Word2), Upper(record->Word3), Upper(record->Word4)};
}

void CardMapManager::ResetForTests() {
    mCurCardIndex = 0;
    mapLevelDict.clear();
    mapStartLevel.clear();
}

}  // namespace OrvaneGame
