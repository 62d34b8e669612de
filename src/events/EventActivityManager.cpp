/*
 * Chooses the running event from the calendar and keeps the progress, completed cards and
 * seen-dialog flags in maps that are mirrored to the save store. Init parses the calendar and then
 * loads the store; level records are looked up by a key made of the running event's name and a
 * level, so none is found without such an event. During play, SetCurEventLevelId picks the level,
 * GenerateEventLevelData creates its record and SaveEventProgData copies the running game's boards
 * into it. Once an event has ended, PopEventEndView marks it as handled and removes its progress,
 * while its completed cards stay.
 */
#include "events/EventActivityManager.h"

#include <algorithm>

#include "app/LogManager.h"
#include "app/TimeTool.h"
#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "engine/AssetStore.h"
#include "engine/SaveStore.h"
#include "engine/TextAsset.h"
#include "events/CardMapManager.h"
#include "events/EventCalendar.h"
#include "player/RunningGameSource.h"
#include "player/UserProxy.h"
#include "tables/I18N.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/UIWindowBase.h"
#include "ui/WindowKeys.h"

namespace OrvaneGame {

namespace {

using Engine::SaveStore;
using Orvane::TimeTool;

std::map<std::string, bool> LoadFlags(const char* key) {
    std::map<std::string, bool> flags;
    auto stored = SaveStore::Get(EventActivityManager::SAVE_FILE, key);
    if (!stored || !stored->is_object()) return flags;
    for (auto it = stored->begin(); it != stored->end(); ++it)
        if (it->is_boolean()) flags[it.key()] = it->get<bool>();
    return flags;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Cells(int side) { return side * side; }

}  // namespace

void EventActivityManager::Init() {
    std::string error;
    auto asset = Engine::AssetStore::Main().Load(EventCalendar::ASSET_PATH, Engine::AssetKind::Text, &error);
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
    std::vector<EventParam> events;
    if (!text) {
        Orvane::LogManager::LogError("EventActivityManager: no event calendar (", EventCalendar::ASSET_PATH, ": ",
                                     error, "); no event runs");
    } else {
        EventCalendar::Result calendar = EventCalendar::Parse(text->GetText());
        // One error is enough to discard the whole calendar, including the events that parsed
        // well; only the first error is logged.
        if (!calendar.errors.empty()) {
            const EventCalendar::Error& first = calendar.errors.front();
            Orvane::LogManager::LogError("EventActivityManager: the event calendar is broken (",
                                         EventCalendar::ASSET_PATH, ":", first.line, ": ", first.message,
                                         "); no event runs");
        } else {
            events = std::move(calendar.events);
        }
    }
    // mCurEventParam points into mEvents, so it must not outlive the old elements; it is cleared
    // here and LoadStore chooses it again.
    mEvents = std::move(events);
    mCurEventParam = nullptr;
    LoadStore();
}

void EventActivityManager::LoadStore() {
    mIsViewEventStartDict = LoadFlags(VIEW_EVENT_START_SAVE_KEY);
    // The end flags have to be loaded before CheckCurEventParam, because GetActiveEventParam
    // passes over events whose end was handled.
    mIsViewEventEndDict = LoadFlags(VIEW_EVENT_END_SAVE_KEY);
    CheckCurEventParam();
    mCurEventProgData.clear();
    if (auto stored = SaveStore::Get(SAVE_FILE, CUR_EVENT_PROG_SAVE_KEY); stored && stored->is_object())
        for (auto it = stored->begin(); it != stored->end(); ++it)
            mCurEventProgData[it.key()] = EventActivityDataStruct::FromJson(*it);
    mAllUnlockCardData.clear();
    if (auto stored = SaveStore::Get(SAVE_FILE, ALL_EVENT_UNLOCK_CARD_NAME_SAVE_KEY); stored && stored->is_object())
        for (auto it = stored->begin(); it != stored->end(); ++it)
            mAllUnlockCardData[it.key()] = UnlockCardParam::FromJson(*it);
}

void EventActivityManager::SetCalendar(std::vector<EventParam> events) {
    mEvents = std::move(events);
    CheckCurEventParam();
}

void EventActivityManager::ResetForTests() {
    mEvents.clear();
    mCurEventParam = nullptr;
    curEventLevelIdId = -1;
    mCurEventProgData.clear();
    mAllUnlockCardData.clear();
    mIsViewEventStartDict.clear();
    mIsViewEventEndDict.clear();
}

// ---- calendar and dialogs ---------------------------------------------------

void EventActivityManager::CheckCurEventParam() {
    mCurEventParam = GetActiveEventParam();
    InitCardMapParam();
}

const EventParam* EventActivityManager::GetActiveEventParam() const {
    const int64_t now = TimeTool::GetCurTimeStamp();
    // Where windows overlap, the earlier calendar entry wins. With a window from 100 to 200, the
    // event is active from 101 to 199.
    for (const EventParam& event : mEvents)
        if (event.startTimestamp < now && now < event.endTimestamp && !IsViewEventEnd(event.eventName)) return &event;
    return nullptr;
}

void EventActivityManager::InitCardMapParam() {
    if (mCurEventParam != nullptr)
        CardMapManager::Instance().SetMapParam(mCurEventParam->cardGridNums, mCurEventParam->cardStartLevels);
}

bool EventActivityManager::HasCurEvent() const {
    // mCurEventParam is not refreshed as time passes, so it can still point at an event whose
    // window has closed; hence the second test against the clock.
    return mCurEventParam != nullptr && !TimeTool::IsOutEventEnd(mCurEventParam->endTimestamp);
}

bool EventActivityManager::IsEventUnlocked() {
    const auto* player = Brickfold::Scripts::GetUserProxy();
    return player != nullptr && player->GetEventOpenWinCount() >= EVENT_UNLOCK_WIN_COUNT;
}

bool EventActivityManager::IsViewEventStart(const std::string& eventName) const {
    auto it = mIsViewEventStartDict.find(eventName);
    return !eventName.empty() && it != mIsViewEventStartDict.end() && it->second;
}

bool EventActivityManager::IsViewEventEnd(const std::string& eventName) const {
    auto it = mIsViewEventEndDict.find(eventName);
    return !eventName.empty() && it != mIsViewEventEndDict.end() && it->second;
}

void EventActivityManager::SaveFlags(const char* key, const std::map<std::string, bool>& flags) {
    SaveStore::Set(SAVE_FILE, key, nlohmann::json(flags));
}

void EventActivityManager::SetEventViewStart(const std::string& eventName) {
    mIsViewEventStartDict[eventName] = true;
    SaveFlags(VIEW_EVENT_START_SAVE_KEY, mIsViewEventStartDict);
}

void EventActivityManager::SetEventViewEnd(const std::string& eventName) {
    mIsViewEventEndDict[eventName] = true;
    SaveFlags(VIEW_EVENT_END_SAVE_KEY, mIsViewEventEndDict);
}

bool EventActivityManager::PopEventStartView() {
    if (!HasCurEvent() || !IsEventUnlocked() || IsViewEventStart(mCurEventParam->eventName)) return false;
    // The name is copied first, so the mark below does not depend on mCurEventParam after the
    // window call has run.
    const std::string eventName = mCurEventParam->eventName;
    if (auto* ui = Orvane::UI::UIManager::Instance()) ui->OpenUIWindow(Orvane::UI::WindowKeys::EVENT_START_VIEW);
    SetEventViewStart(eventName);
    return true;
}

bool EventActivityManager::PopEventEndView() {
    // Every ended event is marked as seen; the marks of events with nothing
    // else to write go to the disk together, and always before anything
    // else is written about an event, so the saved order stays mark first.
    bool marksToWrite = false;
    const auto writeMarks = [&] {
        if (marksToWrite) SaveFlags(VIEW_EVENT_END_SAVE_KEY, mIsViewEventEndDict);
        marksToWrite = false;
    };
    for (const EventParam& event : mEvents) {
        if (!TimeTool::IsOutEventEnd(event.endTimestamp) || IsViewEventEnd(event.eventName)) continue;
        const std::string name = event.eventName;
        // The dialog needs at least one progress record and a missing card: with 3 cards, 2 of
        // them completed and 5 records it opens; with no records the event is only marked and
        // passed over.
        const bool unfinished = GetUnlockCardNumByEventName(name) < static_cast<int>(event.cardGridNums.size());
        const int progress = GetEventProgDataNum(name);
        const bool dialog = unfinished && progress > 0;
        if (dialog) {
            if (auto* ui = Orvane::UI::UIManager::Instance()) {
                if (auto* view = ui->OpenUIWindow(Orvane::UI::WindowKeys::EVENT_END_VIEW))
                    view->Refresh({std::string(name)});
            }
        }
        // The mark goes into memory before CheckCurEventParam runs below, so that call cannot
        // choose this event again.
        mIsViewEventEndDict[name] = true;
        marksToWrite = true;
        const bool current = mCurEventParam != nullptr && mCurEventParam->eventName == name;
        if (progress > 0 || current || dialog) writeMarks();
        ClearOutDateEventProgData(name);  // writes nothing when the event has no progress
        if (current) CheckCurEventParam();
        // One dialog per call: later ended events stay unmarked and are left to the next call.
        if (dialog) return true;
    }
    writeMarks();
    return false;
}

void EventActivityManager::ClearOutDateEventProgData(const std::string& eventName) {
    // Record keys begin with the event name, so matching on the name removes the event's levels,
    // solved or not.
    std::erase_if(mCurEventProgData, [&](const auto& entry) { return Contains(entry.first, eventName); });
    SaveEventProgDataDirectly();
}

int EventActivityManager::GetEventProgDataNum(const std::string& eventName) const {
    return static_cast<int>(std::count_if(mCurEventProgData.begin(), mCurEventProgData.end(),
                                          [&](const auto& entry) { return Contains(entry.first, eventName); }));
}

std::string EventActivityManager::GetEventEntryIconName() const {
    if (mCurEventParam == nullptr) return {};
    const bool dark = Orvane::UI::UIHelper::GetSkinMode() == Orvane::UI::SkinMode::Dark;
    return "tex_" + mCurEventParam->eventName + "_entry" + (dark ? "_d" : "_l");
}

Engine::SpritePtr EventActivityManager::GetEventEntryIcon() const {
    const std::string name = GetEventEntryIconName();
    if (name.empty()) return nullptr;
    return Orvane::AssetLoader::LoadSprite(name, Brickfold::BrickfoldConst::Res::ATLAS_EVENT_ART);
}

std::string EventActivityManager::GetEventInfo() const {
    if (mCurEventParam == nullptr) return {};
    const CardMapManager& cards = CardMapManager::Instance();
    const int card = cards.GetCurCardIndex();
    // With the second card (index 1) starting at level 9, level 11 gives 11 - 9 + 1 = 3 and the
    // text ends in 2-3. An index without a card gives 0 as the level part.
    const int levelInCard = cards.HasCard(card) ? curEventLevelIdId - cards.GetCardStartLevel(card) + 1 : 0;
    return Orvane::I18N::T(mCurEventParam->eventDisplayName) + " " + std::to_string(card + 1) + "-" +
           std::to_string(levelInCard);
}

// ---- levels ---------------------------------------------------------------

void EventActivityManager::SetCurEventLevelId(int32_t level) {
    curEventLevelIdId = level;
    if (auto* player = Brickfold::Scripts::GetUserProxy()) player->SetCurEventLevelId(level);
}

std::string EventActivityManager::GetEventDataKey(int32_t level) const {
    const std::string name = mCurEventParam != nullptr ? mCurEventParam->eventName : std::string();
    // Level 4 of an event named 20251225_xmas gets the key 20251225_xmas_4. The clean-up and
    // counting functions find an event's records by the name in this key, so the format must keep
    // it, and a change would orphan saved progress.
    return name + "_" + std::to_string(level);
}

EventActivityDataStruct* EventActivityManager::GetEventDataStruct(int32_t level) {
    if (mCurEventParam == nullptr) return nullptr;
    // The pointer goes into a std::map, so adding other records leaves it valid; removing the
    // record or clearing the map does not.
    auto it = mCurEventProgData.find(GetEventDataKey(level));
    return it != mCurEventProgData.end() ? &it->second : nullptr;
}

const EventActivityDataStruct* EventActivityManager::GetEventDataStruct(int32_t level) const {
    return const_cast<EventActivityManager*>(this)->GetEventDataStruct(level);
}

bool EventActivityManager::IsCompleted(int32_t level) const {
    const EventActivityDataStruct* record = GetEventDataStruct(level);
    return record != nullptr && record->isCompleted;
}

EventActivityDataStruct* EventActivityManager::GenerateEventLevelData() {
    // Uses the level set by SetCurEventLevelId, which has to be called first; the starting value
    // is -1.
    return AddEventData(curEventLevelIdId, EventActivityDataStruct(curEventLevelIdId));
}

EventActivityDataStruct* EventActivityManager::AddEventData(int32_t level, EventActivityDataStruct data) {
    if (mCurEventParam == nullptr) return nullptr;
    // A record that already exists is returned unchanged and data is discarded, so starting a
    // level again does not lose its progress.
    if (EventActivityDataStruct* existing = GetEventDataStruct(level)) return existing;
    EventActivityDataStruct& stored = mCurEventProgData[GetEventDataKey(level)] = std::move(data);
    // This save refreshes the record of curEventLevelIdId, which is the new record only when level
    // is the current level.
    SaveEventProgData(false);
    return &stored;
}

void EventActivityManager::SaveEventProgData(bool isCompleted) {
    if (EventActivityDataStruct* record = GetEventDataStruct(curEventLevelIdId))
        UpdateEventDataState(*record, isCompleted);
    SaveEventProgDataDirectly();
}

void EventActivityManager::SaveEventProgDataDirectly() {
    nlohmann::json progress = nlohmann::json::object();
    for (const auto& [key, record] : mCurEventProgData) progress[key] = record.ToJson();
    SaveStore::Set(SAVE_FILE, CUR_EVENT_PROG_SAVE_KEY, std::move(progress));
}

void EventActivityManager::UpdateEventDataState(EventActivityDataStruct& record, bool completed) {
    int unsolved = 0;
    // Results are summed over the boards: 0 and 1 give 1, so the game is unfinished, while 0 and 0
    // give 0 and it counts as solved.
    if (mSource != nullptr)
        for (const WordPosData& board : mSource->GetSaveGameBoards()) unsolved += board.result;
    // A game with no boards at all has nothing solved.
    const bool hasBoards = mSource != nullptr && !mSource->GetSaveGameBoards().empty();
    const bool done = completed || (hasBoards && unsolved <= 0);
    if (done)
        record.ResetRedundant();
    else
        SaveEventGame(record);
    // Assigned in both directions: saving an unsolved game for a level that was solved before
    // marks it as not completed.
    record.isCompleted = done;
}

void EventActivityManager::SaveEventGame(EventActivityDataStruct& record) {
    if (mSource == nullptr) return;
    const std::vector<WordPosData> boards = mSource->GetSaveGameBoards();
    if (boards.empty()) return;
    // A solved level has dropped its list, so it is created again before boards are added.
    if (!record.wordPosDataList) record.wordPosDataList.emplace();
    for (const WordPosData& board : boards) {
        std::vector<std::string> words;
        for (const std::string& word : board.hasGuessedWords)
            if (word.size() == 5) words.push_back(word);
        // One board without a five-character word invalidates the whole save and ends the loop.
        // With two boards where only the first has words, the first is stored and then cleared
        // together with the rest, so no partial set of boards counts as valid.
        if (words.empty()) {
            record.ClearSave();
            return;
        }
        // Boards are matched by position, so repeated saves update the entry instead of adding a
        // duplicate; dataValidFlag is raised again after an earlier ClearSave.
        if (WordPosData* stored = record.GetInitializedWordPosData(board.wordPos)) {
            stored->answer = board.answer;
            stored->hasGuessedWords = std::move(words);
            stored->guessCount = board.guessCount;
            stored->result = board.result;
            stored->dataValidFlag = true;
        } else {
            record.wordPosDataList->emplace_back(board.wordPos, board.answer, board.guessCount, std::move(words),
                                                 board.result, true);
        }
    }
}

int EventActivityManager::GetEventLevelNum() const {
    if (mCurEventParam == nullptr) return 0;
    int total = 0;
    // Grid sides 3 and 4 give 9 + 16 = 25 levels.
    for (const auto& [card, side] : mCurEventParam->cardGridNums) total += Cells(side);
    return total;
}

bool EventActivityManager::IsAllCompleted() const {
    if (mCurEventParam == nullptr) return false;
    const int levels = GetEventLevelNum();
    const std::string& name = mCurEventParam->eventName;
    int entries = 0, solved = 0;
    for (const auto& [key, record] : mCurEventProgData) {
        if (!Contains(key, name)) continue;
        ++entries;
        if (record.isCompleted) ++solved;
    }
    return entries >= levels && solved >= levels;
}

int32_t EventActivityManager::GetNextUnlockLevel() const {
    const CardMapManager& cards = CardMapManager::Instance();
    const int card = cards.GetCurCardIndex();
    // Zero also stands for no card and, at the end, for a card with nothing left to solve, so a
    // result of 0 does not by itself mean level 0.
    if (!cards.HasCard(card)) return 0;
    const int start = cards.GetCardStartLevel(card);
    // A card starting at level 9 with 16 levels covers 9 to 24; the first one not solved, started
    // or not, is returned.
    for (int level = start; level < start + cards.GetCardGridNum(card); ++level)
        if (!IsCompleted(level)) return level;
    return 0;
}

int EventActivityManager::GetCompletedNumByCardIndex(int cardIndex) const {
    const CardMapManager& cards = CardMapManager::Instance();
    if (!cards.HasCard(cardIndex)) return 0;
    const int start = cards.GetCardStartLevel(cardIndex);
    int solved = 0;
    for (int level = start; level < start + cards.GetCardGridNum(cardIndex); ++level)
        if (IsCompleted(level)) ++solved;
    return solved;
}

std::vector<WordPosData> EventActivityManager::GetCurEventLevelBoards() const {
    const EventActivityDataStruct* record = GetEventDataStruct(curEventLevelIdId);
    // IsValid covers a dropped list as well as an empty one, so the dereference below has a list.
    // The boards are copied whatever their dataValidFlag says; the caller has to look at it.
    if (record == nullptr || !record->IsValid()) return {};
    return *record->wordPosDataList;
}

// ---- cards ----------------------------------------------------------------

std::string EventActivityManager::GetCardName(int cardIndex) const {
    if (mCurEventParam == nullptr) return {};
    // The event name inside the card name is what GetUnlockCardNumByEventName searches for; card 0
    // of 20251225_xmas is tex_20251225_xmas_card_0.
    return "tex_" + mCurEventParam->eventName + "_card_" + std::to_string(cardIndex);
}

void EventActivityManager::UnlockCard(const std::string& cardName) {
    // The first unlock decides the date and title; unlocking the card again keeps them.
    if (!mAllUnlockCardData.contains(cardName)) {
        const std::string title = mCurEventParam != nullptr ? mCurEventParam->eventDisplayName : std::string();
        mAllUnlockCardData[cardName] = UnlockCardParam{cardName, TimeTool::GetDate()->ToString(), title};
    }
    SaveUnlockCards();
}

void EventActivityManager::SaveUnlockCards() {
    nlohmann::json cards = nlohmann::json::object();
    for (const auto& [name, card] : mAllUnlockCardData) cards[name] = card.ToJson();
    SaveStore::Set(SAVE_FILE, ALL_EVENT_UNLOCK_CARD_NAME_SAVE_KEY, std::move(cards));
}

int EventActivityManager::GetUnlockCardNumByEventName(const std::string& eventName) const {
    // Cards outlive their event, because ClearOutDateEventProgData removes progress only.
    // PopEventEndView compares this count with the number of cards in the calendar entry.
    return static_cast<int>(std::count_if(mAllUnlockCardData.begin(), mAllUnlockCardData.end(),
                                          [&](const auto& entry) { return Contains(entry.first, eventName); }));
}

}  // namespace OrvaneGame
