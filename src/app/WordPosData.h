#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"

namespace OrvaneGame {

// The saved state of one board. A list of four is a saved game (one per
// board) or the saved progress of an event level.
//
// Stored as a JSON object under the field names ("wordPos" as its number).
class WordPosData {
public:
    // A read guess count is clamped to this: revives let a board take more
    // than nine guesses, but never this many.
    static constexpr int MAX_STORED_GUESS_COUNT = 10000;

    WordPos wordPos = WordPos::None;
    // The board's hidden word.
    std::string answer;
    // Guesses entered on the board.
    int guessCount = 0;
    // The words of its filled rows, top to bottom.
    std::vector<std::string> hasGuessedWords;
    // 1 not solved, 0 solved. A record read without this field counts as
    // unsolved, the safe reading for a damaged save.
    int result = 1;
    // False once the save was cleared.
    bool dataValidFlag = false;

    // The empty record the save store fills.
    WordPosData() = default;
    WordPosData(WordPos wordPos, std::string answer, int guessCount, std::vector<std::string> hasGuessedWords,
                int result, bool dataValidFlag);

    nlohmann::json ToJson() const;
    // Takes every field that is present with the right type and keeps the
    // default of the others; never throws. A wordPos that is no known board
    // reads as None.
    static WordPosData FromJson(const nlohmann::json& value);

    // A list stored as a JSON array; entries that are not records are
    // skipped (and logged), so the rest still load.
    static nlohmann::json ListToJson(const std::vector<WordPosData>& list);
    static std::vector<WordPosData> ListFromJson(const nlohmann::json& value);

    friend bool operator==(const WordPosData&, const WordPosData&) = default;
};

}  // namespace OrvaneGame
