// Checks the shipped English five-letter word files against the rules the
// game and tools/wordlists/make_wordlists.py rely on. The inflection rules
// here are the script's, fed with the same committed base-word list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using WordSet = std::set<std::string, std::less<>>;

constexpr std::size_t WORD_LEN = 5;
constexpr const char* DICTIONARY = "WordDicEN5";
// In rising difficulty; the last one is also the daily puzzle's list.
constexpr const char* ANSWER_FILES[] = {"Level1WordLibEN5", "Level2WordLibEN5", "Level3WordLibEN5"};

fs::path SourcePath(std::string_view relative) { return fs::path(TESSARY_SOURCE_DIR) / relative; }

fs::path WordFilePath(std::string_view name) {
    return SourcePath("assets/Resources") / (std::string(name) + ".txt");
}

// Opened in binary so that line endings arrive unchanged. A file that cannot be opened fails the
// test but does not stop it; the caller then gets an empty string.
std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pieces between line feeds; a final line feed ends the last line
// rather than starting an empty one.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "AB\nCD\n" gives AB and CD. An empty line in the middle is kept as an empty string, so the
    // format check can reject it.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadWordFile(std::string_view name) { return SplitLines(ReadWholeFile(WordFilePath(name))); }

// Duplicates collapse here, so the sizes tested later count distinct words.
WordSet ToSet(const std::vector<std::string>& words) { return WordSet(words.begin(), words.end()); }

// The script's hand-written lists: words split by white space, '#' to the
// end of a line is a comment, any case. Upper-cased to match the files.
WordSet ReadHandList(std::string_view relative) {
    WordSet words;
    std::istringstream lines(ReadWholeFile(SourcePath(relative)));
    std::string line;
    while (std::getline(lines, line)) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::istringstream tokens(line.substr(0, line.find('#')));
        std::string word;
        while (tokens >> word) {
            // The character is taken as unsigned because toupper is undefined for negative values.
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
            words.insert(word);
        }
    }
    return words;
}

// A carriage return counts as a character: "GLASS\r" has six and is rejected.
bool IsWordLine(const std::string& line) {
    return line.size() == WORD_LEN &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool EndsWith(std::string_view word, std::string_view tail) {
    return word.size() >= tail.size() && word.substr(word.size() - tail.size()) == tail;
}

// Stem("FLIES", 3, "Y") is FLY. The count dropped must not exceed the word's length, or the
// unsigned subtraction wraps; callers check the ending first.
std::string Stem(std::string_view word, std::size_t dropped, std::string_view added = "") {
    return std::string(word.substr(0, word.size() - dropped)) + std::string(added);
}

// BONES, FLIES, BOXES; never GLASS.
bool IsPlural(std::string_view word, const WordSet& stems) {
    if (!EndsWith(word, "S") || EndsWith(word, "SS")) {
        return false;
    }
    // BONES loses one letter to give BONE, FLIES becomes FLY, and BOXES needs two letters removed
    // to reach BOX. A word counts as a plural only if one of these stems is in the list.
    return stems.count(Stem(word, 1)) || (EndsWith(word, "IES") && stems.count(Stem(word, 3, "Y"))) ||
           (EndsWith(word, "ES") && stems.count(Stem(word, 2)));
}

// BAKED, AIMED, TRIED, UPPED.
bool IsPastTense(std::string_view word, const WordSet& stems) {
    // The length check protects the look at the fourth letter from the end just below.
    if (!EndsWith(word, "ED") || word.size() < 4) {
        return false;
    }
    // For UPPED the two letters before ED are both P, so the doubled consonant is dropped together
    // with the ending, leaving UP.
    const bool doubled = word[word.size() - 3] == word[word.size() - 4];
    // BAKED gives BAKE, AIMED gives AIM, and TRIED gives TRY.
    return stems.count(Stem(word, 1)) || stems.count(Stem(word, 2)) ||
           (EndsWith(word, "IED") && stems.count(Stem(word, 3, "Y"))) || (doubled && stems.count(Stem(word, 3)));
}

// DOING, USING, TYING.
bool IsPresentParticiple(std::string_view word, const WordSet& stems) {
    if (!EndsWith(word, "ING")) {
        return false;
    }
    // DOING gives DO, USING gives USE once the E is put back, and TYING gives TIE.
    return stems.count(Stem(word, 3)) || stems.count(Stem(word, 3, "E")) ||
           (EndsWith(word, "YING") && stems.count(Stem(word, 4, "IE")));
}

// The levels keep the order of ANSWER_FILES, so an index fits both. The answers are the union of
// all levels.
struct Content {
    WordSet dictionary;
    std::vector<WordSet> levels;
    WordSet answers;
};

const Content& ShippedContent() {
    // Loaded on first use and then shared by the tests in the same run. A file that cannot be read
    // is therefore reported only by the test that loads it first; later ones just see the empty
    // set.
    static const Content content = [] {
        Content loaded;
        loaded.dictionary = ToSet(ReadWordFile(DICTIONARY));
        for (const char* name : ANSWER_FILES) {
            loaded.levels.push_back(ToSet(ReadWordFile(name)));
            loaded.answers.insert(loaded.levels.back().begin(), loaded.levels.back().end());
        }
        return loaded;
    }();
    return content;
}

TEST(WordContentTest, EveryLineIsFiveUpperCaseLettersEndedByALineFeed) {
    std::vector<std::string> names(std::begin(ANSWER_FILES), std::end(ANSWER_FILES));
    names.push_back(DICTIONARY);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string text = ReadWholeFile(WordFilePath(name));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "the last line has no line feed";
        const std::vector<std::string> lines = SplitLines(text);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            // The assertion leaves the whole test at the first bad line, so a file in the wrong
            // format does not flood the output.
            ASSERT_TRUE(IsWordLine(lines[index])) << "line " << index + 1 << ": \"" << lines[index] << "\"";
        }
    }
}

// The two practice lists split the most familiar words between new and
// regular players; the daily list holds every answer, practice ones included.
TEST(WordContentTest, PracticeListsAreDisjointAndTheDailyListHoldsEveryAnswer) {
    const Content& content = ShippedContent();
    for (std::size_t level = 0; level < content.levels.size(); ++level) {
        SCOPED_TRACE(ANSWER_FILES[level]);
        // The practice draw skips the 400 most recent words, so each list
        // needs more than 404 distinct words to finish a pick.
        EXPECT_GE(content.levels[level].size(), 500u);
    }
    // One direction is enough, since a shared word would be found from either list.
    for (const std::string& word : content.levels[0]) {
        EXPECT_FALSE(content.levels[1].count(word)) << word << " is in both practice lists";
    }
    // The answers already include the last list, so equality means that the other lists add
    // nothing to it.
    EXPECT_EQ(content.levels.back(), content.answers) << "the daily list misses a practice answer";
    EXPECT_GE(content.levels.back().size(), 1200u) << "the daily puzzle would repeat too soon";
}

TEST(WordContentTest, DictionaryIsLargeAndAcceptsEveryAnswer) {
    const Content& content = ShippedContent();
    EXPECT_GE(content.dictionary.size(), 10000u);
    for (const std::string& word : content.answers) {
        EXPECT_TRUE(content.dictionary.count(word)) << word << " could be hidden but never guessed";
    }
}

TEST(WordContentTest, NoAnswerIsOnTheExclusionList) {
    const WordSet excluded = ReadHandList("tools/wordlists/exclude.txt");
    // An empty exclusion list would let the loop below pass without checking anything.
    ASSERT_FALSE(excluded.empty());
    for (const std::string& word : ShippedContent().answers) {
        EXPECT_FALSE(excluded.count(word)) << word;
    }
}

TEST(WordContentTest, NoAnswerIsAPluralPastTenseOrParticiple) {
    // Read without changing case, unlike the hand-written lists, so the base words must already be
    // upper case to match. The size check guards against a truncated list, with which the rules
    // would find hardly any stems.
    const WordSet stems = ToSet(SplitLines(ReadWholeFile(SourcePath("tools/wordlists/short_words.txt"))));
    ASSERT_GT(stems.size(), 1000u);
    const WordSet kept = ReadHandList("tools/wordlists/keep.txt");
    for (const std::string& word : ShippedContent().answers) {
        // Words on the keep list skip all three rules, because an ending alone cannot tell a base
        // word from an inflection.
        if (kept.count(word)) {
            continue;
        }
        EXPECT_FALSE(IsPlural(word, stems)) << word;
        EXPECT_FALSE(IsPastTense(word, stems)) << word;
        EXPECT_FALSE(IsPresentParticiple(word, stems)) << word;
    }
}

TEST(WordContentTest, InflectionsAreGuessesButNeverAnswers) {
    const Content& content = ShippedContent();
    // SWORE, DRANK, WROTE and TEETH have none of the endings the three rules look for, so the
    // rules cannot catch them and they are checked by name.
    const char* inflections[] = {"BONES", "BOXES", "FLIES", "GIVES", "BAKED", "AIMED", "TRIED",
                                 "HOPED", "USING", "TYING", "SWORE", "DRANK", "WROTE", "TEETH"};
    for (const char* word : inflections) {
        EXPECT_TRUE(content.dictionary.count(word)) << word << " should be accepted as a guess";
        EXPECT_FALSE(content.answers.count(word)) << word << " should never be hidden";
    }
}

TEST(WordContentTest, BaseWordsThatLookInflectedStayAnswers) {
    const Content& content = ShippedContent();
    // These have endings the rules look at. THING, for one, turns into THE when ING is replaced by
    // E, so with THE among the base words it needs the keep list to pass the inflection test.
    const char* baseWords[] = {"GLASS", "BONUS", "CHAOS", "BASIS", "FOCUS", "THING", "NAKED", "TWEED"};
    for (const char* word : baseWords) {
        EXPECT_TRUE(content.answers.count(word)) << word;
    }
}

}  // namespace
