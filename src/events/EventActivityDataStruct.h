#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "app/WordPosData.h"

namespace OrvaneGame {

// The progress of one event level: whether it is solved, the saved boards
// of an unfinished game (dropped once solved) and whether a lost level needs
// a rewarded ad before it is played again. Stored by its field names.
//
// The operations that the description says "save" write the whole progress
// map through EventActivityManager, since a record lives in that map.
class EventActivityDataStruct {
public:
    static constexpr size_t BOARD_CAPACITY = 4;

    int32_t level = 0;
    bool isCompleted = false;
    // Empty for a started level with no boards yet; nothing once dropped.
    std::optional<std::vector<WordPosData>> wordPosDataList = std::vector<WordPosData>{};
    bool needRv = false;

    EventActivityDataStruct() { wordPosDataList->reserve(BOARD_CAPACITY); }
    explicit EventActivityDataStruct(int32_t levelIndex) : EventActivityDataStruct() { level = levelIndex; }

    // The board list exists and holds at least one board.
    bool IsValid() const { return wordPosDataList && !wordPosDataList->empty(); }
    bool IsCompleted() const { return isCompleted; }
    // Clears the boards, unsolves the level, sets whether it needs an ad and
    // saves the progress map.
    void Reset(bool watchRv);
    // The level needs an ad before it is played again; saves the map.
    void SetWatchRv();
    // Drops the board list (a solved level keeps no boards).
    void ResetRedundant() { wordPosDataList.reset(); }
    // Every stored board forgets its words and becomes invalid.
    void ClearSave();
    // The stored board of a board position, or null.
    WordPosData* GetInitializedWordPosData(WordPos wordPos);

    nlohmann::json ToJson() const;
    // Takes the fields present with the right type; never throws.
    static EventActivityDataStruct FromJson(const nlohmann::json& value);

    friend bool operator==(const EventActivityDataStruct&, const EventActivityDataStruct&) = default;
};

// One completed card: its name, the local date of completion ("2026-12-25",
// unpadded) and the text key of its event's title.
struct UnlockCardParam {
    std::string name;
    std::string date;
    std::string eventName;

    nlohmann::json ToJson() const { return {{"name", name}, {"date", date}, {"eventName", eventName}}; }
    static UnlockCardParam FromJson(const nlohmann::json& value);

    friend bool operator==(const UnlockCardParam&, const UnlockCardParam&) = default;
};

}  // namespace OrvaneGame
