/*
 * Loads the word lists for the player's language and letter count and chooses the four answers of
 * a game from them. Daily words follow from the date alone through a fixed start index and step,
 * while practice words are drawn at random and checked against the player's recent words. The
 * settings are read again at each choice, so the lists must be reloaded after a change of language
 * or letter count. Shortages and missing files are logged, and a choice may then return fewer than
 * four words.
 */
#include "core/WordManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>

#include "app/CommonUtils.h"
#include "app/ConstDefine.h"
#include "app/LogManager.h"
#include "core/GameManager.h"
#include "engine/AssetStore.h"
#include "engine/TextAsset.h"
#include "events/CardMapManager.h"
#include "player/UserProxy.h"

namespace OrvaneGame {
namespace {

using Brickfold::Scripts::ConstDefine;
using Orvane::LogManager;

constexpr int DEFAULT_LETTER_COUNT = 5;
constexpr int ENGLISH_FIVE_LETTERS = 5;
// Below this many finished practice games a new game also avoids the last
// game's answers.
constexpr int REPEAT_CHECK_ROUNDS = 20;
// The lower bounds of the second and third practice tiers: 19 is still in the first, 20 to 49 in
// the second, 50 in the third.
constexpr int TIER_SWITCH_WINS = 20;
constexpr int HARDEST_TIER_WINS = 50;
// A line with one of these anywhere is passed over silently and does not count as rejected. The
// space is one of them.
constexpr std::string_view SKIPPED_LINE_CHARACTERS = "- ,.&";

// Null before the start-up has registered the player record: the
// defaults (five English letters, no used words) apply then.
Brickfold::Scripts::Proxies::UserProxy* Player() { return Brickfold::Scripts::GetUserProxy(); }

int LetterCount() {
    const auto player = Player();
    return player ? player->GetGuessLetterCount() : DEFAULT_LETTER_COUNT;
}

int Language() {
    const auto player = Player();
    return player ? player->GetSelectLanguage() : ConstDefine::LAN_EN;
}

// The table is indexed by the language code, so its order must match the codes of ConstDefine,
// with LAN_PT as the last.
std::string LanguageSuffix(int language) {
    static constexpr const char* SUFFIXES[] = {"EN", "DE", "FR", "IT", "ES", "PT"};
    if (language < 0 || language > ConstDefine::LAN_PT) return "";
    return SUFFIXES[language];
}

// An unsupported length gives an empty suffix, so the file name is then built without a number.
std::string LetterCountSuffix(int letterCount) {
    if (letterCount < 4 || letterCount > 6) return "";
    return std::to_string(letterCount);
}

// The cast matters for bytes above 127: std::isspace is undefined for a negative char.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The distinct words of the list that are in neither of the two others,
// in list order.
std::vector<std::string> DistinctWordsOutside(const PackedWordList& list, const std::vector<std::string>& excluded1,
                                              const std::vector<std::string>& excluded2) {
    // Starting with the excluded words already seen lets one insert test cover both exclusion and
    // duplicates.
    std::unordered_set<std::string> seen(excluded1.begin(), excluded1.end());
    seen.insert(excluded2.begin(), excluded2.end());
    std::vector<std::string> distinct;
    for (const PackedWordList::Code code : list.Codes()) {
        std::string word = PackedWordList::Decode(code);
        if (seen.insert(word).second) distinct.push_back(std::move(word));
    }
    return distinct;
}

// A text without a line feed still counts as one line, and a final line feed counts an empty line
// after it; the result is only used as an upper bound.
size_t LineCount(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1; }

// The practice tier of the English five-letter case: every fifth win
// below 20 borrows a word from the next harder list, and likewise from 20
// to 49; from 50 on only the hardest list is used.
int PracticeTier(int wins) {
    const auto isOneOf = [wins](const auto& levels) {
        return std::find(levels.begin(), levels.end(), wins) != levels.end();
    };
    // At a count listed in mSLevels1 the tier rises from 1 to 2 for that game only; the second
    // range does the same from 2 to 3.
    if (wins < TIER_SWITCH_WINS) return isOneOf(WordManager::mSLevels1) ? 2 : 1;
    if (wins < HARDEST_TIER_WINS) return isOneOf(WordManager::mSLevels2) ? 3 : 2;
    return 3;
}

// Only a log line: the count never changes which words are chosen.
void LogDistinctLetters(const std::vector<std::string>& words, int totalPlayedRound) {
    std::set<char> letters;
    for (const std::string& word : words) letters.insert(word.begin(), word.end());
    // Up to the tenth round the warning appears at 10 or fewer different letters, after that at 12
    // or fewer.
    const int limit = totalPlayedRound <= 10 ? 10 : 12;
    if (static_cast<int>(letters.size()) <= limit) {
        LogManager::LogWarning("获取到", limit, "个字母以内的单词组合，尝试次数：", 1);
    }
}

}  // namespace

void WordManager::Init() { ReloadWordList(); }

bool WordManager::IsEnglishFiveLetterCase() const {
    return LetterCount() == ENGLISH_FIVE_LETTERS && Language() == ConstDefine::LAN_EN;
}

// Everything is cleared first, so a failed load leaves empty lists and not the words of the
// previous language. Only the English five-letter case fills the second and third lists.
void WordManager::ReloadWordList() {
    mAllWords.Clear();
    mCommonWords1.Clear();
    mCommonWords2.Clear();
    mCommonWords3.Clear();
    mLoadErrors.clear();
    if (IsEnglishFiveLetterCase()) {
        LoadListReportingErrors("WordDicEN5", mAllWords);
        LoadListReportingErrors("Level1WordLibEN5", mCommonWords1);
        LoadListReportingErrors("Level2WordLibEN5", mCommonWords2);
        LoadListReportingErrors("Level3WordLibEN5", mCommonWords3);
    } else {
        // German with five letters, for example, loads WordDicDE5 for checking guesses and
        // WordLibDE5 for choosing answers.
        const std::string suffix = LanguageSuffix(Language()) + LetterCountSuffix(LetterCount());
        LoadListReportingErrors("WordDic" + suffix, mAllWords);
        LoadListReportingErrors("WordLib" + suffix, mCommonWords1);
    }
    // Only the guess list is sorted. The other lists keep the order of their files, because a
    // daily index names a word by its position and sorting would change the daily answers.
    mAllWords.SortDistinct();
}

void WordManager::LoadListReportingErrors(const std::string& fileName, PackedWordList& wordList) {
    // Comparing sizes tells a file that was read but added nothing from one that worked, since the
    // loader returns true for both.
    const size_t before = wordList.size();
    std::string problem;
    if (!LoadWordTextFile(fileName, wordList)) {
        problem = "is missing";
    } else if (wordList.size() == before) {
        problem = "holds no word of " + std::to_string(ConstDefine::WORD_LEN) + " letters";
    } else {
        return;
    }
    const std::string line = "Word file " + fileName + " (" + Engine::AssetStore::NamedTextPath(fileName) + ") " +
                             problem + ": the game cannot choose or check words from it";
    mLoadErrors.push_back(line);
    LogManager::LogError(line);
}

bool WordManager::LoadWordTextFile(const std::string& fileName, PackedWordList& wordList) {
    Engine::AssetStore& store = Engine::AssetStore::Main();
    // This pointer keeps the text alive after the release below. The loop reads views into that
    // text, so the pointer must outlive it.
    const std::shared_ptr<Engine::TextAsset> asset = store.LoadTextByName(fileName);
    // The lists keep their own codes; the file's text is not needed again.
    store.Release(Engine::AssetStore::NamedTextPath(fileName));
    if (!asset) return false;

    std::string_view rest = asset->GetText();
    // One code per line at most: reserved once, so the list never holds a
    // grown copy of itself beside the text while it fills.
    wordList.Reserve(wordList.size() + LineCount(rest));
    size_t lineNumber = 0;
    size_t rejected = 0;
    std::string firstRejected;
    while (true) {
        const size_t lineFeed = rest.find('\n');
        const std::string_view piece = rest.substr(0, lineFeed);
        ++lineNumber;
        // Tested before trimming, so a line with a trailing blank is skipped.
        if (piece.find_first_of(SKIPPED_LINE_CHARACTERS) == std::string_view::npos) {
            // Trimming removes the carriage return of files with CR LF line ends, which is not
            // among the skipped characters.
            const std::string_view word = Trim(piece);
            if (const std::optional<PackedWordList::Code> code = PackedWordList::Encode(ToUpper(word))) {
                wordList.Add(*code);
            } else if (!word.empty() && rejected++ == 0) {
                firstRejected = "line " + std::to_string(lineNumber) + " \"" + std::string(word) + "\"";
            }
        }
        // Tested after the piece is handled, so a last line without a line feed is still read.
        if (lineFeed == std::string_view::npos) break;
        rest.remove_prefix(lineFeed + 1);
    }
    // Gives back the space reserved for lines that held no word.
    wordList.ShrinkToFit();
    if (rejected > 0) {
        LogManager::LogWarning("Word file ", fileName, ": skipped ", rejected, " line(s) that are not ",
                               ConstDefine::WORD_LEN, " letters A to Z, the first at ", firstRejected);
    }
    return true;
}

bool WordManager::IsAWord(const std::string& wordToCheck) const { return mAllWords.Contains(wordToCheck); }

std::vector<std::string> WordManager::Get4WordList() {
    const GameManager& game = GameManager::Instance();
    return Get4WordList(game.GetGameType(), game.GetGameMode());
}

std::vector<std::string> WordManager::Get4WordList(GameType gameType, GameMode gameMode) {
    // The game type is tested first: outside a normal game the mode has no influence on the words.
    if (gameType != GameType::Normal) return CardMapManager::Instance().GetMapWords();
    if (gameMode == GameMode::Daily) return GetDaily4WordList();
    return GetPractice4WordList();
}

std::vector<std::string> WordManager::GetDaily4WordList() {
    const std::shared_ptr<Orvane::TimeTool::Date> today = Orvane::TimeTool::GetDate();
    return GetDaily4WordList(*today);
}

std::vector<std::string> WordManager::GetDaily4WordList(const Orvane::TimeTool::Date& date) {
    const PackedWordList& dailyList = GetDailyWordList();
    std::vector<std::string> result;
    if (dailyList.empty()) {
        LogManager::LogError("The daily word list is empty: no daily words for ", date.ToString());
        return result;
    }
    const int64_t count = static_cast<int64_t>(dailyList.size());
    // The indexes start, start + 200, ... repeat after this many steps, so
    // a list with fewer than four distinct words reachable ends the search.
    const int64_t cycleLength = count / std::gcd(count, static_cast<int64_t>(DAILY_INDEX_STEP));
    int64_t index = GetDailyStartIndex(Orvane::CommonUtils::GetFixedRandom(date));
    // With 1000 words and start 3456 the positions are 456, 656, 856 and 56, and the cycle is 1000
    // / gcd(1000, 200) = 5 steps. With 6 words it is 6 / 2 = 3 steps, so four words cannot be
    // reached and the loop stops.
    for (int64_t step = 0; step < cycleLength && result.size() < 4; ++step, index += DAILY_INDEX_STEP) {
        std::string word = GetDailyWord(index);
        // The list may hold a word twice, so different positions can still give the same word.
        if (!Contains(result, word)) result.push_back(std::move(word));
    }
    if (result.size() < 4) {
        LogManager::LogError("The daily word list gives only ", result.size(), " distinct words for ",
                             date.ToString());
    }
    return result;
}

std::string WordManager::GetDailyWord(int64_t wordIndex) const {
    const PackedWordList& dailyList = GetDailyWordList();
    if (dailyList.empty()) return "";
    const int64_t count = static_cast<int64_t>(dailyList.size());
    // Adding the count before the second remainder maps negative indexes into the list as well:
    // with 10 words, index -1 gives position 9.
    return dailyList[static_cast<size_t>(((wordIndex % count) + count) % count)];
}

std::vector<std::string> WordManager::GetPractice4WordList() {
    const auto player = Player();
    const int totalPlayedRound = player ? player->GetTotalPlayedRound() : 0;
    const bool avoidLastGame = totalPlayedRound < REPEAT_CHECK_ROUNDS;

    // The first attempt avoids the player's used words. The second gives up only that rule; early
    // players still do not get the last game's answers again.
    std::vector<std::string> result = DrawPracticeWords(avoidLastGame, true);
    if (result.size() < 4) {
        LogManager::LogWarning("Practice words: the list holds too few words not used recently; ",
                               "allowing recently used words");
        result = DrawPracticeWords(avoidLastGame, false);
    }
    if (result.size() < 4) {
        LogManager::LogError("Practice words: only ", result.size(), " usable words in the practice list");
    }
    if (avoidLastGame) LogDistinctLetters(result, totalPlayedRound);
    if (player) {
        // Happens after both attempts, because the draws read the used words from the same player
        // record.
        player->SetUsedWords(result);
    }
    return result;
}

// Returns four different words, or fewer when the candidates or the draws run out. The caller
// takes a shorter result as failure.
std::vector<std::string> WordManager::DrawPracticeWords(bool avoidLastGame, bool avoidUsedWords) {
    const auto player = Player();
    // Static, so the references below can bind to an existing empty list when there is no player
    // or a rule is switched off.
    static const std::vector<std::string> noWords;
    const std::vector<std::string>& usedWords = (player && avoidUsedWords) ? player->GetUsedWords() : noWords;
    const std::vector<std::string>& lastWords = (player && avoidLastGame) ? player->GetLastGuessedWords() : noWords;

    // With fewer than four candidates no number of draws can make a game:
    // hand back what there is at once.
    std::vector<std::string> candidates = DistinctWordsOutside(GetPracticeTierList(), usedWords, lastWords);
    if (candidates.size() < 4) return candidates;

    const std::unordered_set<std::string> used(usedWords.begin(), usedWords.end());
    std::vector<std::string> result;
    // Words come from the whole tier list and not from the candidates, so a draw may hit a
    // forbidden word; the limit on draws ends a run of bad luck.
    for (int draw = 0; draw < PRACTICE_MAX_DRAWS; ++draw) {
        std::string word = GetPracticeWord();
        if (!Contains(result, word) && used.count(word) == 0) result.push_back(std::move(word));
        if (result.size() < 4) continue;
        // One word from the last game discards the whole set of four, and drawing starts again
        // within the remaining draws.
        if (!avoidLastGame || !IsRepeatWord(result)) return result;
        result.clear();
    }
    return result;
}

std::string WordManager::GetPracticeWord() const {
    const PackedWordList& tierList = GetPracticeTierList();
    if (tierList.empty()) return "";
    const int32_t index = Orvane::CommonUtils::GetRandom(0, static_cast<int32_t>(tierList.size()));
    return tierList[static_cast<size_t>(index)];
}

bool WordManager::IsRepeatWord(const std::vector<std::string>& words) const {
    const auto player = Player();
    if (!player) return false;
    const std::vector<std::string>& lastGuessedWords = player->GetLastGuessedWords();
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& word) { return Contains(lastGuessedWords, word); });
}

// Must agree with the lists that ReloadWordList fills: outside the English five-letter case only
// the first one holds words.
const PackedWordList& WordManager::GetDailyWordList() const {
    return IsEnglishFiveLetterCase() ? mCommonWords3 : mCommonWords1;
}

const PackedWordList& WordManager::GetPracticeTierList() const {
    if (!IsEnglishFiveLetterCase()) return mCommonWords1;
    const auto player = Player();
    switch (PracticeTier(player ? player->GetPlayedRoundEN5() : 0)) {
        case 3:
            return mCommonWords3;
        case 2:
            return mCommonWords2;
        default:
            return mCommonWords1;
    }
}

// Takes the characters at positions 4 to 7 of the number's text, which skips "0." and two
// decimals: 0.12345678 gives 3456. The result lies between 0 and 9999, and the text format must
// not change or the daily words change with it.
int WordManager::GetDailyStartIndex(double r) {
    const std::string text = FormatGeneral15(r);
    constexpr size_t FIRST = 4;
    constexpr size_t LENGTH = 4;
    // A well-formed r always has four digits there; anything shorter or
    // not a digit ends the number instead of failing the daily game.
    int start = 0;
    for (size_t i = FIRST; i < FIRST + LENGTH && i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) break;
        start = start * 10 + (text[i] - '0');
    }
    return start;
}

// Writes up to fifteen significant digits without trailing zeros, in plain notation for decimal
// exponents from -4 to 14 and in scientific notation beyond: 0.00012 stays "0.00012", while
// 0.00001 becomes "1E-05".
std::string WordManager::FormatGeneral15(double value) {
    constexpr int PRECISION = 15;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // "-d.dddddddddddddde-XX": the fifteen correctly rounded significant
    // digits and the decimal exponent after rounding.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.*e", PRECISION - 1, value);
    std::string_view text = scientific;
    std::string sign;
    if (text.front() == '-') {
        sign = "-";
        text.remove_prefix(1);
    }
    const size_t e = text.find('e');
    // Joins the digit before the decimal point with those after it, so 1234.5 becomes
    // "123450000000000" with exponent 3.
    std::string digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // Zero was returned earlier, so the first digit is not 0 and at least one digit remains.
    digits.erase(digits.find_last_not_of('0') + 1);

    if (exponent > -5 && exponent < PRECISION) {
        // The exponent gives the zeros after the point: 0.00012 has digits "12" and exponent -4,
        // hence three zeros.
        if (exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        // Puts back the zeros removed above when they belong to the integer part: 1500 has digits
        // "15" and needs four places.
        if (digits.size() <= integerDigits) return sign + digits + std::string(integerDigits - digits.size(), '0');
        return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    char exponentText[16];
    // The exponent has a sign and at least two digits, so 1e15 is written "1E+15".
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return sign + mantissa + exponentText;
}

}  // namespace OrvaneGame
