// The picture card tool: reading the scenes (and naming the place of a
// mistake) and choosing each card's scene, mirrored or not, per event.

#include <gtest/gtest.h>

#include <string>

#include "atlasgen/DescriptionError.h"
#include "cardgen/CardComposer.h"
#include "cardgen/CardDescriptionParser.h"
#include "cardgen/EventNames.h"
#include "support/TempDir.h"

namespace CardGen {
namespace {

// The names "sky" and "dot" are what the scenes below refer to. The sky is 20 by 20, the same as
// the card size, and any other name counts as an unknown drawing.
constexpr const char* LIBRARY = R"({ "sprites": [
    { "name": "sky", "size": [20, 20], "shapes": [ { "type": "rect", "fill": [0, 0, 1] } ] },
    { "name": "dot", "size": [10, 10], "shapes": [ { "type": "circle", "radius": 4, "fill": [1, 0, 0] } ] } ] })";

// cards.json around the given themes and events, with a palette and a
// library beside it.
class CardFolder {
public:
    // Both files must be in place before a cards.json is read, because it names them by relative
    // path.
    CardFolder() {
        folder.Write("palette.json", R"({ "colors": {} })");
        folder.Write("library.json", LIBRARY);
    }

    // Both arguments are raw JSON pasted in unchanged, so each must be a complete value, "{}" at
    // the least.
    std::filesystem::path Write(const std::string& themes, const std::string& events) const {
        return folder.Write("cards.json", R"({ "size": 20, "palette": "palette.json", "libraries": ["library.json"],
            "themes": )" + themes + R"(, "events": )" + events + " }");
    }

    TestSupport::TempDir folder{"cardgen"};
};

// Three scenes are the fewest a theme may have. They cover a bare backdrop, a drawing placed at a
// point and a scattered one.
constexpr const char* THREE_SCENES = R"({ "t": [ { "backdrop": "sky" }, { "backdrop": "sky", "layers": [
    { "use": "dot", "at": [10, 10], "size": 8 } ] }, { "backdrop": "sky", "layers": [
    { "scatter": "dot", "count": 5, "size": [2, 4] } ] } ] })";

struct BadCards {
    const char* what;
    const char* themes;
    const char* events;
    // A JSON pointer to the mistake with its separators. It is joined straight onto the file path,
    // so the leading colon belongs to the expected text.
    const char* place;
    const char* problem;
};

// Array positions in a pointer count from 0, so the third scene of theme t is /themes/t/2. Rows
// that test something else still carry three scenes, or the scene count would be a second mistake.
const BadCards BAD_CARDS[] = {
    {"two scenes", R"({ "t": [ { "backdrop": "sky" }, { "backdrop": "sky" } ] })", "{}", ": /themes/t: ",
     "at least 3 scenes"},
    {"unknown drawing", R"({ "t": [ { "backdrop": "sky", "layers": [ { "use": "egg", "at": [1, 1], "size": 4 } ] },
                                     { "backdrop": "sky" }, { "backdrop": "sky" } ] })",
     "{}", ": /themes/t/0/layers/0/use: ", "no drawing named \"egg\""},
    {"placement without size", R"({ "t": [ { "backdrop": "sky" }, { "backdrop": "sky" },
                                            { "backdrop": "sky", "layers": [ { "use": "dot", "at": [1, 1] } ] } ] })",
     "{}", ": /themes/t/2/layers/0/size: ", "missing"},
    {"scatter sizes upside down", R"({ "t": [ { "backdrop": "sky", "layers": [ { "scatter": "dot", "size": [9, 3] } ] },
                                               { "backdrop": "sky" }, { "backdrop": "sky" } ] })",
     "{}", ": /themes/t/0/layers/0/size: ", "largest size is below"},
    {"event of no theme", THREE_SCENES, R"({ "easter": "spring" })", ": /events/easter: ", "name of a theme"},
};

TEST(CardGenDescriptionTest, AMistakeNamesTheFileAndThePlace) {
    for (const BadCards& bad : BAD_CARDS) {
        const CardFolder folder;
        const std::filesystem::path file = folder.Write(bad.themes, bad.events);
        // Only a DescriptionError is caught here. An exception of another type escapes and fails
        // the test, so the kind of error is checked as well as its text.
        try {
            CardDescriptionParser::Read(file);
            ADD_FAILURE() << bad.what << ": no error";
        } catch (const AtlasGen::DescriptionError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string() + bad.place), std::string::npos) << bad.what << ": " << message;
            EXPECT_NE(message.find(bad.problem), std::string::npos) << bad.what << ": " << message;
        }
    }
}

struct CardChoice {
    const char* event;
    int card;
    // How many events of the same theme came before this one. The test hands it in; Compose is not
    // asked to work it out.
    int variant;
    const char* scene;  // the pointer of the scene drawn
    bool mirrored;
};

TEST(CardGenComposeTest, EachCardShowsItsSceneAndLaterEventsOfAThemeStartFurtherOnMirrored) {
    const CardFolder folder;
    const CardSet cards = CardDescriptionParser::Read(folder.Write(THREE_SCENES, R"({ "easter": "t", "fall": "t" })"));
    // The expected scene is (card + variant) modulo the three scenes, mirrored when the variant is
    // odd. Card 2 of variant 1 gives 3 mod 3, so scene 0 mirrored; card 1 of variant 2 also gives
    // scene 0, but unmirrored.
    const CardChoice choices[] = {
        {"20250302_easter", 0, 0, "/themes/t/0", false}, {"20250302_easter", 2, 0, "/themes/t/2", false},
        {"20230901_fall", 0, 1, "/themes/t/1", true},    {"20230901_fall", 2, 1, "/themes/t/0", true},
        {"20240901_fall", 1, 2, "/themes/t/0", false},
    };
    for (const CardChoice& c : choices) {
        const AtlasGen::SpriteDescription card = CardComposer::Compose(cards, c.event, c.card, c.variant);
        EXPECT_EQ(card.name, "tex_" + std::string(c.event) + "_card_" + std::to_string(c.card));
        // Only the tail is compared, which leaves whatever comes before the pointer free to
        // change.
        EXPECT_TRUE(card.origin.ends_with(c.scene)) << c.event << " " << c.card << ": " << card.origin;
        // This has to be fatal, since the next line indexes the first shape.
        ASSERT_FALSE(card.shapes.empty());
        EXPECT_EQ(card.shapes[0].mirror, c.mirrored) << c.event << " " << c.card;
    }
    // The word "halloween" is not among the events given above, so there is no theme to draw from
    // and an exception is expected.
    EXPECT_THROW(CardComposer::Compose(cards, "20250302_halloween", 0, 0), std::runtime_error);
    EXPECT_EQ(CardComposer::EventWord("20250302_easter"), "easter");
    // Without an underscore there is no date to split off, and the result is empty rather than the
    // whole name.
    EXPECT_EQ(CardComposer::EventWord("easter"), "");
}

TEST(CardGenCalendarTest, NamesAreTheFirstColumnAfterTheHeaderAndAFileWithoutOneIsRefused) {
    const TestSupport::TempDir folder("cardgen");
    // The comment and the blank line before the header must be skipped. One row ends in CRLF and
    // the other in LF; neither ending may leak into a name.
    const auto good = folder.Write("good.tsv", "# comment\n\neventName\tstart\n20250302_easter\tx\r\n20250401_spring\ty\n");
    EXPECT_EQ(EventNames::Read(good), (std::vector<std::string>{"20250302_easter", "20250401_spring"}));
    const auto headless = folder.Write("bad.tsv", "# comment\n20250302_easter\tx\n");
    try {
        EventNames::Read(headless);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(headless.string() + ":2:"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace CardGen
