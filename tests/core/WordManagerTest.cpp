// Word lists and the choice of hidden words, on tiny word files written to
// a throw-away asset root and a fresh player record per test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/CommonUtils.h"
#include "app/ConstDefine.h"
#include "app/GameFacade.h"
#include "core/GameWorld.h"
#include "core/PackedWordList.h"
#include "core/WordManager.h"
#include "events/CardMapManager.h"
#include "engine/AssetStore.h"
#include "engine/Clock.h"
#include "engine/SaveStore.h"
#include "player/UserProxy.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestAssetRoot.h"
#include "support/TimeZoneScope.h"

namespace {

using Brickfold::Scripts::ConstDefine;
using Brickfold::Scripts::GameFacade;
using Brickfold::Scripts::Proxies::UserProxy;
using OrvaneGame::GameMode;
using OrvaneGame::GameType;
using OrvaneGame::WordManager;
using Orvane::TimeTool;
using Words = std::vector<std::string>;

// A distinct five-letter word per number: the prefix letter and the number
// in base 26 ("AAAAA", "AAAAB", ...).
std::string WordOf(char prefix, int number) {
    std::string word(5, 'A');
    word[0] = prefix;
    // Fills the word from its last letter, taking the lowest base-26 digit first: 27 with the
    // prefix 'C' gives B, then 27 / 26 = 1 gives B again, so "CAABB". Four digits keep numbers
    // below 26^4 = 456976 distinct, and for one prefix the words sort in number order.
    for (int i = 4; i >= 1; --i, number /= 26) word[static_cast<size_t>(i)] = static_cast<char>('A' + number % 26);
    return word;
}

// The word at index i is WordOf(prefix, i), so tests can name an expected word by its index in the
// list.
Words NumberedWords(char prefix, int count) {
    Words words;
    for (int i = 0; i < count; ++i) words.push_back(WordOf(prefix, i));
    return words;
}

// The last word gets a line feed too, and an empty list gives an empty file text.
std::string Lines(const Words& words) {
    std::string text;
    for (const std::string& word : words) text += word + "\n";
    return text;
}

// Drops order and repeats, for results drawn at random. Comparing the size of the set with that of
// the list shows whether a word came twice.
std::set<std::string> SetOf(const Words& words) { return {words.begin(), words.end()}; }

// The word manager, asset store, save store and facade are shared by the whole test program. The
// fixture points them at folders of its own for one test and puts the asset root and word lists
// back afterwards. Setting up loads no words: a test writes its files and reloads before it reads
// the lists.
class WordManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root has to be read before it is replaced, or TearDown would have nothing to
        // return to.
        mPreviousRoot = Engine::AssetStore::Main().GetRoot();
        Engine::AssetStore::Main().SetRoot(mAssets.Path());
        FreshPlayer();
    }

    void TearDown() override {
        GameFacade::ResetForTests();
        Engine::SaveStore::Close();
        // The root goes back before the reload; the other way round, the manager would read this
        // test's files once more and carry their words into later tests.
        Engine::AssetStore::Main().SetRoot(mPreviousRoot);
        Manager().ReloadWordList();
    }

    static WordManager& Manager() { return WordManager::Instance(); }

    // A new player record on an empty data folder, as on a first start.
    UserProxy& FreshPlayer() {
        // The old player and its open store are let go before their folder is replaced, since
        // assigning mData deletes the previous TempDir object. The new store is then opened before
        // the new proxy is made.
        GameFacade::ResetForTests();
        Engine::SaveStore::Close();
        mData = std::make_unique<TestSupport::TempDir>("wordmanager");
        Engine::SaveStore::Open(mData->GetPath());
        auto proxy = std::make_shared<UserProxy>();
        GameFacade::Instance().RegisterProxy(proxy);
        // The local shared_ptr ends here, so the reference depends on the facade holding the
        // registered proxy. Do not keep it across another FreshPlayer or ResetForTests call.
        return *proxy;
    }

    // Needs a registered player, as the result is dereferenced unchecked; it is not for use after
    // a bare ResetForTests.
    UserProxy& Player() { return *Brickfold::Scripts::GetUserProxy(); }

    // Takes the bare name that the manager uses and adds folder and extension. The lists in memory
    // stay as they are until ReloadWordList runs.
    void WriteFile(const std::string& name, const std::string& text) {
        mAssets.Write("Assets/Resources/" + name + ".txt", text);
    }

    // The four English five-letter files, then a reload.
    void LoadEnglish(const Words& dictionary, const Words& level1, const Words& level2, const Words& level3) {
        WriteFile("WordDicEN5", Lines(dictionary));
        WriteFile("Level1WordLibEN5", Lines(level1));
        WriteFile("Level2WordLibEN5", Lines(level2));
        WriteFile("Level3WordLibEN5", Lines(level3));
        // The reload picks its files by the player's language and letter count, so these four are
        // read only while those stand at English and five.
        Manager().ReloadWordList();
    }

    // English daily words are drawn from the level 3 list. The other files get one filler word
    // each, so that none of them is reported as empty.
    void LoadDailyList(const Words& level3) { LoadEnglish({"CRANE"}, {"CRANE"}, {"CRANE"}, level3); }
    // The level 1 list serves a player with no wins yet, which is what a fresh record gives.
    void LoadPracticeList(const Words& level1) { LoadEnglish({"CRANE"}, level1, {"CRANE"}, {"CRANE"}); }

    TestSupport::TestAssetRoot mAssets;
    std::unique_ptr<TestSupport::TempDir> mData;
    OrvaneGame::GameWorld mWorld;
    std::filesystem::path mPreviousRoot;
};

// ---- Loading -------------------------------------------------------------

TEST_F(WordManagerTest, LineHandlingKeepsOnlyCleanFiveLetterLines) {
    struct Case {
        const char* text;
        Words expected;
    };
    const Case cases[] = {
        {"Apple\r\n", {"APPLE"}},
        {"crane", {"CRANE"}},                      // last line without a line feed
        {"\tcrane\t\n", {"CRANE"}},                // other white space is trimmed
        {" apple\n", {}},                          // a leading blank skips the line
        {"apple \n", {}},                          // so does a trailing one, before trimming
        {"ap-le\nap,le\nappl.\nap&le\n", {}},      // hyphen, comma, full stop, ampersand
        {"\n\n\r\n", {}},                          // empty lines
        {"", {}},                                  // an empty file
        {"banana\nant\nabcd\n", {}},               // six, three and four letters
        {"crane\nslate\ncrane\n", {"CRANE", "SLATE", "CRANE"}},  // duplicates kept in order
        {"zebra\naaaaa\nZZZZZ\nabcxz\n", {"ZEBRA", "AAAAA", "ZZZZZ", "ABCXZ"}},  // both ends of the alphabet
        {"abc1e\n@bcde\n[bcde\nabcd`\nabcd{\n", {}},  // a digit or a sign just outside A-Z / a-z
        {"\xC3\xA9t\xC3\xA9\n", {}},                   // five bytes of UTF-8, not five letters
    };
    for (const Case& c : cases) {
        WriteFile("Probe", c.text);
        OrvaneGame::PackedWordList list;
        // A word already in the list shows that loading appends to the list instead of clearing
        // it.
        list.Add(*OrvaneGame::PackedWordList::Encode("FIRST"));
        // A file without a single usable word, even an empty one, still counts as loaded; only a
        // missing file returns false.
        EXPECT_TRUE(Manager().LoadWordTextFile("Probe", list)) << c.text;
        Words expected = {"FIRST"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list.ToStrings(), expected) << "file text: " << c.text;
    }
}

TEST_F(WordManagerTest, LinesThatAreNotWordsGetOneWarningNamingTheFirst) {
    TestSupport::LogCapture log;
    WriteFile("Probe", "crane\nab1de\n\nbanana\nslate\n");
    OrvaneGame::PackedWordList list;
    EXPECT_TRUE(Manager().LoadWordTextFile("Probe", list));
    EXPECT_EQ(list.ToStrings(), (Words{"CRANE", "SLATE"}));
    EXPECT_EQ(log.Count({"Word file Probe", "skipped 2 line(s)", "line 2 \"ab1de\""}), 1u) << log.All();

    // The earlier warning must go first, or it would match below. Blank lines and lines dropped
    // for a space or a punctuation mark cause no warning.
    log.Clear();
    WriteFile("Probe", "crane\n\n ap-le\n");
    EXPECT_TRUE(Manager().LoadWordTextFile("Probe", list));
    EXPECT_FALSE(log.Has({"Word file Probe"})) << log.All();
}

TEST_F(WordManagerTest, ReloadFillsTheFourListsAndReplacesOldWords) {
    // "crane" becomes "CRANE" on loading and so falls together with the first entry. The level
    // lists keep their repeats, as "BBBBB" shows.
    LoadEnglish({"CRANE", "SLATE", "crane"}, {"AAAAA"}, {"BBBBB", "BBBBB"}, {"CCCCC"});
    // The dictionary only answers membership: sorted, each word once.
    EXPECT_EQ(Manager().GetAllWords().ToStrings(), (Words{"CRANE", "SLATE"}));
    EXPECT_EQ(Manager().GetCommonWords1().ToStrings(), (Words{"AAAAA"}));
    EXPECT_EQ(Manager().GetCommonWords2().ToStrings(), (Words{"BBBBB", "BBBBB"}));
    EXPECT_EQ(Manager().GetCommonWords3().ToStrings(), (Words{"CCCCC"}));
    EXPECT_TRUE(Manager().GetLoadErrors().empty());

    LoadEnglish({"PLANT"}, {"AAAAA"}, {"BBBBB"}, {"CCCCC"});
    EXPECT_EQ(Manager().GetAllWords().ToStrings(), (Words{"PLANT"}));
    EXPECT_FALSE(Manager().IsAWord("CRANE"));
}

// Loading turns words into capitals but the lookup does not, so a caller has to pass capitals. The
// dictionary holds numbers 0 to 299, which makes 300 the first word past its end.
TEST_F(WordManagerTest, IsAWordIsAnExactCaseSensitiveMatch) {
    LoadEnglish(NumberedWords('D', 300), {"AAAAA"}, {"BBBBB"}, {"CCCCC"});
    EXPECT_TRUE(Manager().IsAWord(WordOf('D', 0)));
    EXPECT_TRUE(Manager().IsAWord(WordOf('D', 299)));
    EXPECT_FALSE(Manager().IsAWord(WordOf('D', 300)));
    EXPECT_FALSE(Manager().IsAWord("daaaa"));
    EXPECT_FALSE(Manager().IsAWord("DAAA"));
    EXPECT_FALSE(Manager().IsAWord(""));
    // Answers are not guesses unless the dictionary holds them.
    EXPECT_FALSE(Manager().IsAWord("AAAAA"));
}

TEST_F(WordManagerTest, IsAWordFindsTheEndsOfAnUnsortedDictionaryAndNothingBesideThem) {
    // The first and last words in sorted order stand in the wrong places and one word is doubled,
    // so a search that relied on file order or missed either end would fail here.
    LoadEnglish({"ZZZZZ", "MIDST", "AAAAA", "MIDST", "QUEUE"}, {"CCCCC"}, {"CCCCC"}, {"CCCCC"});
    for (const char* word : {"AAAAA", "MIDST", "QUEUE", "ZZZZZ"}) EXPECT_TRUE(Manager().IsAWord(word)) << word;
    // Neighbours of each entry, and signs just outside A to Z.
    for (const char* word : {"AAAAB", "MIDSS", "MIDSU", "ZZZZY", "@AAAA", "ZZZZ[", "zzzzz", "AAAAAA", "ZZZZ"}) {
        EXPECT_FALSE(Manager().IsAWord(word)) << word;
    }
}

TEST_F(WordManagerTest, MissingOrEmptyWordFilesAreReportedByName) {
    TestSupport::LogCapture log;
    // Three kinds of failure meet here: an empty dictionary, a level 2 file that is never written,
    // and a level 3 file whose one line is not a five-letter word. Level 1 is fine, so three
    // errors come back, in loading order.
    WriteFile("WordDicEN5", "");
    WriteFile("Level1WordLibEN5", "AAAAA\n");
    WriteFile("Level3WordLibEN5", "toolong\n");
    Manager().ReloadWordList();

    const Words& errors = Manager().GetLoadErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("WordDicEN5"), std::string::npos);
    EXPECT_NE(errors[1].find("Level2WordLibEN5"), std::string::npos);
    EXPECT_NE(errors[1].find("missing"), std::string::npos);
    EXPECT_NE(errors[2].find("Level3WordLibEN5"), std::string::npos);
    EXPECT_TRUE(log.Has({"Level2WordLibEN5", "missing"}));

    // A missing file returns false and leaves the words already in the list alone.
    OrvaneGame::PackedWordList list;
    list.Add(*OrvaneGame::PackedWordList::Encode("KEEPS"));
    EXPECT_FALSE(Manager().LoadWordTextFile("NoSuchFile", list));
    EXPECT_EQ(list.ToStrings(), Words{"KEEPS"});
}

TEST_F(WordManagerTest, FileNamesFollowLanguageAndLetterCount) {
    struct Case {
        int language;
        int letterCount;
        Words expectedFiles;
    };
    // None of these files exists in the fresh asset root, so each reload reports every file it
    // tried and the errors reveal the names. Only English with five letters has three level files;
    // the other cases have one word list beside the dictionary. Language 7 with 8 letters shows
    // the bare names used when neither has a suffix.
    const Case cases[] = {
        {ConstDefine::LAN_EN, 5, {"WordDicEN5", "Level1WordLibEN5", "Level2WordLibEN5", "Level3WordLibEN5"}},
        {ConstDefine::LAN_DE, 5, {"WordDicDE5", "WordLibDE5"}},
        {ConstDefine::LAN_EN, 4, {"WordDicEN4", "WordLibEN4"}},
        {ConstDefine::LAN_PT, 6, {"WordDicPT6", "WordLibPT6"}},
        {7, 8, {"WordDic", "WordLib"}},
    };
    for (const Case& c : cases) {
        Player().SetSelectLanguage(c.language);
        Player().SetGuessLetterCount(c.letterCount);
        Manager().ReloadWordList();
        const Words& errors = Manager().GetLoadErrors();
        ASSERT_EQ(errors.size(), c.expectedFiles.size()) << c.language << "/" << c.letterCount;
        for (size_t i = 0; i < errors.size(); ++i) {
            // Searching backwards from position 0 tests for a prefix. The space after the name
            // matters: without it "WordDic" would also accept "WordDicEN5".
            EXPECT_EQ(errors[i].rfind("Word file " + c.expectedFiles[i] + " ", 0), 0u) << errors[i];
        }
    }
}

TEST_F(WordManagerTest, OtherLanguagesDrawDailyAndPracticeWordsFromTheirOneList) {
    WriteFile("WordDicDE5", "apfel\n");
    WriteFile("WordLibDE5", Lines(NumberedWords('G', 30)));
    Player().SetSelectLanguage(ConstDefine::LAN_DE);
    Manager().ReloadWordList();

    EXPECT_TRUE(Manager().IsAWord("APFEL"));
    const std::set<std::string> german = SetOf(NumberedWords('G', 30));
    // In a list of 30, steps of 200 come back to their start after three words, so the loop checks
    // where the words come from and not how many there are.
    for (const std::string& word : Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15))) {
        EXPECT_TRUE(german.count(word)) << word;
    }
    for (const std::string& word : Manager().GetPractice4WordList()) {
        EXPECT_TRUE(german.count(word)) << word;
    }
}

// ---- Daily words -------------------------------------------------------

TEST_F(WordManagerTest, GeneralFormatSwitchesToScientificBelowOneTenThousandth) {
    // Values are rounded to 15 digits before the notation is chosen: 0.000099999999999999999
    // rounds to 0.0001 and stays in fixed form, while 0.00001 has exponent -5 and becomes "1E-05".
    // Trailing zeros are dropped, and the exponent has at least two digits.
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.374515190628213, "0.374515190628213"},
        {0.94475651418588313, "0.944756514185883"},  // rounded to 15 digits
        {0.5, "0.5"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.000099999999999999999, "0.0001"},  // rounds up into fixed notation
        {0.0000123456789012346, "1.23456789012346E-05"},
        {0.00001, "1E-05"},
        {0.0, "0"},
        {100000.0, "100000"},
        {12345.678, "12345.678"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {-0.25, "-0.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(WordManager::FormatGeneral15(c.value), c.text) << c.value;
}

// The index counts characters of the formatted text, not decimals. In "0.374515190628213"
// characters 4 to 7 are "4515"; in "1.23456789012346E-05" they are "4567", although the number
// itself is far smaller. A start therefore lies between 0 and 9999.
TEST_F(WordManagerTest, DailyStartIndexIsTheFourCharactersFromIndexFour) {
    struct Case {
        double r;
        int start;
    };
    const Case cases[] = {
        {0.374515190628213, 4515},
        {0.944756514185883, 4756},
        {0.120045123456789, 45},     // leading zeros
        {0.0000123456789012346, 4567},  // scientific text: "1.23456789012346E-05"
        {0.5, 0},                    // too short to hold a start: no crash, start 0
        {0.123, 3},                   // "0.123": one character left
    };
    for (const Case& c : cases) EXPECT_EQ(WordManager::GetDailyStartIndex(c.r), c.start) << c.r;

    // The random number depends on the date alone. These two starts tie it to the text form, and
    // the tests below count from 4756 and 7715; a change to either part would give these dates
    // other words.
    EXPECT_EQ(WordManager::GetDailyStartIndex(Orvane::CommonUtils::GetFixedRandom(TimeTool::Date(2024, 3, 15))), 4756);
    EXPECT_EQ(WordManager::GetDailyStartIndex(Orvane::CommonUtils::GetFixedRandom(TimeTool::Date(2022, 1, 1))), 7715);
}

TEST_F(WordManagerTest, DailyWordsStepTwoHundredFromTheDatesStart) {
    // With 10000 words each possible start is a valid index, and 7715 + 3 * 200 = 8315 stays
    // inside the list, so nothing wraps here.
    const Words daily = NumberedWords('C', 10000);
    LoadDailyList(daily);
    EXPECT_EQ(Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15)),
              (Words{daily[4756], daily[4956], daily[5156], daily[5356]}));
    EXPECT_EQ(Manager().GetDaily4WordList(TimeTool::Date(2022, 1, 1)),
              (Words{daily[7715], daily[7915], daily[8115], daily[8315]}));
}

TEST_F(WordManagerTest, DailyWordsWrapAroundAndSkipAWordAlreadyTaken) {
    Words daily = NumberedWords('C', 4800);
    LoadDailyList(daily);
    // Start 4756: the next index 4956 wraps to 156.
    EXPECT_EQ(Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15)),
              (Words{daily[4756], daily[156], daily[356], daily[556]}));

    // Index 156 now repeats the word at 4756. Words are compared, not indices, so it is passed
    // over and one more step to 756 fills the fourth place.
    daily[156] = daily[4756];
    LoadDailyList(daily);
    EXPECT_EQ(Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15)),
              (Words{daily[4756], daily[356], daily[556], daily[756]}));
}

TEST_F(WordManagerTest, DailyWordsFollowTheLocalDateOfTheClock) {
    // The date is taken in local time, so the zone is fixed to make the two clock values fall on
    // the dates noted beside them.
    TestSupport::TimeZoneScope zone("UTC0");
    LoadDailyList(NumberedWords('C', 10000));
    Engine::Clock::SetNow(1710503999);  // 2024-03-15 11:59:59 UTC
    const Words today = Manager().GetDaily4WordList();
    EXPECT_EQ(today, Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15)));
    Engine::Clock::SetNow(1710547200);  // 2024-03-16 00:00:00 UTC
    EXPECT_NE(Manager().GetDaily4WordList(), today);
    // The clock is shared by the test program; left fixed, it would hand this date to later tests.
    Engine::Clock::UseSystemTime();
}

TEST_F(WordManagerTest, DailyWordsFromATooSmallListEndInsteadOfSpinning) {
    TestSupport::LogCapture log;
    // From 4756 the indices modulo 3 are 1, 0 and 2, so all three words are found, and the search
    // must stop although a fourth does not exist.
    LoadDailyList({"CAAAA", "CAAAB", "CAAAC"});
    EXPECT_EQ(SetOf(Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15))),
              (std::set<std::string>{"CAAAA", "CAAAB", "CAAAC"}));

    // 400 words: every second step lands on the same index again.
    LoadDailyList(NumberedWords('C', 400));
    // 4756 and 4956 fall on 356 and 156, and the next step is back at 356, so only two of the 400
    // words can be reached.
    EXPECT_EQ(Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15)).size(), 2u);

    WriteFile("Level3WordLibEN5", "");
    Manager().ReloadWordList();
    EXPECT_TRUE(Manager().GetDaily4WordList(TimeTool::Date(2024, 3, 15)).empty());
    EXPECT_EQ(Manager().GetDailyWord(7), "");
    EXPECT_TRUE(log.Has({"daily word list"}));
}

// ---- Practice words ----------------------------------------------------

TEST_F(WordManagerTest, PracticeTierFollowsTheEnglishFiveLetterWins) {
    // Each list has its own first letter, so a drawn word shows which tier it came from.
    const Words level1 = NumberedWords('A', 500), level2 = NumberedWords('B', 500), level3 = NumberedWords('C', 500);
    LoadEnglish({"CRANE"}, level1, level2, level3);
    struct Case {
        int wins;
        int tier;
    };
    // The tier does not simply rise with the wins: it falls back to 1 at 16 and to 2 at 46. The
    // pairs 15/16, 19/20, 45/46 and 49/50 stand on both sides of a change.
    const Case cases[] = {{0, 1}, {5, 2}, {15, 2}, {16, 1}, {19, 1}, {20, 2}, {25, 3},
                          {45, 3}, {46, 2}, {49, 2}, {50, 3}, {51, 3}};
    const Words* tiers[] = {&level1, &level2, &level3};
    // One player runs through all twelve cases and gathers used words. At most five cases share a
    // tier, so no more than 20 of its 500 words are used up.
    for (const Case& c : cases) {
        Player().SetPlayedRoundEN5(c.wins);
        const std::set<std::string> expected = SetOf(*tiers[c.tier - 1]);
        const Words words = Manager().GetPractice4WordList();
        ASSERT_EQ(words.size(), 4u) << "wins " << c.wins;
        EXPECT_EQ(SetOf(words).size(), 4u) << "four different words";
        for (const std::string& word : words) {
            EXPECT_TRUE(expected.count(word)) << "wins " << c.wins << ": " << word;
        }
    }
}

TEST_F(WordManagerTest, PracticeWordsAreRecordedAsUsedAndNotDrawnAgain) {
    LoadPracticeList(NumberedWords('A', 8));
    // At 20 rounds the rule about the last game's answers no longer applies, leaving the used
    // words as the only filter.
    Player().SetTotalPlayedRound(20);
    const Words first = Manager().GetPractice4WordList();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(Player().GetUsedWords(), first);

    // Only the other four words are still unused.
    const Words second = Manager().GetPractice4WordList();
    std::set<std::string> expected = SetOf(NumberedWords('A', 8));
    for (const std::string& word : first) expected.erase(word);
    EXPECT_EQ(SetOf(second), expected);
    ASSERT_EQ(Player().GetUsedWords().size(), 8u);
    // New words go behind the older ones in drawing order. The size assertion above must hold
    // first, or stepping four places from the start could leave the list.
    EXPECT_TRUE(std::equal(second.begin(), second.end(), Player().GetUsedWords().begin() + 4));
}

TEST_F(WordManagerTest, BelowTwentyPlayedRoundsTheLastGamesAnswersAreAvoided) {
    const Words list = NumberedWords('A', 8);
    LoadPracticeList(list);
    const Words last(list.begin(), list.begin() + 4);
    const std::set<std::string> others(list.begin() + 4, list.end());
    // A fresh record has no used words, so only the last-game rule keeps
    // the first four out; by chance alone all ten draws would avoid them
    // with a probability of (1/70)^10.
    for (int trial = 0; trial < 10; ++trial) {
        // Each trial needs a new record: the first draw marks four of the eight words as used,
        // which would decide the second draw by itself. The value 19 is the highest at which the
        // last-game rule applies.
        FreshPlayer().SetTotalPlayedRound(19);
        Player().SetLastGuessedWords(last);
        EXPECT_TRUE(Manager().IsRepeatWord({"XXXXX", last[2]}));
        EXPECT_EQ(SetOf(Manager().GetPractice4WordList()), others);
    }
}

TEST_F(WordManagerTest, FromTwentyPlayedRoundsOnlyTheUsedWordsKeepWordsFromRepeating) {
    const Words list = NumberedWords('A', 8);
    LoadPracticeList(list);
    const Words last(list.begin(), list.begin() + 4);
    bool repeatedALastAnswer = false;
    // A draw misses all four last answers with a chance of 1/70, so ten trials in a row would do
    // so by accident with (1/70)^10. One repeat is enough and ends the loop.
    for (int trial = 0; trial < 10 && !repeatedALastAnswer; ++trial) {
        FreshPlayer().SetTotalPlayedRound(20);
        Player().SetLastGuessedWords(last);
        repeatedALastAnswer = Manager().IsRepeatWord(Manager().GetPractice4WordList());
    }
    EXPECT_TRUE(repeatedALastAnswer);
}

TEST_F(WordManagerTest, IsRepeatWordComparesWithTheLastGuessedWords) {
    Player().SetLastGuessedWords({"CRANE", "SLATE", "PLANT", "BRICK"});
    // One shared word makes the whole list a repeat. The comparison minds case, and an empty list
    // repeats nothing.
    EXPECT_TRUE(Manager().IsRepeatWord({"ZZZZZ", "BRICK"}));
    EXPECT_FALSE(Manager().IsRepeatWord({"ZZZZZ", "crane"}));
    EXPECT_FALSE(Manager().IsRepeatWord({}));
}

TEST_F(WordManagerTest, PracticeWithTooFewFreshWordsRelaxesTheUsedWordsThenGivesUp) {
    TestSupport::LogCapture log;
    const Words list = NumberedWords('A', 6);
    LoadPracticeList(list);
    Player().SetTotalPlayedRound(20);
    // Four of the six words are used, leaving two fresh ones for a draw of four, so used words
    // have to be let in again.
    for (int i = 0; i < 4; ++i) Player().SetUsedWord(list[static_cast<size_t>(i)]);

    const Words relaxed = Manager().GetPractice4WordList();
    EXPECT_EQ(relaxed.size(), 4u);
    EXPECT_EQ(SetOf(relaxed).size(), 4u);
    EXPECT_TRUE(log.Has({"allowing recently used words"}));

    // The three lines hold two different words. The draw returns those two instead of filling up
    // with a repeat.
    LoadPracticeList({"AAAAA", "AAAAB", "AAAAA"});
    EXPECT_EQ(SetOf(Manager().GetPractice4WordList()), (std::set<std::string>{"AAAAA", "AAAAB"}));
    EXPECT_TRUE(log.Has({"only 2 usable words"}));

    WriteFile("Level1WordLibEN5", "");
    Manager().ReloadWordList();
    EXPECT_TRUE(Manager().GetPractice4WordList().empty());
    EXPECT_EQ(Manager().GetPracticeWord(), "");
}

TEST_F(WordManagerTest, NewPlayersGetALogLineForWordsWithFewLetters) {
    TestSupport::LogCapture log;
    // The four words have 20 letters in all but only four different ones, so the limits of 10 and
    // 12 in the log lines concern different letters, and the first attempt already meets them.
    LoadPracticeList({"AAAAA", "BBBBB", "CCCCC", "DDDDD"});
    struct Case {
        int totalPlayedRound;
        const char* line;
    };
    const Case cases[] = {
        {10, "获取到10个字母以内的单词组合，尝试次数：1"},
        {11, "获取到12个字母以内的单词组合，尝试次数：1"},
        {20, nullptr},
    };
    for (const Case& c : cases) {
        // A new record keeps words used in the previous case from blocking this four-word list,
        // and clearing the log keeps that case's line from matching.
        FreshPlayer().SetTotalPlayedRound(c.totalPlayedRound);
        log.Clear();
        EXPECT_EQ(Manager().GetPractice4WordList().size(), 4u);
        EXPECT_EQ(log.Has({"个字母以内的单词组合"}), c.line != nullptr) << c.totalPlayedRound;
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Has({c.line})) << log.All();
        }
    }
}

TEST_F(WordManagerTest, FourWordsComeFromTheModeOrTheCardMapForAnEventLevel) {
    TestSupport::LogCapture log;
    const Words daily = NumberedWords('C', 10000);
    // Daily words begin with C and practice words with A, which tells the two sources apart.
    LoadEnglish({"CRANE"}, NumberedWords('A', 500), {"CRANE"}, daily);

    // No event runs here: the level has no table record, so the card map's
    // fallback words.
    EXPECT_EQ(Manager().Get4WordList(GameType::Event, GameMode::None), OrvaneGame::CardMapManager::FALLBACK_WORDS);
    EXPECT_EQ(Manager().Get4WordList(GameType::Normal, GameMode::Daily), Manager().GetDaily4WordList());
    const std::set<std::string> level1 = SetOf(NumberedWords('A', 500));
    for (const std::string& word : Manager().Get4WordList(GameType::Normal, GameMode::Practice)) {
        EXPECT_TRUE(level1.count(word)) << word;
    }
}

TEST_F(WordManagerTest, WithoutAPlayerRecordTheEnglishDefaultsApply) {
    // The player has to go before the reload, so that the file names are chosen without a record
    // to ask.
    GameFacade::ResetForTests();
    LoadEnglish({"CRANE"}, NumberedWords('A', 10), {"BBBBB"}, {"CCCCC"});
    EXPECT_TRUE(Manager().IsAWord("CRANE"));
    // Levels 2 and 3 hold one word each, so four words can only come from level 1. Without a
    // record there are no last answers either, and nothing counts as a repeat.
    EXPECT_EQ(Manager().GetPractice4WordList().size(), 4u);
    EXPECT_FALSE(Manager().IsRepeatWord({"AAAAA"}));
}

}  // namespace
