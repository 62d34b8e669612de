#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "app/TimeTool.h"
#include "core/PackedWordList.h"

namespace OrvaneGame {

// The game's word lists and the choice of the four hidden words.
//
// One dictionary (every accepted guess) and one to three answer lists (the
// words that may be hidden) are read from named text assets: in the
// English five-letter case "WordDicEN5" and "Level1WordLibEN5" to
// "Level3WordLibEN5", otherwise "WordDic"/"WordLib" + language suffix +
// letter-count suffix ("WordDicDE5", "WordLibDE5"). The letter count and
// language come from the player settings.
//
// Answer lists keep file order and duplicates: a word that stands twice
// counts twice in the daily modulo and the practice draw. The dictionary
// is only asked whether it holds a word, so it is kept sorted and
// distinct. Every list holds its words as packed codes (PackedWordList).
//
// Selection never spins: with an empty or too small list it returns the
// words it could find (fewer than four, possibly none), so the caller can
// see the problem instead of hanging.
//
// Main thread only.
class WordManager : public Orvane::Singleton<WordManager> {
public:
    // Practice rounds won (English five letters) that draw from the next
    // harder list for one game.
    static constexpr std::array<int, 3> mSLevels1 = {5, 10, 15};
    static constexpr std::array<int, 5> mSLevels2 = {25, 30, 35, 40, 45};

    // The daily search steps this far through the daily list per word.
    static constexpr int DAILY_INDEX_STEP = 200;
    // Draws allowed for one practice game before the used-word rule is
    // relaxed, and again before giving up with what was found. A list with
    // fewer than four candidates is seen before any draw; the limit only
    // bounds the draws when candidates are very rare in a long list.
    static constexpr int PRACTICE_MAX_DRAWS = 10000;

    // Runs ReloadWordList.
    void Init() override;

    // Empties the four lists and loads the word files of the current letter
    // count and language. A missing or empty file is reported as an error
    // line naming it and recorded in GetLoadErrors.
    void ReloadWordList();

    // Appends the valid words of the named text asset to wordList: the text
    // is split at line feeds; a piece holding "-", " ", ",", "." or "&" is
    // skipped; the rest is trimmed, upper-cased and kept when it has exactly
    // WORD_LEN letters A to Z. Other non-empty lines (wrong length, a digit,
    // a letter outside A to Z) are skipped too, with one warning line per
    // file that counts them and names the first. Returns false when the
    // asset does not exist.
    bool LoadWordTextFile(const std::string& fileName, PackedWordList& wordList);

    // True when the dictionary holds exactly this text (case-sensitive).
    bool IsAWord(const std::string& wordToCheck) const;

    // The four answers of a new game in board order, for the current game
    // type and mode of GameManager (event levels: not available yet, gives
    // an empty list and a debug line).
    std::vector<std::string> Get4WordList();
    // The same for a given type and mode.
    std::vector<std::string> Get4WordList(GameType gameType, GameMode gameMode);

    // The daily answers of today's local date, or of the given date. The
    // same date gives the same words on every device.
    std::vector<std::string> GetDaily4WordList();
    std::vector<std::string> GetDaily4WordList(const Orvane::TimeTool::Date& date);

    // The daily list's word at wordIndex modulo its length ("" when the
    // list is empty).
    std::string GetDailyWord(int64_t wordIndex) const;

    // Four practice answers, none of them among the used words (and, for
    // players with fewer than 20 finished practice games, none among the
    // last game's answers); each is recorded as used.
    std::vector<std::string> GetPractice4WordList();

    // One random word of the practice tier list ("" when it is empty).
    std::string GetPracticeWord() const;

    // True when any of the words is one of the player's LastGuessedWords.
    bool IsRepeatWord(const std::vector<std::string>& words) const;

    // The daily start index of a fixed random number r in [0, 1): the four
    // characters from index 4 of r written in the 15-digit general format,
    // read as a decimal number (0 to 9999).
    static int GetDailyStartIndex(double r);

    // value in the 15-significant-digit general number format: fixed
    // notation for decimal exponents -5 < e < 15 ("0.374515190628213"),
    // otherwise scientific ("1.23456789012346E-05"); trailing zeros are
    // dropped.
    static std::string FormatGeneral15(double value);

    // The list the daily words come from and the practice tier list of now.
    const PackedWordList& GetDailyWordList() const;
    const PackedWordList& GetPracticeTierList() const;

    // The dictionary's distinct words in alphabetical order.
    const PackedWordList& GetAllWords() const { return mAllWords; }
    const PackedWordList& GetCommonWords1() const { return mCommonWords1; }
    const PackedWordList& GetCommonWords2() const { return mCommonWords2; }
    const PackedWordList& GetCommonWords3() const { return mCommonWords3; }

    // One line per word file that was missing or gave no word at the last
    // reload; empty when every list loaded.
    const std::vector<std::string>& GetLoadErrors() const { return mLoadErrors; }

private:
    friend class Orvane::Singleton<WordManager>;
    WordManager() = default;

    bool IsEnglishFiveLetterCase() const;
    void LoadListReportingErrors(const std::string& fileName, PackedWordList& wordList);
    std::vector<std::string> DrawPracticeWords(bool avoidLastGame, bool avoidUsedWords);

    PackedWordList mAllWords;
    PackedWordList mCommonWords1;
    PackedWordList mCommonWords2;
    PackedWordList mCommonWords3;
    std::vector<std::string> mLoadErrors;
};

}  // namespace OrvaneGame
