/*
 * Reads the JSON of the card scenes into a CardSet and checks it, so that CardComposer can look
 * names up without testing them. The order in Read matters: size and library come first, because
 * scenes take their default area from the one and check drawings against the other, and themes
 * come before the events that name them. The checks carry a JSON pointer to the place at fault,
 * and a JsonFieldError leaves Read as a DescriptionError that names the cards file.
 */
#include "cardgen/CardDescriptionParser.h"

#include <cmath>

#include "atlasgen/DescriptionError.h"
#include "atlasgen/DescriptionFields.h"
#include "engine/JsonFields.h"

namespace CardGen {

namespace {

using AtlasGen::Child;
using AtlasGen::DescriptionError;
using AtlasGen::FailAt;
using AtlasGen::ReadText;
using Engine::JsonFieldError;
using Engine::JsonFields;
using nlohmann::json;

// CardComposer counts scenes modulo their number, so with only two of them cards 0 and 2 would be
// the same.
constexpr int MIN_SCENES = 3;  // every event shows three different cards
constexpr int MAX_SCATTER = 400;

// Both limits are allowed values. The test for finite numbers is needed because NaN compares false
// with either limit and would pass. The readers here count on FailAt and Fail not returning, as
// the lines after them use the value as checked.
double Number(const json& value, const std::string& pointer, double min, double max) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < min ||
        value.get<double>() > max)
        FailAt(pointer, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    return value.get<double>();
}

// Reads a list of exactly N numbers that share one range. The fallback is returned as it is,
// without a range check.
template <size_t N>
std::array<double, N> Numbers(const JsonFields& fields, std::string_view key, double min, double max,
                              std::array<double, N> fallback) {
    if (!fields.Has(key)) return fallback;
    // Has is asked first because nlohmann's const operator[] requires the key to exist.
    const json& value = fields.Json()[std::string(key)];
    if (!value.is_array() || value.size() != N) fields.Fail(key, "expected " + std::to_string(N) + " numbers");
    std::array<double, N> numbers{};
    // The pointer goes down to the single element, so a message names the wrong number and not
    // just its list.
    for (size_t i = 0; i < N; ++i) numbers[i] = Number(value[i], Child(fields.PointerOf(key), i), min, max);
    return numbers;
}

double OneNumber(const JsonFields& fields, std::string_view key, double min, double max, double fallback) {
    return fields.Has(key) ? Number(fields.Json()[std::string(key)], fields.PointerOf(key), min, max) : fallback;
}

// Turns one scene of the JSON into a Scene. It keeps a reference to the CardSet that is still
// being filled, which must outlive it and must already hold its size and library.
class SceneReader {
public:
    SceneReader(const CardSet& cards, std::string file) : mCards(cards), mFile(std::move(file)) {}

    Scene Read(const JsonFields& fields) const {
        fields.RejectUnknownKeys({"backdrop", "layers"});
        Scene scene;
        scene.origin = mFile + ": " + fields.Pointer();
        scene.backdrop = Drawing(fields, "backdrop");
        const json& layers = fields.GetArray("layers");
        for (size_t i = 0; i < layers.size(); ++i) {
            const JsonFields layer(layers[i], Child(fields.PointerOf("layers"), i));
            // The key "scatter" alone decides the kind. A layer with both "scatter" and "use" goes
            // to ReadScatter, which refuses "use" as unknown.
            scene.layers.push_back(layer.Has("scatter") ? ReadScatter(layer) : ReadPlacement(layer));
        }
        return scene;
    }

private:
    std::string Drawing(const JsonFields& fields, std::string_view key) const {
        const std::string name = fields.RequireString(key);
        CheckDrawing(name, fields.PointerOf(key));
        return name;
    }

    // Each drawing name of a scene passes through here, which is what lets CardComposer call
    // library.at with it.
    void CheckDrawing(const std::string& name, const std::string& pointer) const {
        if (!mCards.library.contains(name)) FailAt(pointer, "no drawing named \"" + name + "\" in the libraries");
    }

    Layer ReadPlacement(const JsonFields& fields) const {
        fields.RejectUnknownKeys({"use", "at", "size", "rotate", "mirror", "shadow", "opacity"});
        Layer layer;
        Placement& p = layer.placement;
        p.drawing = Drawing(fields, "use");
        if (!fields.Has("at")) fields.Fail("at", "missing");
        // The centre may lie outside the card, so a drawing can reach in from beyond its edge.
        p.at = Numbers<2>(fields, "at", -1000, 3000, {});
        // A placement has no natural width, so the key is required; the fallback 0 below, which is
        // under the minimum of 1, is never used.
        if (!fields.Has("size")) fields.Fail("size", "missing");
        p.size = OneNumber(fields, "size", 1, 4000, 0);
        p.rotate = OneNumber(fields, "rotate", -360, 360, 0);
        p.mirror = fields.GetBool("mirror", false);
        p.shadow = fields.GetBool("shadow", false);
        p.opacity = OneNumber(fields, "opacity", 0, 1, 1);
        return layer;
    }

    Layer ReadScatter(const JsonFields& fields) const {
        fields.RejectUnknownKeys({"scatter", "count", "area", "size", "rotate", "opacity", "shadow", "seed"});
        Layer layer;
        layer.isScatter = true;
        Scatter& s = layer.scatter;
        // Read without asking Has, since Read calls this method only when the key is there.
        const json& drawings = fields.Json()["scatter"];
        // One name is taken as a list of one. An empty list falls through to the failure, because
        // Strew takes the piece's number modulo the length of the list.
        if (drawings.is_string()) {
            s.drawings.push_back(Drawing(fields, "scatter"));
        } else if (drawings.is_array() && !drawings.empty()) {
            for (size_t i = 0; i < drawings.size(); ++i) {
                const std::string pointer = Child(fields.PointerOf("scatter"), i);
                if (!drawings[i].is_string()) FailAt(pointer, "expected a drawing's name");
                CheckDrawing(drawings[i].get<std::string>(), pointer);
                s.drawings.push_back(drawings[i].get<std::string>());
            }
        } else {
            fields.Fail("scatter", "expected a drawing's name or a list of them");
        }
        // The cast drops a fraction, so 12.7 gives 12; with a minimum of 1 the count cannot become
        // 0.
        s.count = static_cast<int>(OneNumber(fields, "count", 1, MAX_SCATTER, 12));
        const double side = mCards.size;
        // Without "area" the centres spread over the whole card, whatever size the file gave it.
        s.area = Numbers<4>(fields, "area", -1000, 3000, {0, 0, side, side});
        s.size = Numbers<2>(fields, "size", 1, 4000, {30, 60});
        if (s.size[1] < s.size[0]) fields.Fail("size", "the largest size is below the smallest");
        s.rotate = Numbers<2>(fields, "rotate", -360, 360, {0, 0});
        s.opacity = Numbers<2>(fields, "opacity", 0, 1, {1, 1});
        s.shadow = fields.GetBool("shadow", false);
        // The limit of 1e9 fits into 32 bits, so the cast loses no more than a fraction.
        s.seed = static_cast<unsigned>(OneNumber(fields, "seed", 0, 1e9, 1));
        return layer;
    }

    const CardSet& mCards;
    std::string mFile;
};

// Checks only that each entry is a name that is not empty; the files themselves are opened later,
// by ReadLibrary. Relative names count from the folder of the cards file, and the order of the
// list is kept.
std::vector<std::filesystem::path> LibraryFiles(const JsonFields& root, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    const json& list = root.GetArray("libraries");
    if (list.empty()) root.Fail("libraries", "no library sheets");
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>().empty())
            FailAt(Child(root.PointerOf("libraries"), i), "expected a file name");
        files.push_back(folder / list[i].get<std::string>());
    }
    return files;
}

void ReadThemes(const JsonFields& root, CardSet& cards, const std::string& file) {
    // A missing key becomes a null value, which is no object, so it fails with the same message as
    // a wrong type.
    const json& themes = root.Json().contains("themes") ? root.Json()["themes"] : json();
    if (!themes.is_object() || themes.empty()) root.Fail("themes", "expected an object of themes by name");
    const SceneReader reader(cards, file);
    for (const auto& [name, scenes] : themes.items()) {
        const std::string pointer = Child("/themes", name);
        if (!scenes.is_array() || scenes.size() < MIN_SCENES)
            FailAt(pointer, "a theme needs at least " + std::to_string(MIN_SCENES) + " scenes");
        std::vector<Scene>& list = cards.themes[name];
        // The order in the file is kept and matters: it decides which scenes stand next to each
        // other on an event's cards.
        for (size_t i = 0; i < scenes.size(); ++i) list.push_back(reader.Read(JsonFields(scenes[i], Child(pointer, i))));
    }
}

// Needs the finished themes: each word must name one of them, so that CardComposer finds the theme
// of every word listed. Unlike "themes", the object may be empty.
void ReadEventThemes(const JsonFields& root, CardSet& cards) {
    const json& events = root.Json().contains("events") ? root.Json()["events"] : json();
    if (!events.is_object()) root.Fail("events", "expected an object from event word to theme");
    for (const auto& [word, theme] : events.items()) {
        const std::string pointer = Child("/events", word);
        if (!theme.is_string() || !cards.themes.contains(theme.get<std::string>()))
            FailAt(pointer, "expected the name of a theme of \"themes\"");
        cards.eventThemes[word] = theme.get<std::string>();
    }
}

// The names are checked against the library as those in scenes are, and their order is the order
// of drawing, the last on top. An empty list leaves the cards without a finish.
void ReadFinish(const JsonFields& root, CardSet& cards) {
    const json& finish = root.GetArray("finish");
    for (size_t i = 0; i < finish.size(); ++i) {
        const std::string pointer = Child(root.PointerOf("finish"), i);
        if (!finish[i].is_string() || !cards.library.contains(finish[i].get<std::string>()))
            FailAt(pointer, "expected the name of a library drawing");
        cards.finish.push_back(finish[i].get<std::string>());
    }
}

}  // namespace

CardSet CardDescriptionParser::Read(const std::filesystem::path& cardsFile) {
    const std::filesystem::path folder = cardsFile.parent_path();
    // Parsing has a try of its own so that the document can be const and still be used after it.
    const json document = [&] {
        try {
            return JsonFields::ParseDocument(ReadText(cardsFile));
        } catch (const JsonFieldError& error) {
            throw DescriptionError(error.Describe(cardsFile.string()));
        }
    }();
    CardSet cards;
    try {
        const JsonFields root(document, "");
        root.RejectUnknownKeys({"size", "jpegQuality", "palette", "libraries", "shadow", "finish", "themes", "events"});
        // The default already in the CardSet serves as fallback, so it is written down in one
        // place only.
        cards.size = root.GetInt("size", cards.size);
        if (cards.size < 16 || cards.size > 4096) root.Fail("size", "expected a size from 16 to 4096");
        cards.jpegQuality = root.GetInt("jpegQuality", cards.jpegQuality);
        if (cards.jpegQuality < 1 || cards.jpegQuality > 100) root.Fail("jpegQuality", "expected 1 to 100");
        const std::string palette = root.RequireString("palette");
        // The list is checked before the palette or a library is read, so a mistake in it is
        // reported first.
        const std::vector<std::filesystem::path> libraries = LibraryFiles(root, folder);
        // The palette and the libraries report their own mistakes.
        cards.library = AtlasGen::DescriptionParser::ReadLibrary(
            libraries, AtlasGen::DescriptionParser::ReadPalette(folder / palette));
        // Without the key the CardSet keeps the shadow it was made with. An empty object instead
        // means no offset, no blur and black at 0.3 opacity.
        if (root.Has("shadow")) {
            const JsonFields shadow(root.Json()["shadow"], root.PointerOf("shadow"));
            shadow.RejectUnknownKeys({"offset", "blur", "color"});
            const auto offset = Numbers<2>(shadow, "offset", -200, 200, {0, 0});
            cards.shadow.dx = offset[0];
            cards.shadow.dy = offset[1];
            cards.shadow.blur = OneNumber(shadow, "blur", 0, 64, 0);
            const Engine::Color c = shadow.GetColor("color", {0, 0, 0, 0.3f});
            cards.shadow.color = {c.r, c.g, c.b, c.a};
        }
        ReadFinish(root, cards);
        ReadThemes(root, cards, cardsFile.string());
        ReadEventThemes(root, cards);
    } catch (const JsonFieldError& error) {
        throw DescriptionError(error.Describe(cardsFile.string()));
    }
    return cards;
}

}  // namespace CardGen
