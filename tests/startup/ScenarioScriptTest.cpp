/*
 * Feeds text to the scenario parser, its time parser and the command-line parser, and checks the
 * values or error messages that come back; no scenario is run. Good lines go through ParseOne,
 * which turns a one-line script into its single command, while bad lines are set inside a longer
 * script so that the reported line number can be checked too. The parsers share one contract: an
 * optional that is empty on failure. Script and command-line parsing also fill an error object
 * passed in by the caller. The tests that read local times set the time zone first, since the same
 * text means another instant elsewhere.
 */
#include "startup/ScenarioScript.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "startup/CommandLine.h"
#include "support/TimeZoneScope.h"

namespace Brickfold::Scripts {
namespace {

using Kind = ScenarioCommand::Kind;

// A line that fails to parse is reported without stopping the test, and a default command goes
// back, so the table loop still reaches the remaining cases. The size check guards the index below
// it. A script that parses to some other number of commands also gives the default command, and
// then only the caller's own comparisons can show it.
ScenarioCommand ParseOne(const std::string& line) {
    ScenarioScript::ParseError error;
    const auto script = ScenarioScript::Parse(line, error);
    EXPECT_TRUE(script.has_value()) << line << ": " << error.message;
    if (!script || script->GetCommands().size() != 1) return {};
    return script->GetCommands()[0];
}

TEST(ScenarioScriptTest, EveryCommandParsesWithItsArguments) {
    struct Case {
        std::string line;
        Kind kind;
        std::string path;
        std::string text;
    };
    // Only kind, path and text are compared through this table; numbers, keys, colours and sizes
    // are checked after the loop. A few rows carry a rule of their own: typed letters come back in
    // upper case, a "#" after the command starts a comment but inside quotes is plain text, and \"
    // within quotes becomes a bare quote.
    const std::vector<Case> cases = {
        {"wait 1.5", Kind::Wait, "", ""},
        {"frames 12", Kind::Frames, "", ""},
        {"tap CoreGameView/dailyBtn", Kind::Tap, "CoreGameView/dailyBtn", ""},
        {"drag LevelView/pageView -360 0", Kind::Drag, "LevelView/pageView", ""},
        {"drag LevelView/pageView 10.5 -2 0.5", Kind::Drag, "LevelView/pageView", ""},
        {"key enter", Kind::Key, "", "enter"},
        {"type crane", Kind::Type, "", "CRANE"},
        {"now @1710496800", Kind::Now, "", ""},
        {"pause", Kind::Pause, "", ""},
        {"resume   # back again", Kind::Resume, "", ""},
        {"quit", Kind::Quit, "", ""},
        {"gm Win 3", Kind::Gm, "", "Win"},
        {"gm AddItem", Kind::Gm, "", "AddItem"},
        {"expect GameWinView visible", Kind::ExpectVisible, "GameWinView", ""},
        {"expect GameWinView hidden", Kind::ExpectHidden, "GameWinView", ""},
        {R"(expect CoreGameView/tipsText text "Not in \"word\" list #1")", Kind::ExpectText, "CoreGameView/tipsText",
         R"(Not in "word" list #1)"},
        {"expect CoreGameView/dailyBtn_Img sprite tex_daily_d", Kind::ExpectSprite, "CoreGameView/dailyBtn_Img",
         "tex_daily_d"},
        {R"(expect-log "当前词")", Kind::ExpectLog, "", "当前词"},
        {R"(expect-log-path "Tessary/a.png")", Kind::ExpectLogPath, "", "Tessary/a.png"},
        {"expect-analytics firebase ShowSetting", Kind::ExpectAnalytics, "firebase", "ShowSetting"},
        {"expect-analytics end", Kind::ExpectAnalyticsEnd, "", ""},
        {"expect-analytics skip 9", Kind::SkipAnalytics, "", ""},
        {R"(expect-record rvAdWatched "1")", Kind::ExpectRecord, "rvAdWatched", "1"},
        {"expect-record userId set", Kind::ExpectRecord, "userId", ""},
        {"note-record userId", Kind::NoteRecord, "userId", ""},
        {"dump", Kind::Dump, "", ""},
        {"dump CoreGameView/leftTop", Kind::Dump, "CoreGameView/leftTop", ""},
        {"screenshot dark-mode.png", Kind::Screenshot, "", "dark-mode.png"},
        {"screenshot small.png 450x800", Kind::Screenshot, "", "small.png"},
        {"expect CoreGameView/dailyBtn seamless", Kind::ExpectSeamless, "CoreGameView/dailyBtn", ""},
        {"expect CoreGameView/leftTop/row0/square0 pixel 0.5,0.66,0.36", Kind::ExpectPixel,
         "CoreGameView/leftTop/row0/square0", ""},
        {"expect GameWinView contrast", Kind::ExpectContrast, "GameWinView", ""},
        {"contrast-exception dailyBtnText 1.97", Kind::ContrastException, "dailyBtnText", ""},
    };
    for (const Case& c : cases) {
        const ScenarioCommand command = ParseOne(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.path, c.path) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
    // The numeric fields are shared between commands, so their meaning depends on the kind:
    // seconds holds a wait, a drag's duration, a point in time or a contrast ratio, and count
    // holds frames, a debug command's argument or a number of events to skip.
    EXPECT_DOUBLE_EQ(ParseOne("wait 1.5").seconds, 1.5);
    EXPECT_EQ(ParseOne("frames 12").count, 12);
    EXPECT_EQ(ParseOne("key enter").key, Engine::Key::Enter);
    // The distance to the right comes first and the distance upwards second, so -2 here means two
    // units down. The last number is the duration.
    const ScenarioCommand drag = ParseOne("drag X 10.5 -2 0.5");
    EXPECT_FLOAT_EQ(drag.offset.x, 10.5f);
    EXPECT_FLOAT_EQ(drag.offset.y, -2.0f);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    // With only two numbers the duration falls back to the default, which is why "drag X 1 0" has
    // to parse without a third.
    EXPECT_DOUBLE_EQ(ParseOne("drag X 1 0").seconds, ScenarioScript::DEFAULT_DRAG_SECONDS);
    EXPECT_EQ(ParseOne("gm Win 3").count, 3);
    EXPECT_DOUBLE_EQ(ParseOne("now @1710496800").seconds, 1710496800.0);
    EXPECT_EQ(ParseOne("expect-analytics skip 9").count, 9);
    // Values keep their "=" and commas; "*" is kept as written.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // Each argument is split at its first "=", so eq=a=b gives the name "eq" and the value "a=b".
    // The comparison is between vectors, so the order written in the line has to survive as well.
    EXPECT_EQ(ParseOne("expect-analytics firebase X realWord=A,B eq=a=b userID=*").parameters,
              (Parameters{{"realWord", "A,B"}, {"eq", "a=b"}, {"userID", "*"}}));
    // The known ratio travels in the seconds field; this command has no duration.
    EXPECT_DOUBLE_EQ(ParseOne("contrast-exception letter 2.74").seconds, 2.74);

    // Three numbers leave hasAlpha false. The flag is what tells a colour without an alpha from
    // one whose alpha is 0, as in the second line below, where spaces after the commas are
    // accepted too.
    const ScenarioCommand rgb = ParseOne("expect X/y color 0.5,0.25,1");
    EXPECT_EQ(rgb.kind, Kind::ExpectColor);
    EXPECT_FALSE(rgb.hasAlpha);
    EXPECT_FLOAT_EQ(rgb.color.g, 0.25f);
    const ScenarioCommand rgba = ParseOne("expect X/y color 0.5, 0.25, 1, 0");
    EXPECT_TRUE(rgba.hasAlpha);
    EXPECT_FLOAT_EQ(rgba.color.a, 0.0f);

    // Pictures are 0 x 0 (the default size) unless the line gives one.
    const ScenarioCommand plain = ParseOne("screenshot a.png");
    EXPECT_EQ(plain.width, 0);
    const ScenarioCommand small = ParseOne("screenshot a.png 450x800");
    EXPECT_EQ(small.width, 450);
    EXPECT_EQ(small.height, 800);
    // The optional size is read for the seamless expectation in the same WIDTHxHEIGHT form as for
    // a screenshot.
    const ScenarioCommand wide = ParseOne("expect X seamless 1280x720");
    EXPECT_EQ(wide.width, 1280);
    EXPECT_EQ(wide.height, 720);
}

TEST(ScenarioScriptTest, MalformedLinesNameTheirLine) {
    struct Case {
        std::string line;
        std::string fragment;
    };
    // Each row pairs a line with a piece of the message it must produce. Several rows sit just
    // outside a limit: 86400.5 seconds against 86400, 61 seconds of drag against 60, a ratio of
    // 0.5 against a lowest of 1. Others use huge numbers such as 1e300, which must be refused by
    // the range check and not reach a conversion. The limit of 5184000 frames is 86400 times 60.
    const std::vector<Case> cases = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "missing the seconds"},
        {"wait -1", "wait needs seconds"},
        {"wait soon", "wait needs seconds"},
        {"frames 1.5", "whole number"},
        {"wait 1e300", "wait needs seconds (a number from 0 to 86400)"},
        {"wait 86400.5", "wait needs seconds"},
        {"frames 9223372036854775807", "frames needs a whole number from 0 to 5184000"},
        {"now @9223372036854775807", "bad time"},
        {"tap", "missing the element's path"},
        {"tap A B", "unexpected \"B\""},
        {"drag X", "missing the distance to the right"},
        {"drag X 10", "missing the distance upwards"},
        {"drag X left 0", "drag needs the distance to the right"},
        {"drag X 0 1e300", "drag needs the distance upwards (a number from -10000 to 10000)"},
        {"drag X 0 0 -1", "a drag takes seconds from 0 to 60"},
        {"drag X 0 0 61", "a drag takes seconds from 0 to 60"},
        {"drag X 0 0 1 2", "unexpected \"2\""},
        {"key Space", "unknown key \"Space\""},
        {"type CR4NE", "letters A to Z"},
        {"now tomorrow", "bad time"},
        {"gm Lose", "unknown debug command"},
        {"gm Win many", "whole number"},
        {"pause now", "unexpected \"now\""},
        {"expect X", "missing what to expect"},
        {"expect X shown", "unknown expectation \"shown\""},
        {"expect X text plain", "in double quotes"},
        {R"(expect X text "open)", "no closing quote"},
        {"expect X color 1,2", "R,G,B"},
        {"expect X color 1,2,3,4,5", "R,G,B"},
        {"expect X color red", "R,G,B"},
        {"screenshot a.png 450by800", "WIDTHxHEIGHT"},
        {"screenshot a.png 0x800", "WIDTHxHEIGHT"},
        {"screenshot a.png 450x", "WIDTHxHEIGHT"},
        {"screenshot a.png 9000x800", "WIDTHxHEIGHT"},
        {"screenshot a.png 450x800 again", "unexpected \"again\""},
        {"expect X seamless -450x800", "WIDTHxHEIGHT"},
        {"expect X contrast 4.5", "unexpected \"4.5\""},
        {"contrast-exception letter", "missing the known ratio"},
        {"contrast-exception letter 0.5", "from 1 to 21"},
        {"contrast-exception letter high", "from 1 to 21"},
        {"expect-log nothing", "in double quotes"},
        {"expect-analytics", "missing the service"},
        {"expect-analytics firebase", "missing the event's name"},
        {"expect-analytics firebase X =1", "NAME=VALUE"},
        {"expect-analytics firebase X realWord", "NAME=VALUE"},
        {"expect-analytics skip some", "skip needs a whole number"},
        {"expect-analytics end now", "unexpected \"now\""},
        {R"(expect-log "a\b")", "backslash"},
        {"expect-record userId", "missing what the field must be"},
        {"expect-record userId 7", "a text in quotes, set or noted, found 7"},
        {"note-record", "missing the record's field"},
    };
    for (const Case& c : cases) {
        ScenarioScript::ParseError error;
        // The bad line is the fourth: a comment, an empty line and a good command stand before it.
        // Expecting 4 therefore shows that skipped lines are still counted. The good command after
        // it matters for cases like the open quote, whose error must stay on its own line.
        const std::string script = "# a scenario\n\nwait 1\n" + c.line + "\nwait 1\n";
        EXPECT_FALSE(ScenarioScript::Parse(script, error).has_value()) << c.line;
        EXPECT_EQ(error.line, 4) << c.line;
        // Only a fragment has to match, so the rest of a message can be reworded without touching
        // the table.
        EXPECT_NE(error.message.find(c.fragment), std::string::npos) << c.line << " -> " << error.message;
    }
}

TEST(ScenarioScriptTest, CommentsBlankLinesAndWindowsLineEndsAreSkipped) {
    ScenarioScript::ParseError error;
    // Line ends are mixed on purpose: the carriage return after "wait 1" must not become part of
    // the number, and the last line has no line end at all. Counting goes comment 1, empty 2,
    // spaces 3, wait 4, indented comment 5, quit 6, which gives the line numbers expected below.
    const auto script = ScenarioScript::Parse("# args: --now @0\r\n\r\n   \nwait 1\r\n  # indented\nquit", error);
    ASSERT_TRUE(script.has_value()) << error.message;
    ASSERT_EQ(script->GetCommands().size(), 2u);
    EXPECT_EQ(script->GetCommands()[0].line, 4);
    EXPECT_EQ(script->GetCommands()[1].kind, Kind::Quit);
    EXPECT_EQ(script->GetCommands()[1].line, 6);
}

TEST(ScenarioScriptTest, TimesAreLocalIsoOrUnixSeconds) {
    // In this POSIX form the sign is reversed: "IST-5:30" is five and a half hours ahead of UTC.
    // Ten o'clock there is 04:30 UTC, so the result is 1710496800 - 19800 = 1710477000. The "@"
    // form counts from the Unix epoch and ignores the zone.
    TestSupport::TimeZoneScope kolkata("IST-5:30");
    EXPECT_EQ(ScenarioScript::ParseTime("2024-03-15T10:00:00"), 1710477000.0);
    EXPECT_EQ(ScenarioScript::ParseTime("2024-03-15T10:00"), 1710477000.0);
    EXPECT_EQ(ScenarioScript::ParseTime("@1710496800"), 1710496800.0);
    EXPECT_EQ(ScenarioScript::ParseTime("@-60"), -60.0);
    {
        // The same text read in UTC gives the larger number, which proves that the zone in force
        // at the call is used. The second time below is the last second of a leap day.
        TestSupport::TimeZoneScope utc("UTC0");
        EXPECT_EQ(ScenarioScript::ParseTime("2024-03-15T10:00:00"), 1710496800.0);
        EXPECT_EQ(ScenarioScript::ParseTime("2024-02-29T23:59:59"), 1709251199.0);
    }
    // Each text breaks one rule: a day the month does not have, a space for the "T", no time at
    // all, hour 24, a month of one digit, a zone suffix, "@" without digits, a fraction after "@",
    // seconds without "@", and nothing.
    for (const char* bad : {"2024-02-30T10:00:00", "2023-02-29T00:00:00", "2024-03-15 10:00:00", "2024-03-15",
                            "2024-03-15T24:00:00", "2024-3-15T10:00:00", "2024-03-15T10:00:00Z", "@", "@12.5",
                            "1710496800", ""})
        EXPECT_FALSE(ScenarioScript::ParseTime(bad).has_value()) << bad;
}

TEST(ScenarioScriptTest, TimesOutsideTheYears1To9999AreRefused) {
    TestSupport::TimeZoneScope utc("UTC0");
    // These are the two ends of the accepted range, both included: the first second of year 1 and
    // the last second of year 9999, in UTC.
    EXPECT_EQ(ScenarioScript::ParseTime("@-62135596800"), -62135596800.0);
    EXPECT_EQ(ScenarioScript::ParseTime("@253402300799"), 253402300799.0);
    EXPECT_EQ(ScenarioScript::ParseTime("9999-12-31T23:59:59"), 253402300799.0);
    // 253402300800 and -62135596801 are one second outside the range. The first two are the limits
    // of a signed 64-bit integer, and the twenty-digit number does not even fit in one, so
    // overflow while reading digits must also end in a refusal.
    for (const char* extreme : {"@9223372036854775807", "@-9223372036854775808", "@253402300800", "@-62135596801",
                                "@99999999999999999999", "0000-12-31T23:59:59"})
        EXPECT_FALSE(ScenarioScript::ParseTime(extreme).has_value()) << extreme;
}

TEST(CommandLineTest, OptionsAndTheirErrors) {
    std::string error;
    // A repeated --setting adds a pair, and the pairs keep their order. "empty=" is a valid
    // setting whose value is the empty string.
    const auto options = CommandLine::Parse(
        {"--headless", "--data-dir", "/tmp/d", "--now", "@100", "--log", "--script", "a.scenario", "--setting",
         "ads.house.fill=false", "--setting", "empty="},
        error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->log);
    EXPECT_EQ(options->dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options->script, std::filesystem::path("a.scenario"));
    EXPECT_EQ(options->now, 100.0);
    EXPECT_TRUE(CommandLine::Parse({"--version"}, error)->version);
    EXPECT_EQ(options->settings, (std::vector<std::pair<std::string, std::string>>{{"ads.house.fill", "false"},
                                                                                   {"empty", ""}}));

    // An option at the end of the list has no value to take, so it is an error and not an empty
    // value. For --setting both the "=" and a key before it are required; only the value may be
    // empty.
    for (const auto& [args, fragment] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--script"}, "--script needs a value"},
             {{"--now", "noon"}, "bad time for --now"},
             {{"--now", "@9223372036854775807"}, "bad time for --now: @9223372036854775807"},
             {{"--fast"}, "unknown option --fast"},
             {{"--setting", "ads.house.fill"}, "--setting needs KEY=VALUE"},
             {{"--setting", "=true"}, "--setting needs KEY=VALUE"}}) {
        EXPECT_FALSE(CommandLine::Parse(args, error).has_value());
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Brickfold::Scripts
