/*
 * Converts saved board records to JSON and back. Writing stores the fields as they stand; reading
 * starts from a default record and lets the fields it finds replace the defaults, so a partly
 * damaged save still yields a usable board. Board number and guess count are also checked for
 * range and repaired with a warning. The list functions run the same conversion over a whole
 * array.
 */
#include "app/WordPosData.h"

#include <algorithm>
#include <utility>

#include "app/RecordFields.h"
#include "engine/OrvaneLog.h"

namespace OrvaneGame {

WordPosData::WordPosData(WordPos wordPos, std::string answer, int guessCount,
                         std::vector<std::string> hasGuessedWords, int result, bool dataValidFlag)
    : wordPos(wordPos),
      answer(std::move(answer)),
      guessCount(guessCount),
      hasGuessedWords(std::move(hasGuessedWords)),
      result(result),
      dataValidFlag(dataValidFlag) {}

nlohmann::json WordPosData::ToJson() const {
    return {
        {"wordPos", static_cast<int>(wordPos)},
        {"answer", answer},
        {"guessCount", guessCount},
        {"hasGuessedWords", hasGuessedWords},
        {"result", result},
        {"dataValidFlag", dataValidFlag},
    };
}

WordPosData WordPosData::FromJson(const nlohmann::json& value) {
    const Orvane::RecordFields fields(value, "WordPosData");
    WordPosData data;
    int32_t board = 0;
    // The number goes into a plain int before the cast so that the warning can show the value as
    // stored; without the field the board stays None.
    if (fields.Read("wordPos", board)) {
        data.wordPos = static_cast<WordPos>(board);
        if (!IsBoard(data.wordPos)) {
            Orvane::OrvaneLog::LogWarning("WordPosData.wordPos ", board, " is no board: read as None");
            data.wordPos = WordPos::None;
        }
    }
    fields.Read("answer", data.answer);
    fields.Read("guessCount", data.guessCount);
    // Later guesses add to the count: a damaged huge one would overflow.
    if (data.guessCount < 0 || data.guessCount > MAX_STORED_GUESS_COUNT) {
        // With the limit at 10000, a stored -3 becomes 0 and 25000 becomes 10000. The field keeps
        // its old value until the warning has shown both numbers.
        const int read = std::clamp(data.guessCount, 0, MAX_STORED_GUESS_COUNT);
        Orvane::OrvaneLog::LogWarning("WordPosData.guessCount ", data.guessCount, " is out of range: read as ", read);
        data.guessCount = read;
    }
    fields.Read("hasGuessedWords", data.hasGuessedWords);
    fields.Read("result", data.result);
    fields.Read("dataValidFlag", data.dataValidFlag);
    return data;
}

nlohmann::json WordPosData::ListToJson(const std::vector<WordPosData>& list) {
    // Made an array explicitly, so an empty list is stored as [] and not as null, which
    // ListFromJson would answer with a warning.
    nlohmann::json array = nlohmann::json::array();
    for (const WordPosData& data : list) array.push_back(data.ToJson());
    return array;
}

std::vector<WordPosData> WordPosData::ListFromJson(const nlohmann::json& value) {
    std::vector<WordPosData> list;
    if (!value.is_array()) {
        Orvane::OrvaneLog::LogWarning("A board list is stored as ", value.type_name(), ", not as a list: read as empty");
        return list;
    }
    for (const nlohmann::json& entry : value) {
        if (entry.is_object()) {
            list.push_back(FromJson(entry));
        } else {
            Orvane::OrvaneLog::LogWarning("A board list holds a ", entry.type_name(), " instead of a board: skipped");
        }
    }
    return list;
}

}  // namespace OrvaneGame
