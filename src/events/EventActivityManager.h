#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/ConstDefine.h"
#include "app/Singleton.h"
#include "app/WordPosData.h"
#include "engine/Sprite.h"
#include "events/EventActivityDataStruct.h"
#include "events/EventParam.h"

namespace OrvaneGame {

class RunningGameSource;

// The seasonal events: the calendar (read from the content at start), the
// event running now, the progress of every started level, the completed
// cards and when the event start and end dialogs open. Its state lives in
// the save store file "CurEventProgSetting", one key per map.
//
// Level numbers count from 0 over the whole event; card k holds side(k)^2
// levels from its start level. Main thread only.
class EventActivityManager : public Orvane::Singleton<EventActivityManager> {
public:
    static constexpr const char* SAVE_FILE = "/CurEventProgSetting";
    static constexpr const char* CUR_EVENT_PROG_SAVE_KEY = "current.event.progress.save.key";
    static constexpr const char* ALL_EVENT_UNLOCK_CARD_NAME_SAVE_KEY = "all.event.unlock.card.name.save.key";
    static constexpr const char* VIEW_EVENT_END_SAVE_KEY = "view.event.end.save.key";
    static constexpr const char* VIEW_EVENT_START_SAVE_KEY = "view.event.start.save.key";
    // Practice wins that open the events.
    static constexpr int EVENT_UNLOCK_WIN_COUNT = Brickfold::Scripts::ConstDefine::EVENT_UNLOCK_WIN_COUNT;

    // Reads the calendar from the content (a missing or broken file gives
    // no events and one error line), then the flags, the running event, the
    // progress and the completed cards from the store.
    void Init() override;
    // Replaces the calendar (start-up and tests); the running event is
    // chosen again.
    void SetCalendar(std::vector<EventParam> events);
    const std::vector<EventParam>& GetEvents() const { return mEvents; }

    // ---- calendar and dialogs
    void CheckCurEventParam();
    // The first entry whose window holds now (both bounds exclusive) and
    // whose end was not handled; null when none.
    const EventParam* GetActiveEventParam() const;
    const EventParam* GetCurEventParam() const { return mCurEventParam; }
    void InitCardMapParam();
    // An event runs and it has not ended.
    bool HasCurEvent() const;
    // The player has won enough practice games to see the events.
    static bool IsEventUnlocked();
    bool IsViewEventStart(const std::string& eventName) const;
    bool IsViewEventEnd(const std::string& eventName) const;
    void SetEventViewStart(const std::string& eventName);
    void SetEventViewEnd(const std::string& eventName);
    // Opens the start dialog once per event while the entry shows; true
    // when it opened.
    bool PopEventStartView();
    // Handles the ended events in calendar order: the first with progress
    // and unfinished cards opens the end dialog; true when it opened.
    bool PopEventEndView();
    void ClearOutDateEventProgData(const std::string& eventName);
    int GetEventProgDataNum(const std::string& eventName) const;
    // The entry button's picture for the theme; null without a running
    // event or when the atlas has no such sprite.
    Engine::SpritePtr GetEventEntryIcon() const;
    std::string GetEventEntryIconName() const;
    // "<title> <card>-<level in card>", both counted from 1.
    std::string GetEventInfo() const;

    // ---- levels
    int32_t GetCurEventLevelId() const { return curEventLevelIdId; }
    void SetCurEventLevelId(int32_t level);
    std::string GetEventDataKey(int32_t level) const;
    EventActivityDataStruct* GetEventDataStruct(int32_t level);
    const EventActivityDataStruct* GetEventDataStruct(int32_t level) const;
    bool IsCompleted(int32_t level) const;
    EventActivityDataStruct* GenerateEventLevelData();
    EventActivityDataStruct* AddEventData(int32_t level, EventActivityDataStruct data);
    // Updates the current level's record from the running game (solved:
    // its boards dropped; otherwise its boards kept), then saves.
    void SaveEventProgData(bool isCompleted);
    void SaveEventProgDataDirectly();
    int GetEventLevelNum() const;
    bool IsAllCompleted() const;
    int32_t GetNextUnlockLevel() const;
    int GetCompletedNumByCardIndex(int cardIndex) const;
    // The saved boards of the current level; empty when it has none.
    std::vector<WordPosData> GetCurEventLevelBoards() const;
    const std::map<std::string, EventActivityDataStruct>& GetCurEventProgData() const { return mCurEventProgData; }

    // ---- cards
    std::string GetCardName(int cardIndex) const;
    void UnlockCard(const std::string& cardName);
    int GetUnlockCardNumByEventName(const std::string& eventName) const;
    const std::map<std::string, UnlockCardParam>& GetAllUnlockCardData() const { return mAllUnlockCardData; }

    // The game whose boards an event level saves (GameManager installs
    // itself); null: nothing to save.
    void SetRunningGameSource(const RunningGameSource* source) { mSource = source; }

    // Forgets everything but the game source (tests, and the end of a world).
    void ResetForTests();

private:
    friend class Orvane::Singleton<EventActivityManager>;
    EventActivityManager() = default;

    void UpdateEventDataState(EventActivityDataStruct& record, bool completed);
    void SaveEventGame(EventActivityDataStruct& record);
    void SaveFlags(const char* key, const std::map<std::string, bool>& flags);
    void SaveUnlockCards();
    void LoadStore();
    int CardOfLevel(int32_t level) const;

    std::vector<EventParam> mEvents;
    const EventParam* mCurEventParam = nullptr;
    int32_t curEventLevelIdId = -1;
    std::map<std::string, EventActivityDataStruct> mCurEventProgData;
    std::map<std::string, UnlockCardParam> mAllUnlockCardData;
    std::map<std::string, bool> mIsViewEventStartDict;
    std::map<std::string, bool> mIsViewEventEndDict;
    const RunningGameSource* mSource = nullptr;
};

}  // namespace OrvaneGame
