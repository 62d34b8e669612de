/*
 * Keeps a daily and a practice list of board records in memory and mirrors them to the save store.
 * On a save, the mode picks the list, TakeSnapshot merges the boards into it, and WriteSave stores
 * it with its game id. A snapshot that meets a board without a whole word clears the list's words
 * and flags instead. The day tests near the end rely on the two daily time stamps and not on the
 * valid flags, so they still work after a clear.
 */
#include "player/SaveManager.h"

#include <algorithm>
#include <optional>

#include "app/ConstDefine.h"
#include "app/TimeTool.h"
#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"

namespace OrvaneGame {

namespace {

constexpr size_t BOARD_COUNT = BOARD_ORDER.size();

// The rows that hold a whole word; empty and partly typed rows are dropped.
std::vector<std::string> WholeWords(const std::vector<std::string>& rows) {
    std::vector<std::string> words;
    for (const std::string& row : rows)
        if (row.size() == static_cast<size_t>(Brickfold::Scripts::ConstDefine::WORD_LEN)) words.push_back(row);
    return words;
}

}  // namespace

SaveManager::SaveManager() {
    // Reserves capacity only; the lists stay empty, and so invalid, until a load or a snapshot
    // fills them.
    mWordPosDataList.reserve(BOARD_COUNT);
    mDCWordPosDataList.reserve(BOARD_COUNT);
}

void SaveManager::Init() {
    Orvane::Singleton<SaveManager>::Init();
    LoadGame();
}

namespace {

// A stored whole number, or nothing (logged) when the value has another type.
std::optional<int64_t> StoredStamp(const nlohmann::json& stored, const char* what) {
    if (stored.is_number_integer()) {
        // A hand-edited or damaged stamp far outside the calendar would
        // overflow the day arithmetic.
        const int64_t stamp = stored.is_number_unsigned() && stored.get<uint64_t>() > INT64_MAX
                                  ? Orvane::TimeTool::LATEST_TIME_STAMP
                                  : stored.get<int64_t>();
        const int64_t clamped =
            std::clamp(stamp, Orvane::TimeTool::EARLIEST_TIME_STAMP, Orvane::TimeTool::LATEST_TIME_STAMP);
        if (clamped != stamp) Orvane::OrvaneLog::LogWarning("The ", what, " ", stamp, " is outside the calendar: read as ", clamped);
        return clamped;
    }
    Orvane::OrvaneLog::LogWarning("The ", what, " is stored as ", stored.type_name(), ", not as a whole number");
    return std::nullopt;
}

void LoadId(const char* key, std::string& id) {
    // A missing key or a value that is not a string leaves the id as it was.
    if (auto stored = Engine::SaveStore::Get(SaveManager::SAVE_SETTING_FILE, key); stored && stored->is_string())
        id = stored->get<std::string>();
}

}  // namespace

void SaveManager::LoadGame() {
    using Engine::SaveStore;
    if (auto stored = SaveStore::Get(SAVE_SETTING_FILE, SAVE_GAME_DATA_KEY))
        mWordPosDataList = WordPosData::ListFromJson(*stored);
    if (auto stored = SaveStore::Get(SAVE_SETTING_FILE, SAVE_DC_GAME_DATA_KEY))
        mDCWordPosDataList = WordPosData::ListFromJson(*stored);
    // A stamp of the wrong type yields nothing, and value_or then keeps the value already in
    // memory.
    if (auto stored = SaveStore::Get(SAVE_SETTING_FILE, SAVE_DC_GAME_DATA_TIMESTAMP_KEY))
        mDCGameDataTimeStamp = StoredStamp(*stored, "daily time stamp").value_or(mDCGameDataTimeStamp);
    if (auto stored = SaveStore::Get(SAVE_SETTING_FILE, SAVE_DC_PUZZLE_TIMESTAMP_KEY))
        mDCPuzzleTimeStamp = StoredStamp(*stored, "daily puzzle time stamp").value_or(mDCPuzzleTimeStamp);
    LoadId(SAVE_GAME_ID_KEY, mGameId);
    LoadId(SAVE_DC_GAME_ID_KEY, mDCGameId);
}

int64_t SaveManager::GetDCPuzzleTimeStamp() const {
    return mDCPuzzleTimeStamp != 0 ? mDCPuzzleTimeStamp : mDCGameDataTimeStamp;
}

const std::string& SaveManager::GetGameId(GameMode mode) const {
    return mode == GameMode::Daily ? mDCGameId : mGameId;
}

void SaveManager::SetRunningGameSource(const RunningGameSource* source) { mSource = source; }

GameMode SaveManager::GetCurGameMode() const {
    return mSource != nullptr ? mSource->GetSaveGameMode() : GameMode::None;
}

const std::vector<WordPosData>& SaveManager::GetCurWordPosDataList() const {
    return GetWordPosDataList(GetCurGameMode());
}

const std::vector<WordPosData>& SaveManager::GetWordPosDataList(GameMode mode) const {
    return mode == GameMode::Daily ? mDCWordPosDataList : mWordPosDataList;
}

std::vector<WordPosData>& SaveManager::ListOf(GameMode mode) {
    return mode == GameMode::Daily ? mDCWordPosDataList : mWordPosDataList;
}

void SaveManager::Save() {
    if (mSource == nullptr) {
        Orvane::OrvaneLog::LogWarning("SaveManager has no running game to save");
        return;
    }
    Save(mSource->GetSaveGameMode(), mSource->GetSaveGameBoards(), mSource->GetSaveGameId());
}

void SaveManager::Save(GameMode mode, const std::vector<WordPosData>& boards) {
    // GetGameId returns a reference to the stored id, so the call below assigns that string to
    // itself, which std::string allows.
    Save(mode, boards, GetGameId(mode));
}

void SaveManager::Save(GameMode mode, const std::vector<WordPosData>& boards, const std::string& gameId) {
    if (mode == GameMode::Daily) {
        // The id is set before the snapshot because a snapshot that clears writes the save at
        // once, and that write must already carry the new id.
        mDCGameId = gameId;
        SaveDailyGame(boards);
        SaveDailyGameToLocal();
    } else {
        mGameId = gameId;
        SavePracticeGame(boards);
        SavePracticeGameToLocal();
    }
}

// Merges board by board and stops at the first one without a whole word. If the third board has
// none, the first two entries are already updated when false comes back, so the caller has to
// clear the list. Entries whose board is not among those given stay as they are, and an empty set
// of boards changes nothing and returns true.
bool SaveManager::TakeSnapshot(std::vector<WordPosData>& list, const std::vector<WordPosData>& boards) {
    for (const WordPosData& board : boards) {
        std::vector<std::string> words = WholeWords(board.hasGuessedWords);
        // A board with nothing to restore means the game has not really
        // begun: storing it would leave a save that reloads as empty boards.
        if (words.empty()) return false;
        // Entries are matched by board position, not by index, so the order of the list may differ
        // from the order of the boards.
        auto entry = std::find_if(list.begin(), list.end(),
                                  [&board](const WordPosData& saved) { return saved.wordPos == board.wordPos; });
        if (entry == list.end()) {
            list.emplace_back(board.wordPos, board.answer, board.guessCount, std::move(words), board.result, true);
        } else {
            entry->answer = board.answer;
            entry->hasGuessedWords = std::move(words);
            entry->guessCount = board.guessCount;
            entry->result = board.result;
            entry->dataValidFlag = true;
        }
    }
    return true;
}

void SaveManager::SaveDailyGame(const std::vector<WordPosData>& boards) {
    // When the snapshot fails, ClearDailySave also writes to disk; otherwise the change stays in
    // memory until SaveDailyGameToLocal.
    if (!TakeSnapshot(mDCWordPosDataList, boards)) ClearDailySave();
}

void SaveManager::SavePracticeGame(const std::vector<WordPosData>& boards) {
    if (!TakeSnapshot(mWordPosDataList, boards)) ClearPracticeSave();
}

// The boards and the id of their game go to disk in one replace, so a saved
// game is never paired with another game's id.
void SaveManager::WriteSave(GameMode mode) {
    const bool daily = mode == GameMode::Daily;
    Engine::SaveStore::SetMany(SAVE_SETTING_FILE,
                               {{daily ? SAVE_DC_GAME_DATA_KEY : SAVE_GAME_DATA_KEY,
                                 WordPosData::ListToJson(ListOf(mode))},
                                {daily ? SAVE_DC_GAME_ID_KEY : SAVE_GAME_ID_KEY, GetGameId(mode)}});
}

void SaveManager::SaveDailyGameToLocal() { WriteSave(GameMode::Daily); }

void SaveManager::SavePracticeGameToLocal() { WriteSave(GameMode::Practice); }

const WordPosData* SaveManager::GetInitializedWordPosData(WordPos wordPos) const {
    return GetInitializedWordPosData(wordPos, GetCurGameMode());
}

// The pointer aims into the save's own list: a later snapshot changes the entry under it, and a
// load or reset invalidates it. The entry may belong to a cleared save, so check dataValidFlag
// before using its words.
const WordPosData* SaveManager::GetInitializedWordPosData(WordPos wordPos, GameMode mode) const {
    const std::vector<WordPosData>& list = GetWordPosDataList(mode);
    auto entry =
        std::find_if(list.begin(), list.end(), [wordPos](const WordPosData& saved) { return saved.wordPos == wordPos; });
    return entry == list.end() ? nullptr : &*entry;
}

void SaveManager::SaveDailyGameTimeStamp() {
    mDCGameDataTimeStamp = Orvane::TimeTool::GetCurTimeStamp();
    Engine::SaveStore::Set(SAVE_SETTING_FILE, SAVE_DC_GAME_DATA_TIMESTAMP_KEY, mDCGameDataTimeStamp);
}

void SaveManager::SaveDailyGameWithTimeStamp(const std::vector<WordPosData>& boards, int64_t puzzleTimeStamp,
                                             const std::string& gameId) {
    // As SaveDailyGame, without its own write when the snapshot clears.
    if (!TakeSnapshot(mDCWordPosDataList, boards)) ClearEntries(mDCWordPosDataList);
    mDCGameDataTimeStamp = Orvane::TimeTool::GetCurTimeStamp();
    // Has to follow the line above, whose fresh stamp stands in when no drawing time is given.
    mDCPuzzleTimeStamp = puzzleTimeStamp != 0 ? puzzleTimeStamp : mDCGameDataTimeStamp;
    mDCGameId = gameId;
    // Boards, both stamps and the id go out together, so the file never holds new boards beside
    // the previous game's day.
    Engine::SaveStore::SetMany(SAVE_SETTING_FILE,
                               {{SAVE_DC_GAME_DATA_KEY, WordPosData::ListToJson(mDCWordPosDataList)},
                                {SAVE_DC_GAME_DATA_TIMESTAMP_KEY, mDCGameDataTimeStamp},
                                {SAVE_DC_PUZZLE_TIMESTAMP_KEY, mDCPuzzleTimeStamp},
                                {SAVE_DC_GAME_ID_KEY, mDCGameId}});
}

void SaveManager::ClearEntries(std::vector<WordPosData>& list) {
    for (WordPosData& entry : list) {
        entry.hasGuessedWords.clear();
        entry.dataValidFlag = false;
    }
}

// The game id and the time stamps are left alone, so the cleared game can still be recognized and
// dated.
void SaveManager::ClearDailySave() {
    ClearEntries(mDCWordPosDataList);
    SaveDailyGameToLocal();
}

void SaveManager::ClearPracticeSave() {
    ClearEntries(mWordPosDataList);
    SavePracticeGameToLocal();
}

void SaveManager::ClearSave() { ClearSave(GetCurGameMode()); }

void SaveManager::ClearSave(GameMode mode) {
    if (mode == GameMode::Daily) {
        ClearDailySave();
    } else {
        ClearPracticeSave();
    }
}

bool SaveManager::IsValid(const std::vector<WordPosData>& list) {
    // The size test is needed because all_of is true for an empty list. Three valid entries fail
    // on size, and four with one cleared fail on the flag.
    return list.size() >= BOARD_COUNT &&
           std::all_of(list.begin(), list.end(), [](const WordPosData& entry) { return entry.dataValidFlag; });
}

bool SaveManager::IsDataValid() const { return IsDataValid(GetCurGameMode()); }

bool SaveManager::IsDataValid(GameMode mode) const { return IsValid(GetWordPosDataList(mode)); }

bool SaveManager::IsDailyDataValid() const { return IsValid(mDCWordPosDataList); }

bool SaveManager::IsPracticeDataValid() const { return IsValid(mWordPosDataList); }

void SaveManager::CheckNeedRefreshDailyGameData() {
    // The stamp is not reset, so until a new daily game is stamped, each further call clears and
    // writes again.
    if (Orvane::TimeTool::SpanADay(GetDCPuzzleTimeStamp(), Orvane::TimeTool::GetCurTimeStamp())) ClearDailySave();
}

bool SaveManager::HasPlayedTodayDailyGame() const {
    return !Orvane::TimeTool::SpanADay(GetDCPuzzleTimeStamp(), Orvane::TimeTool::GetCurTimeStamp());
}

// Compares with the first guess and not with the drawing of the words; it becomes true when the
// clock has been set back past that guess.
bool SaveManager::IsErrorDailyGameTime() const { return Orvane::TimeTool::GetCurTimeStamp() < mDCGameDataTimeStamp; }

// A result of 0 counts as solved. Results 0, 0, 1, 0 are finished only if the highest guess count
// of the boards equals the limit, while four zeros are finished at any count. Both fields survive
// a clear, which is why the valid flag is not consulted.
bool SaveManager::HasFinishedTodayDailyGame() const {
    int maxGuess = 0;
    bool unsolved = false;
    for (const WordPosData& entry : mDCWordPosDataList) {
        maxGuess = std::max(maxGuess, entry.guessCount);
        unsolved = unsolved || entry.result != 0;
    }
    return HasPlayedTodayDailyGame() && (!unsolved || maxGuess == Brickfold::Scripts::ConstDefine::MAX_GUESS_COUNT);
}

void SaveManager::ResetForTests() {
    // Resets memory only. The stored file is untouched, so a later LoadGame brings its contents
    // back.
    mSource = nullptr;
    mWordPosDataList.clear();
    mDCWordPosDataList.clear();
    mDCGameDataTimeStamp = 0;
    mDCPuzzleTimeStamp = 0;
    mGameId.clear();
    mDCGameId.clear();
}

}  // namespace OrvaneGame
