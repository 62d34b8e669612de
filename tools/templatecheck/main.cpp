// Checks every window template under an assets folder: well-formed JSON,
// every field of the right shape, every object named and every component
// known. The game's components are the names of its component catalogue
// (src/startup/ComponentCatalogue.def), checked by name; the engine's own
// are checked field by field. Prints one line per broken template
// ("Assets/…: /place: problem") and exits with 1 when any is broken.
//
//   templatecheck [--stamp FILE] ASSETS_DIR

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "engine/RegularFile.h"
#include "engine/TemplateBuiltinFields.h"
#include "engine/TemplateParser.h"
#include "engine/TemplateRegistry.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path assets;
    fs::path stamp;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--stamp" && i + 1 < argc) {
            options.stamp = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.assets.empty()) {
            options.assets = arg;
        } else {
            return false;
        }
    }
    return !options.assets.empty();
}

// Far more than any window template needs.
constexpr size_t MAX_TEMPLATE_BYTES = 16 * 1024 * 1024;

#define TESSARY_COMPONENT(NAME, REGISTER) NAME,
#define TESSARY_WINDOW(NAME, WINDOW) NAME,
#define TESSARY_WINDOW_WITH_MEDIATOR(NAME, WINDOW, MEDIATOR) NAME,
constexpr const char* kGameComponents[] = {
#include "startup/ComponentCatalogue.def"
};
#undef TESSARY_COMPONENT
#undef TESSARY_WINDOW
#undef TESSARY_WINDOW_WITH_MEDIATOR

void RegisterGameComponents() {
    for (const char* name : kGameComponents) Engine::TemplateRegistry::RegisterComponent(name, {});
}

std::vector<fs::path> FindTemplates(const fs::path& assets) {
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.is_regular_file() && entry.path().extension() == ".prefab") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// The empty string when the template is sound, else its message.
std::string CheckTemplate(const fs::path& file, const std::string& assetPath) {
    const Engine::RegularFile::Result read = Engine::RegularFile::Read(file, MAX_TEMPLATE_BYTES);
    if (read.status != Engine::RegularFile::Status::Read)
        return assetPath + ": " + (read.problem.empty() ? "cannot be read" : read.problem);
    try {
        nlohmann::json document = Engine::JsonFields::ParseDocument(read.text);
        Engine::TemplateParser::ParseNode(document, "");
    } catch (const Engine::JsonFieldError& e) {
        return e.Describe(assetPath);
    } catch (const std::exception& e) {
        // A fault of the checker itself still names the file it was reading.
        return assetPath + ": " + e.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: templatecheck [--stamp FILE] ASSETS_DIR\n";
        return 2;
    }
    Engine::TemplateBuiltinFields::RegisterForChecking();
    RegisterGameComponents();

    int broken = 0;
    for (const fs::path& file : FindTemplates(options.assets)) {
        const std::string assetPath = "Assets/" + fs::relative(file, options.assets).generic_string();
        const std::string problem = CheckTemplate(file, assetPath);
        if (problem.empty()) continue;
        std::cerr << "templatecheck: " << problem << "\n";
        ++broken;
    }
    if (broken > 0) return 1;
    if (!options.stamp.empty()) std::ofstream(options.stamp) << "ok\n";
    return 0;
}
