// atlasgen: draws the game's sprites from their vector descriptions and
// packs them into atlases.
//
//   atlasgen --manifest assets-src/sprites/atlases.json --output <folder>
//            [--atlases atlas_game,atlas_events] [--contact-sheets <folder>]
//
// For each atlas of the manifest it writes <folder>/<atlas>.png and
// <folder>/<atlas>.spriteatlas. --atlases names the atlases the build
// expects, so an atlas added to the manifest but not to the build is caught.
// --contact-sheets also writes a picture of every atlas for people to look
// at. A bad description stops it with "<file>: <json pointer>: <problem>" and
// exit status 1 before anything is written.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlasgen/AtlasBuilder.h"
#include "atlasgen/ContactSheet.h"
#include "atlasgen/DescriptionParser.h"
#include "atlasgen/PngWriter.h"

namespace {

using AtlasGen::AtlasBuilder;

struct Arguments {
    std::filesystem::path manifest;
    std::filesystem::path output;
    std::filesystem::path contactSheets;
    std::string expectedAtlases;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--manifest") arguments.manifest = argv[i + 1];
        else if (option == "--output") arguments.output = argv[i + 1];
        else if (option == "--contact-sheets") arguments.contactSheets = argv[i + 1];
        else if (option == "--atlases") arguments.expectedAtlases = argv[i + 1];
        else throw std::invalid_argument("unknown option " + option);
    }
    if (argc % 2 == 0 || arguments.manifest.empty() || arguments.output.empty())
        throw std::invalid_argument(
            "usage: atlasgen --manifest <atlases.json> --output <folder> [--atlases a,b] [--contact-sheets <folder>]");
    return arguments;
}

std::set<std::string> SplitList(const std::string& list) {
    std::set<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        if (end > start) names.insert(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

void CheckExpectedAtlases(const std::vector<AtlasGen::AtlasDescription>& atlases, const Arguments& arguments) {
    if (arguments.expectedAtlases.empty()) return;
    std::set<std::string> listed;
    for (const auto& atlas : atlases) listed.insert(atlas.name);
    if (listed == SplitList(arguments.expectedAtlases)) return;
    std::string names;
    for (const std::string& name : listed) names += (names.empty() ? "" : ",") + name;
    throw std::runtime_error(arguments.manifest.string() + ": lists the atlases " + names + " but the build expects " +
                             arguments.expectedAtlases + " (keep tools/atlasgen/CMakeLists.txt in step)");
}

void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

void Run(const Arguments& arguments) {
    const auto descriptions = AtlasGen::DescriptionParser::ReadManifest(arguments.manifest);
    CheckExpectedAtlases(descriptions, arguments);
    // Everything is drawn and packed before the first file is written.
    std::vector<AtlasBuilder::Atlas> atlases;
    for (const auto& description : descriptions) atlases.push_back(AtlasBuilder::Build(description));
    for (const AtlasBuilder::Atlas& atlas : atlases) {
        const std::string pageFile = atlas.name + ".png";
        AtlasGen::PngWriter::Write(atlas.page, arguments.output / pageFile);
        WriteTextFile(arguments.output / (atlas.name + ".spriteatlas"), AtlasBuilder::IndexJson(atlas, pageFile));
        if (!arguments.contactSheets.empty())
            AtlasGen::PngWriter::Write(AtlasGen::ContactSheet::Compose(atlas),
                                       arguments.contactSheets / (atlas.name + ".png"));
        std::cout << "atlasgen: " << atlas.name << ": " << atlas.sprites.size() << " sprites on a "
                  << atlas.page.Width() << "x" << atlas.page.Height() << " page\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(ParseArguments(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "atlasgen: " << error.what() << "\n";
        return 1;
    }
}
