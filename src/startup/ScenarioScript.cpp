/*
 * Turns the text of a scenario script into a list of commands, or into the first error with its
 * line number. Parse cuts the text into lines, Tokenize splits each line into words and quoted
 * texts, and a fresh LineParser reads those tokens from left to right into one command. Anything
 * wrong within a line is thrown as a LineError and caught in Parse, so one bad line means no
 * script at all. ParseTime serves the "now" command too and turns a written time into Unix
 * seconds.
 */
#include "startup/ScenarioScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

#include "startup/GMCommand.h"

namespace Brickfold::Scripts {
namespace {

using Kind = ScenarioCommand::Kind;

// The quoted flag keeps a literal text apart from a bare word with the same letters: expect-record
// reads "set" in quotes as a value to compare and a bare set as a kind of check.
struct Token {
    std::string text;
    bool quoted = false;
};

// Thrown inside the parser only; Parse turns it into a ParseError.
struct LineError {
    std::string message;
};

// Splits a line into words and quoted texts; an unquoted '#' ends the line.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            // Only a '#' where a token would begin gets here. Inside a word it is an ordinary
            // character, so A#1 stays one word.
            break;
        } else if (c == '"') {
            Token token{"", true};
            // The loop ends only at the closing quote or by throwing. As the caller passes a
            // single line, a quoted text cannot run on into the next one.
            for (++i;; ++i) {
                if (i >= line.size()) throw LineError{"a text in quotes has no closing quote"};
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
                        throw LineError{"in quotes, a backslash may only come before \" or \\"};
                    ++i;
                }
                token.text += line[i];
            }
            ++i;
            // Refuses "a"b, which would otherwise silently become two tokens. A '#' directly after
            // the quote is allowed and starts a comment.
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                throw LineError{"a closing quote must be followed by a space"};
            tokens.push_back(std::move(token));
        } else {
            Token token;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                if (line[i] == '"') throw LineError{"a quote inside a word; put the whole text in quotes"};
                token.text += line[i++];
            }
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

// Accepts the text only if all of it is one finite number. "1.5s" fails because parsing stops
// before its end, an empty text fails, and "inf" and "nan", which from_chars reads, are refused by
// isfinite. Callers can therefore compare the result with their limits without thinking of NaN.
std::optional<double> ToNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// As strict as ToNumber: "1.5" and "1e3" are refused because characters are left over, and a value
// beyond 64 bits is an error. Negative numbers pass, so callers that need a lower bound check it
// themselves.
std::optional<int64_t> ToInteger(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Good for one line and one use: mNext only moves forward, and the Parse methods fill mCommand in
// place as they consume tokens. Each argument must be read in the order in which it is written.
class LineParser {
public:
    LineParser(std::vector<Token> tokens, int line) : mTokens(std::move(tokens)) { mCommand.line = line; }

    ScenarioCommand Parse() {
        const std::string name = Word("a command");
        if (name == "wait") ParseWait();
        else if (name == "frames") ParseFrames();
        else if (name == "tap") Set(Kind::Tap).path = Word("the element's path");
        else if (name == "drag") ParseDrag();
        else if (name == "key") ParseKey();
        else if (name == "type") ParseType();
        else if (name == "now") ParseNow();
        else if (name == "pause") Set(Kind::Pause);
        else if (name == "resume") Set(Kind::Resume);
        else if (name == "quit") Set(Kind::Quit);
        else if (name == "gm") ParseGm();
        else if (name == "expect") ParseExpect();
        else if (name == "expect-log") Set(Kind::ExpectLog).text = Quoted("the text of the debug line");
        else if (name == "expect-log-path") Set(Kind::ExpectLogPath).text = Quoted("the text of the debug line");
        else if (name == "expect-analytics") ParseExpectAnalytics();
        else if (name == "expect-record") ParseExpectRecord();
        else if (name == "note-record") Set(Kind::NoteRecord).path = Word("the record's field");
        else if (name == "contrast-exception") ParseContrastException();
        else if (name == "dump") ParseDump();
        else if (name == "screenshot") ParseScreenshot();
        else throw LineError{"unknown command \"" + name + "\""};
        // The command's own parser has taken all it wants by now, so a leftover token is an error:
        // "pause 3" is refused because of the 3.
        if (mNext < mTokens.size()) throw LineError{"unexpected \"" + mTokens[mNext].text + "\" after the command"};
        return mCommand;
    }

private:
    // Changes the kind alone and keeps fields that are already filled, which ParseExpect relies on
    // for its path. Returning the command lets a caller fill a field in the same statement.
    ScenarioCommand& Set(Kind kind) {
        mCommand.kind = kind;
        return mCommand;
    }

    bool HasMore() const { return mNext < mTokens.size(); }

    // Takes the next token or throws when the line has run out. The reference stays valid for the
    // parser's life, since mTokens does not change after construction. The wording in what
    // completes the error message, as in "missing the time".
    const Token& Next(const char* what) {
        if (!HasMore()) throw LineError{std::string("missing ") + what};
        return mTokens[mNext++];
    }

    std::string Word(const char* what) {
        const Token& token = Next(what);
        if (token.quoted) throw LineError{std::string("expected ") + what + ", found a text in quotes"};
        return token.text;
    }

    std::string Quoted(const char* what) {
        const Token& token = Next(what);
        if (!token.quoted) throw LineError{std::string("expected ") + what + " in double quotes, found " + token.text};
        return token.text;
    }

    void ParseExpectAnalytics() {
        const std::string service = Word("the service (firebase, adjust, facebook), end or skip");
        // end and skip are tested before the word is taken as a service, so these two names are
        // reserved.
        if (service == "end") {
            Set(Kind::ExpectAnalyticsEnd);
            return;
        }
        if (service == "skip") {
            const std::string text = Word("the number of lines to skip");
            const std::optional<int64_t> count = ToInteger(text);
            if (!count || *count < 0) throw LineError{"skip needs a whole number of lines, found " + text};
            Set(Kind::SkipAnalytics).count = *count;
            return;
        }
        Set(Kind::ExpectAnalytics).path = service;
        mCommand.text = Word("the event's name");
        while (HasMore()) {
            const std::string parameter = Word("a parameter NAME=VALUE");
            // Splits at the first '=', so a=b=c gives the name a and the value b=c. An empty value
            // (a=) is accepted, an empty name (=b) is not.
            const size_t equals = parameter.find('=');
            if (equals == std::string::npos || equals == 0)
                throw LineError{"expected a parameter NAME=VALUE, found " + parameter};
            mCommand.parameters.emplace_back(parameter.substr(0, equals), parameter.substr(equals + 1));
        }
    }

    void ParseWait() {
        const std::string text = Word("the seconds to wait");
        const std::optional<double> seconds = ToNumber(text);
        // The message spells out the limit, so a change to MAX_WAIT_SECONDS must be made in the
        // text as well. The same holds for the limits of drag and frames.
        if (!seconds || *seconds < 0 || *seconds > ScenarioScript::MAX_WAIT_SECONDS)
            throw LineError{"wait needs seconds (a number from 0 to 86400), found " + text};
        Set(Kind::Wait).seconds = *seconds;
    }

    void ParseDrag() {
        Set(Kind::Drag).path = Word("the element's path");
        const double limit = ScenarioScript::MAX_DRAG_DISTANCE;
        auto distance = [&](const char* what) {
            const std::string text = Word(what);
            const std::optional<double> value = ToNumber(text);
            if (!value || std::fabs(*value) > limit)
                throw LineError{std::string("drag needs ") + what + " (a number from -10000 to 10000), found " + text};
            return static_cast<float>(*value);
        };
        // Two separate statements, because each call consumes a token and the horizontal distance
        // is written first.
        mCommand.offset.x = distance("the distance to the right");
        mCommand.offset.y = distance("the distance upwards");
        // Set before the early return, so a drag without a duration gets the default.
        mCommand.seconds = ScenarioScript::DEFAULT_DRAG_SECONDS;
        if (!HasMore()) return;
        const std::string text = Word("the seconds the drag takes");
        const std::optional<double> seconds = ToNumber(text);
        if (!seconds || *seconds < 0 || *seconds > ScenarioScript::MAX_DRAG_SECONDS)
            throw LineError{"a drag takes seconds from 0 to 60, found " + text};
        mCommand.seconds = *seconds;
    }

    void ParseFrames() {
        const std::string text = Word("the number of frames");
        const std::optional<int64_t> count = ToInteger(text);
        // At the runner's 1/60 s frames, 5184000 frames last 86400 seconds, the same span that
        // wait allows.
        if (!count || *count < 0 || *count > ScenarioScript::MAX_FRAMES)
            throw LineError{"frames needs a whole number from 0 to 5184000, found " + text};
        Set(Kind::Frames).count = *count;
    }

    void ParseExpectRecord() {
        Set(Kind::ExpectRecord).path = Word("the record's field");
        const Token& token = Next("what the field must be: a text in quotes, set or noted");
        // A quoted text leaves recordCheck as it was, so the command's initial value stands for
        // the plain comparison.
        if (token.quoted) {
            mCommand.text = token.text;
        } else if (token.text == "set") {
            mCommand.recordCheck = ScenarioCommand::RecordCheck::Set;
        } else if (token.text == "noted") {
            mCommand.recordCheck = ScenarioCommand::RecordCheck::Noted;
        } else {
            throw LineError{"expect-record needs a text in quotes, set or noted, found " + token.text};
        }
    }

    void ParseKey() {
        const std::string name = Word("the key's name");
        const Engine::Key key = Engine::KeyFromName(name.c_str());
        // Key::Count is what KeyFromName yields for a name it does not know, so it must never be
        // stored as a key.
        if (key == Engine::Key::Count)
            throw LineError{"unknown key \"" + name + "\" (A to Z, Enter, Backspace, Escape)"};
        Set(Kind::Key).key = key;
        mCommand.text = name;
    }

    void ParseType() {
        std::string word = Word("the word to type");
        for (char& c : word) {
            // The second test keeps to ASCII, because isalpha may accept bytes above 127 in some
            // locales.
            if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127)
                throw LineError{"type takes letters A to Z only, found " + word};
            // Lower case is accepted and stored as capitals: cat becomes CAT.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        Set(Kind::Type).text = word;
    }

    void ParseNow() {
        const std::string text = Word("the time");
        const std::optional<double> seconds = ScenarioScript::ParseTime(text);
        if (!seconds)
            throw LineError{"bad time \"" + text + "\" (local 2024-03-15T10:00:00, or @unixseconds; years 1 to 9999)"};
        // Here seconds holds a point in Unix time, not a duration as it does for wait and drag.
        Set(Kind::Now).seconds = *seconds;
    }

    void ParseGm() {
        const std::string name = Word("the debug command");
        if (!Orvane::GMCommand::IsKnown(name)) throw LineError{"unknown debug command \"" + name + "\" (AddItem, Win)"};
        Set(Kind::Gm).text = name;
        if (!HasMore()) return;
        const std::string text = Word("the command's number");
        const std::optional<int64_t> num = ToInteger(text);
        // Narrower than the 64 bits ToInteger reads: 2147483648 is refused, while negative numbers
        // down to INT32_MIN pass.
        if (!num || *num < INT32_MIN || *num > INT32_MAX) throw LineError{"gm takes a whole number, found " + text};
        mCommand.count = *num;
    }

    void ParseExpect() {
        // The path is written before the expectation, so it is stored while the kind is still
        // unknown.
        mCommand.path = Word("the element's path");
        const std::string what = Word("what to expect (visible, hidden, text, color, sprite, pixel, seamless, contrast)");
        if (what == "visible") Set(Kind::ExpectVisible);
        else if (what == "hidden") Set(Kind::ExpectHidden);
        else if (what == "text") Set(Kind::ExpectText).text = Quoted("the text");
        else if (what == "sprite") Set(Kind::ExpectSprite).text = Word("the sprite's name");
        else if (what == "color") ParseColor();
        else if (what == "pixel") {
            ParseColor();
            // Must come after ParseColor, which sets the kind to ExpectColor. In the other order a
            // pixel check would turn into a colour check.
            mCommand.kind = Kind::ExpectPixel;
        } else if (what == "seamless") {
            Set(Kind::ExpectSeamless);
            ParseSize();
        } else if (what == "contrast") {
            Set(Kind::ExpectContrast);
        } else {
            throw LineError{"unknown expectation \"" + what +
                            "\" (visible, hidden, text, color, sprite, pixel, seamless, contrast)"};
        }
    }

    void ParseContrastException() {
        Set(Kind::ContrastException).path = Word("the end of the texts' path");
        const std::string text = Word("the known ratio");
        const std::optional<double> ratio = ToNumber(text);
        if (!ratio || *ratio < 1 || *ratio > 21) throw LineError{"a contrast ratio is from 1 to 21, found " + text};
        // The ratio travels in the seconds field. Contrast ratios run from 1 for equal colours to
        // 21 for black on white, hence the limits above.
        mCommand.seconds = *ratio;
    }

    void ParseScreenshot() {
        Set(Kind::Screenshot).text = Word("the picture's file name");
        ParseSize();
    }

    // An optional WIDTHxHEIGHT in pixels, each from 1 to 8192.
    void ParseSize() {
        // Without a size, width and height keep the values the command started with.
        if (!HasMore()) return;
        const std::string text = Word("the picture's size");
        // For 450x800 this is 3, giving "450" and "800". Without an x it is the text's length, so
        // the height stays empty and the size is refused. A second x, as in 450x800x2, fails
        // because "800x2" is no integer.
        const size_t x = std::min(text.find('x'), text.size());
        const std::optional<int64_t> width = ToInteger(std::string_view(text).substr(0, x));
        const std::optional<int64_t> height =
            x < text.size() ? ToInteger(std::string_view(text).substr(x + 1)) : std::nullopt;
        constexpr int64_t kLargest = 8192;
        if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest)
            throw LineError{"a picture's size is WIDTHxHEIGHT in pixels (1 to 8192 each, like 450x800), found " + text};
        mCommand.width = static_cast<int>(*width);
        mCommand.height = static_cast<int>(*height);
    }

    // R,G,B[,A]; spaces after the commas are allowed.
    void ParseColor() {
        // Joins all remaining words, so "1, 0.5, 0" becomes "1,0.5,0". A colour therefore has to
        // be the last thing on its line.
        std::string text;
        while (HasMore()) text += Word("the colour");
        float channels[4] = {0, 0, 0, 1};
        size_t count = 0;
        size_t start = 0;
        // Uses <= so that a trailing comma or an empty text yields one more, empty number, which
        // is refused. For "1,0.5,0" start goes 0, 2, 6 and then 8, past the length of 7, which
        // ends the loop.
        while (start <= text.size()) {
            const size_t comma = std::min(text.find(',', start), text.size());
            const std::optional<double> value = ToNumber(std::string_view(text).substr(start, comma - start));
            // Checking count before the write below keeps a fifth number from landing outside
            // channels.
            if (!value || count >= 4) throw LineError{"color needs R,G,B or R,G,B,A numbers, found " + text};
            channels[count++] = static_cast<float>(*value);
            start = comma + 1;
        }
        if (count < 3) throw LineError{"color needs R,G,B or R,G,B,A numbers, found " + text};
        Set(Kind::ExpectColor).color = {channels[0], channels[1], channels[2], channels[3]};
        // Tells R,G,B from R,G,B,1, which fill the four channels alike.
        mCommand.hasAlpha = count == 4;
    }

    void ParseDump() {
        Set(Kind::Dump);
        if (HasMore()) mCommand.path = Word("the element's path");
    }

    std::vector<Token> mTokens;
    size_t mNext = 0;
    ScenarioCommand mCommand;
};

// "YYYY-MM-DDTHH:MM[:SS]" in fixed widths.
bool ReadIsoFields(std::string_view text, std::tm& tm) {
    auto digits = [&text](size_t at, size_t width, int& out) {
        if (at + width > text.size()) return false;
        out = 0;
        for (size_t i = at; i < at + width; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    // 16 characters without seconds, 19 with them. This has to come first, as the separator checks
    // index the text directly.
    if (text.size() != 16 && text.size() != 19) return false;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
    if (text.size() == 19 && text[16] != ':') return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(0, 4, year) || !digits(5, 2, month) || !digits(8, 2, day) || !digits(11, 2, hour) ||
        !digits(14, 2, minute) || (text.size() == 19 && !digits(17, 2, second)))
        return false;
    // The digits cannot give a negative value, so hour, minute and second need only upper bounds.
    // Day 31 passes for every month here; ParseTime finds the days that do not exist.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return false;
    tm = {};
    // std::tm counts years from 1900 and months from 0, so 2024-03 is stored as 124 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return true;
}

}  // namespace

// Gives Unix seconds, or nothing for a malformed or out-of-range time. The @ form means the same
// moment everywhere, while the other form is read in the machine's time zone.
std::optional<double> ScenarioScript::ParseTime(std::string_view text) {
    if (text.starts_with('@')) {
        const std::optional<int64_t> seconds = ToInteger(text.substr(1));
        if (!seconds || *seconds < EARLIEST_TIME || *seconds > LATEST_TIME) return std::nullopt;
        return static_cast<double>(*seconds);
    }
    std::tm tm{};
    if (!ReadIsoFields(text, tm)) return std::nullopt;
    // Copied before the call because mktime rewrites tm in place: 2024-02-30 comes back as March
    // 1, and only the comparison with these copies shows it.
    const int wantedDay = tm.tm_mday;
    const int wantedMonth = tm.tm_mon;
    const std::time_t local = std::mktime(&tm);
    // mktime rolls a day that does not exist (April 31) into the next month.
    if (local == static_cast<std::time_t>(-1) || tm.tm_mday != wantedDay || tm.tm_mon != wantedMonth ||
        local < EARLIEST_TIME || local > LATEST_TIME)
        return std::nullopt;
    return static_cast<double>(local);
}

// Stops at the first bad line and drops the commands read so far. error is written only on
// failure. An empty text gives a script without commands.
std::optional<ScenarioScript> ScenarioScript::Parse(std::string_view text, ParseError& error) {
    ScenarioScript script;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a newline.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of Windows line ends.
        if (line.ends_with('\r')) line.remove_suffix(1);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        try {
            std::vector<Token> tokens = Tokenize(line);
            if (tokens.empty()) continue;
            script.mCommands.push_back(LineParser(std::move(tokens), lineNumber).Parse());
        } catch (const LineError& lineError) {
            error = {lineNumber, lineError.message};
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace Brickfold::Scripts
