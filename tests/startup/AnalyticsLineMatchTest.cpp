/*
 * Compares one recorded analytics line with an expected service, event and parameter list, and
 * checks the explanation given when they differ. The table varies one aspect of a matching
 * expectation at a time, and the readable form of the line is checked at the end.
 */
#include "startup/AnalyticsLineMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Brickfold::Scripts::AnalyticsLineMatch;

// ordered_json keeps the parameters as written; the plain json type would sort them by key and the
// order checks would lose their meaning.
const nlohmann::ordered_json LINE = nlohmann::ordered_json::parse(
    R"({"service":"firebase","event":"WinLevel_DC","parameters":{"realWord":"A,B","guessTurns":4,
        "spendTime":3.3999974727630615,"letterCount":5},"time":"2024-03-15T10:00:05","player":"p"})");

TEST(AnalyticsLineMatchTest, ALineMatchesItsServiceEventAndEveryParameterInOrder) {
    struct Case {
        std::string service;
        std::string event;
        AnalyticsLineMatch::Parameters parameters;
        std::string mismatch;  // "" for a match
    };
    const AnalyticsLineMatch::Parameters exact = {
        {"realWord", "A,B"}, {"guessTurns", "4"}, {"spendTime", "3.4"}, {"letterCount", "5"}};
    // Changes one value in a copy, so the exact list stays intact for the other cases.
    auto with = [&](size_t i, std::string value) {
        AnalyticsLineMatch::Parameters changed = exact;
        changed[i].second = std::move(value);
        return changed;
    };
    // "*" accepts any value. A fractional number matches loosely: 3.44 is about 0.04 away and
    // passes, 3.5 is 0.1 away and fails. The whole number 4 does not match "4.0".
    const Case cases[] = {
        {"firebase", "WinLevel_DC", exact, ""},
        {"firebase", "WinLevel_DC", with(0, "*"), ""},
        {"firebase", "WinLevel_DC", with(2, "3.44"), ""},
        {"firebase", "WinLevel_DC", with(2, "3.5"), "spendTime is 3.3999974727630615, not 3.5"},
        {"firebase", "WinLevel_DC", with(2, "soon"), "spendTime is"},
        {"firebase", "WinLevel_DC", with(1, "4.0"), "guessTurns is 4, not 4.0"},
        {"firebase", "WinLevel_DC", with(0, "A"), "realWord is A,B, not A"},
        {"adjust", "WinLevel_DC", exact, "another service"},
        {"firebase", "WinLevel", exact, "another event"},
        {"firebase", "WinLevel_DC", {exact[0], exact[1], exact[2]}, "4 parameters, not 3"},
        {"firebase", "WinLevel_DC", {exact[1], exact[0], exact[2], exact[3]}, "parameter 1 is realWord, not guessTurns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AnalyticsLineMatch::Describe(c.service, c.event, c.parameters));
        const std::string mismatch = AnalyticsLineMatch::Mismatch(LINE, c.service, c.event, c.parameters);
        // A match must give an empty text; otherwise a fragment is enough, so a case need not
        // spell out the whole message.
        if (c.mismatch.empty())
            EXPECT_EQ(mismatch, "");
        else
            EXPECT_NE(mismatch.find(c.mismatch), std::string::npos) << mismatch;
    }
    EXPECT_EQ(AnalyticsLineMatch::Describe(LINE),
              "firebase WinLevel_DC realWord=A,B guessTurns=4 spendTime=3.3999974727630615 letterCount=5");
}

}  // namespace
