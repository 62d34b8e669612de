// Tessary's entry point: reads the command line, brings up the application
// frame (assets, save store, configuration tables, window manager) on the
// headless frame loop and reports what this build can do.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/ResManager.h"
#include "engine/AssetStore.h"
#include "engine/Frame.h"
#include "engine/OrvaneLog.h"
#include "engine/SaveStore.h"
#include "engine/Scene.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UISceneBuilder.h"

namespace {

constexpr const char* kUsage =
    "usage: tessary [--log] [--data-dir DIR] [--assets DIR]\n"
    "  --log           write debug lines to standard error\n"
    "  --data-dir DIR  the player data folder (default: $XDG_DATA_HOME/tessary,\n"
    "                  else ~/.local/share/tessary)\n"
    "  --assets DIR    the asset folder (default: the one beside the program)\n";

struct Options {
    bool log = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
};

// Parses the arguments; a bad one prints the reason and the usage.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--log") {
            options.log = true;
        } else if ((arg == "--data-dir" || arg == "--assets") && hasValue) {
            (arg == "--data-dir" ? options.dataDir : options.assetsDir) = std::filesystem::path(argv[++i]);
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "tessary: %s '%s'\n%s",
                         arg.starts_with("--") && !hasValue ? "missing value or unknown option" : "unknown option",
                         argv[i], kUsage);
            return std::nullopt;
        }
    }
    return options;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "tessary";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "tessary";
    return std::filesystem::current_path() / "tessary-data";
}

// Runs headless frames until done() holds or the time limit (game seconds) passes.
template <typename Done>
bool RunFramesUntil(Done done, double limitSeconds) {
    for (double t = 0; t < limitSeconds; t += Engine::Frame::kFixedStep) {
        if (done()) return true;
        Engine::Frame::Step(Engine::Frame::kFixedStep);
    }
    return done();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return 2;
    Orvane::OrvaneLog::SetEnabled(options->log);

    if (options->assetsDir) Engine::AssetStore::Main().SetRoot(*options->assetsDir);
    const std::filesystem::path dataDir = options->dataDir.value_or(DefaultDataDir());
    if (!Engine::SaveStore::Open(dataDir)) {
        std::fprintf(stderr, "tessary: cannot use the data folder %s\n", dataDir.string().c_str());
        return 1;
    }

    bool tablesLoaded = false;
    Orvane::ResManager::InitAssets([&] {
        Orvane::TableManager::LoadTableFromBundle(Orvane::TableManager::TABLE_PATH_PRE + std::string("/") +
                                                      Orvane::TableManager::TABLE_CONFIG_NAME,
                                                  [&] { tablesLoaded = true; });
    });
    Orvane::UI::UIManager* ui = Orvane::UI::UISceneBuilder::Build();
    if (ui != nullptr) ui->Init();

    if (!RunFramesUntil([&] { return tablesLoaded; }, 10.0)) {
        std::fprintf(stderr, "tessary: the configuration tables did not load from %s\n",
                     Engine::AssetStore::Main().GetRoot().string().c_str());
        return 1;
    }

    const auto* texts = Orvane::TableManager::GetI18n();
    std::printf(
        "Tessary %s\n"
        "The application frame is up: assets from %s, player data in %s,\n"
        "%zu texts in the configuration tables, the window manager with its layers.\n"
        "The game screen is not built yet, so there is nothing to play in this build.\n"
        "Run ./check to run the tests.\n",
        TESSARY_VERSION, Engine::AssetStore::Main().GetRoot().string().c_str(), dataDir.string().c_str(),
        texts != nullptr ? texts->size() : size_t{0});

    Engine::Scene::Current().Clear();
    return 0;
}
