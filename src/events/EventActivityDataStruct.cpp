/*
 * Turns event level records and completed cards into JSON and back, and changes the saved boards
 * of a record. Reset and SetWatchRv end by having the manager write its whole progress map;
 * ClearSave changes only memory, so its caller has to save. Reading starts from a default object
 * and overwrites just the fields that Take accepts, so partial data still gives a record.
 */
#include "events/EventActivityDataStruct.h"

#include "events/EventActivityManager.h"

namespace OrvaneGame {

namespace {

template <typename T>
void Take(const nlohmann::json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else {
        // The range is tested before the conversion to T; 1000001 or 2.5 leaves the default in
        // place.
        if (it->is_number_integer() && *it >= -1000000 && *it <= 1000000) out = it->get<T>();
    }
}

}  // namespace

void EventActivityDataStruct::Reset(bool watchRv) {
    if (wordPosDataList)
        wordPosDataList->clear();
    else
        wordPosDataList.emplace();
    isCompleted = false;
    needRv = watchRv;
    EventActivityManager::Instance().SaveEventProgDataDirectly();
}

void EventActivityDataStruct::SetWatchRv() {
    needRv = true;
    EventActivityManager::Instance().SaveEventProgDataDirectly();
}

void EventActivityDataStruct::ClearSave() {
    if (!wordPosDataList) return;
    // The boards stay in the list, so IsValid can still return true afterwards; dataValidFlag is
    // what tells a cleared board from a saved one.
    for (WordPosData& board : *wordPosDataList) {
        board.hasGuessedWords.clear();
        board.dataValidFlag = false;
    }
}

WordPosData* EventActivityDataStruct::GetInitializedWordPosData(WordPos wordPos) {
    if (!wordPosDataList) return nullptr;
    for (WordPosData& board : *wordPosDataList)
        if (board.wordPos == wordPos) return &board;
    return nullptr;
}

nlohmann::json EventActivityDataStruct::ToJson() const {
    return {{"level", level},
            {"isCompleted", isCompleted},
            {"wordPosDataList", wordPosDataList ? WordPosData::ListToJson(*wordPosDataList) : nlohmann::json(nullptr)},
            {"needRv", needRv}};
}

EventActivityDataStruct EventActivityDataStruct::FromJson(const nlohmann::json& value) {
    EventActivityDataStruct record;
    if (!value.is_object()) return record;
    Take(value, "level", record.level);
    Take(value, "isCompleted", record.isCompleted);
    Take(value, "needRv", record.needRv);
    auto boards = value.find("wordPosDataList");
    if (boards != value.end()) {
        // Null stands for a dropped list, as ToJson writes it, while a missing key keeps the empty
        // list from the constructor.
        if (boards->is_null())
            record.wordPosDataList.reset();
        else
            record.wordPosDataList = WordPosData::ListFromJson(*boards);
    }
    return record;
}

UnlockCardParam UnlockCardParam::FromJson(const nlohmann::json& value) {
    UnlockCardParam card;
    if (!value.is_object()) return card;
    Take(value, "name", card.name);
    Take(value, "date", card.date);
    Take(value, "eventName", card.eventName);
    return card;
}

}  // namespace OrvaneGame
