#include "startup/StartupCommand.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameFacade.h"
#include "app/NotiName.h"
#include "app/PoolManager.h"
#include "content/AssetLoader.h"
#include "content/ScriptableObjectManager.h"
#include "content/UIAssetPathConfig.h"
#include "core/CoreGameView.h"
#include "core/GameGuide.h"
#include "engine/AssetStore.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/RenderDevice.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"
#include "player/UserProxy.h"
#include "services/GameLogManager.h"
#include "startup/InitEntry.h"
#include "startup/InitProxyCommand.h"
#include "startup/StartupFailure.h"
#include "tables/TableManager.h"

namespace Brickfold::Scripts {
namespace {

// The scale of the loading page's canvas, which the game's canvases share:
// a text's pixel size is its font size times this.
float CanvasScale() {
    float scale = 0;
    Engine::Scene::Current().ForEachRoot([&scale](Engine::GameObject& root) {
        if (const auto* canvas = root.GetComponent<Engine::Canvas>(); canvas != nullptr && scale == 0)
            scale = canvas->GetScaleFactor();
    });
    return scale;
}

// Each text style of the windows (pixel size, bold) with the characters of
// the texts the windows hold in it (single bytes). A text the game fills in
// later, and a glyph not prepared, is loaded when first drawn, as before.
using StyleCharacters = std::map<std::pair<int, bool>, std::set<char>>;

void CollectTextStyles(const Engine::TemplateNode& node, float scale, StyleCharacters& styles) {
    for (const Engine::TemplateComponentSpec& component : node.components) {
        if (component.type != "Text" || !component.fields.is_object()) continue;
        const auto size = component.fields.find("fontSize");
        const auto bold = component.fields.find("bold");
        const auto text = component.fields.find("text");
        if (text == component.fields.end() || !text->is_string() || text->get_ref<const std::string&>().empty())
            continue;
        const float fontSize = size != component.fields.end() && size->is_number() ? size->get<float>() : 40.0f;
        std::set<char>& characters = styles[{static_cast<int>(std::lround(fontSize * scale)),
                                             bold != component.fields.end() && bold->is_boolean() && bold->get<bool>()}];
        for (const char c : text->get_ref<const std::string&>()) {
            if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) characters.insert(c);
        }
    }
    for (const Engine::TemplateNode& child : node.children) CollectTextStyles(child, scale, styles);
}

// The fonts the first windows write in are opened and their glyphs loaded
// and drawn once, a frame after the windows are parsed, while the page
// still waits: laying out and drawing the game screen then finds them in
// the fonts' glyph caches instead of loading them one by one in the frame
// that opens it. The pixels drawn stay the same.
void PrepareFontsOf(const std::vector<std::shared_ptr<Engine::Template>>& windows) {
    const float scale = CanvasScale();
    if (scale <= 0) return;
    StyleCharacters styles;
    for (const auto& window : windows) CollectTextStyles(window->GetRoot(), scale, styles);
    for (const auto& [key, characters] : styles) {
        if (key.first < 1) continue;
        Engine::TextStyle style;
        style.pixelSize = key.first;
        style.bold = key.second;
        Engine::Platform::Current().PrepareFont(style, std::string(characters.begin(), characters.end()));
    }
}

// The game screen's window, and on the first start the guide's, are parsed
// while the loading page waits after the atlases, so that opening them only
// builds them. Parsing touches nothing but the asset cache: what the windows
// show and when stays the same.
void ParseFirstWindowsAhead() {
    const auto config = Orvane::ScriptableObjectManager::GetUIPathConfig();
    if (!config) return;
    std::vector<std::string> windows = {Orvane::UI::CoreGameView::UI_CLASS_NAME};
    if (const Proxies::UserProxy* proxy = GetUserProxy(); proxy != nullptr && proxy->GetFirstEnterGame())
        windows.emplace_back(Orvane::UI::GameGuide::UI_CLASS_NAME);
    std::vector<std::shared_ptr<Engine::Template>> parsed;
    for (const Orvane::UI::UIPathPair& pair : config->pathList) {
        if (std::find(windows.begin(), windows.end(), pair.uiBaseClassName) == windows.end()) continue;
        if (auto window = Engine::AssetStore::Main().Load<Engine::Template>(pair.uiPrefabPath, Engine::AssetKind::Template))
            parsed.push_back(std::move(window));
    }
    Engine::Scheduler::Main().NextFrame([parsed] { PrepareFontsOf(parsed); });
}

}  // namespace

void StartupCommand::Execute(const Orvane::Notification&) {
    GameFacade::Instance().SendNotification(InitProxyCommand::NAME);
    InitEntry::Init([] { LoadTables(&StartupCommand::OnTablesLoaded); });
}

void StartupCommand::LoadTables(std::function<void()> tableLoaded) { LoadTablesFormBundle(std::move(tableLoaded)); }

void StartupCommand::LoadTablesFormBundle(std::function<void()> tableLoaded) {
    Orvane::TableManager::LoadTableFromBundle(TABLE_ASSET_PATH, std::move(tableLoaded), [](const std::string& error) {
        StartupFailure::Report("the table file", TABLE_ASSET_PATH, error);
    });
}

void StartupCommand::GameLogInit() { Services::GameLogManager::Instance().Init(); }

void StartupCommand::GameLogicInit() {
    if (auto* pools = Orvane::Pool::PoolManager::Instance()) pools->InitPool();
}

void StartupCommand::ReadAhead() {
    std::vector<std::pair<std::string, Engine::AssetKind>> assets = {{TABLE_ASSET_PATH, Engine::AssetKind::Text}};
    for (const std::string& atlas : Orvane::AssetLoader::LightModeAtlasSprites)
        assets.emplace_back(atlas, Engine::AssetKind::SpriteAtlas);
    Engine::AssetStore::Main().Prefetch(assets);
}

void StartupCommand::OnTablesLoaded() {
    GameLogInit();
    GameLogicInit();
    Orvane::AssetLoader::PreloadSpriteAtlas(
        [] { GameFacade::Instance().SendNotification(NotiName::LOADING_PROGRESS_UPDATE, 1.0f); },
        Orvane::AssetLoader::LightModeAtlasSprites, [](const std::string& path, const std::string& error) {
            StartupFailure::Report("the sprite atlas", path, error);
        });
    Engine::Scheduler::Main().NextFrame(&ParseFirstWindowsAhead);
}

}  // namespace Brickfold::Scripts
