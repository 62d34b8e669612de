/*
 * Serves windows with three things kept in static state: the asset path of each window class, the
 * current skin mode with the sprite swap that follows it, and the pictures of event cards. Paths
 * come from the path configuration or from AddUIPath and must be in place before a window is
 * looked up. The skin mode is asked from an installed source on every use, while card pictures are
 * loaded once and cached. Clear empties all three.
 */
#include "ui/UIHelper.h"

#include <utility>

#include "content/AssetLoader.h"
#include "content/BrickfoldConst.h"
#include "content/ScriptableObjectManager.h"
#include "content/UIAssetPathConfig.h"
#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/ImageDecoder.h"
#include "engine/TextAsset.h"
#include "engine/Platform.h"
#include "engine/Image.h"
#include "engine/OrvaneLog.h"

namespace Orvane::UI {

std::map<std::string, std::string> UIHelper::mUIPaths;

namespace {

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement containing from is not
    // replaced again. from must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

const char* SuffixOf(SkinMode mode) {
    switch (mode) {
        case SkinMode::ColorBlind: return "_z";
        case SkinMode::Dark: return "_d";
        case SkinMode::Light: return "_l";
    }
    // Reached only by a value outside the enum, which counts as light.
    return "_l";
}

}  // namespace

void UIHelper::InitUIAssetPath() {
    const std::shared_ptr<UIAssetPathConfig> config = ScriptableObjectManager::GetUIPathConfig();
    if (!config) return;
    for (const UIPathPair& pair : config->pathList) {
        // A pair lacking either half is skipped, so it cannot overwrite a usable path.
        if (pair.uiBaseClassName.empty() || pair.uiPrefabPath.empty()) continue;
        AddUIPath(pair.uiBaseClassName, pair.uiPrefabPath);
    }
}

// A later path for the same name replaces the earlier one.
void UIHelper::AddUIPath(const std::string& uiName, const std::string& uiPath) { mUIPaths[uiName] = uiPath; }

std::string UIHelper::GetAssetPathByUIName(const std::string& uiClassName) {
    if (uiClassName.empty()) {
        OrvaneLog::LogError("[错误]: uiClassName为空...");
        return {};
    }
    auto it = mUIPaths.find(uiClassName);
    // An unknown name gives an empty path without a log entry; only an empty name is reported.
    return it != mUIPaths.end() ? it->second : std::string();
}

// Returns a name only when a swap is needed: "btn_l" in dark mode gives "btn_d", while "btn_d" in
// dark mode and "btn" in any mode give nothing.
std::optional<std::string> UIHelper::GetSkinnedSpriteName(const std::string& spriteName, SkinMode mode) {
    std::string name = spriteName;
    // The marker would hide the theme suffix from the checks below: "btn_l(Clone)" has to end in
    // "_l".
    ReplaceAll(name, "(Clone)", "");
    if (!EndsWith(name, "_d") && !EndsWith(name, "_l") && !EndsWith(name, "_z")) return std::nullopt;
    const std::string_view wanted = SuffixOf(mode);
    if (EndsWith(name, wanted)) return std::nullopt;
    // Only the theme suffix changes: a "_d" or "_l" inside the name ("..._dragon_entry_d") is part of the picture's
    // own name.
    name.replace(name.size() - wanted.size(), wanted.size(), wanted);
    return name;
}

void UIHelper::ChangeImages(const std::vector<Engine::Image*>& images) {
    // Read once, so the whole batch is skinned in the same mode.
    const SkinMode mode = GetSkinMode();
    for (Engine::Image* image : images) {
        if (image == nullptr || !image->sprite) continue;
        const std::optional<std::string> wanted = GetSkinnedSpriteName(image->sprite->name, mode);
        if (!wanted) continue;
        // An event's entry icon comes from the event art, which is read only
        // once an icon is shown: then the other theme's icon is there too.
        const char* eventArt = Brickfold::BrickfoldConst::Res::ATLAS_EVENT_ART;
        const char* atlas = AssetLoader::IsAtlasCached(eventArt) ? eventArt : Brickfold::BrickfoldConst::Res::ATLAS_GAME;
        Engine::SpritePtr sprite = AssetLoader::LoadSprite(*wanted, atlas);
        // Without a counterpart in the atlas the image keeps its current sprite.
        if (!sprite) continue;
        image->SetSprite(std::move(sprite));
        // The other theme's sprite may differ in size, so a simple image takes the new one; other
        // image types keep the size they have.
        if (image->type == Engine::Image::Type::Simple) image->SetNativeSize();
    }
}

std::function<SkinMode()>& UIHelper::SkinModeSource() {
    static std::function<SkinMode()> source;
    return source;
}

void UIHelper::SetSkinModeSource(std::function<SkinMode()> source) { SkinModeSource() = std::move(source); }

SkinMode UIHelper::GetSkinMode() {
    const auto& source = SkinModeSource();
    // Light applies until a source is installed, and again after Clear.
    return source ? source() : SkinMode::Light;
}

void UIHelper::RecycleUIWindow(Engine::GameObject* go) { Engine::GameObject::Destroy(go); }

void UIHelper::Clear() {
    mUIPaths.clear();
    SkinModeSource() = nullptr;
    // This also forgets cached misses, so a missing card picture is tried and logged again.
    CardCache().clear();
}

std::map<std::string, Engine::SpritePtr>& UIHelper::CardCache() {
    static std::map<std::string, Engine::SpritePtr> cache;
    return cache;
}

Engine::SpritePtr UIHelper::GetEventCardImage(const std::string& cardName) {
    auto& cache = CardCache();
    if (auto it = cache.find(cardName); it != cache.end()) return it->second;
    // A miss is cached too: the card draws its plain colour and the log
    // names the missing picture once.
    Engine::SpritePtr& entry = cache[cardName];
    const std::string path = std::string(EVENT_CARD_FOLDER) + cardName + ".bytes";
    std::string error;
    // The cast also yields null when the loaded asset is not a TextAsset, so that case ends in the
    // same warning.
    auto bytes = std::dynamic_pointer_cast<Engine::TextAsset>(
        Engine::AssetStore::Main().Load(path, Engine::AssetKind::Text, &error));
    if (!bytes) {
        OrvaneLog::LogWarning("UIHelper: no card picture ", path, " (", error, "); the card shows its colour");
        // The entry is still null here, and later calls return that null from the cache without
        // loading.
        return entry;
    }
    std::shared_ptr<Engine::Texture> texture =
        Engine::Platform::Current().GetImageDecoder().Decode(bytes->GetBytes(), path, error);
    if (!texture) {
        OrvaneLog::LogWarning("UIHelper: the card picture ", path, " is not a picture (", error, ")");
        return entry;
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = cardName;
    // The sprite covers the whole picture. The size must be read before the texture is moved away
    // below.
    sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite->texture = std::move(texture);
    // entry refers into the std::map, whose elements stay in place, so this fills the cached slot
    // itself.
    entry = std::move(sprite);
    return entry;
}

// Tiny cards share the full picture and its cache entry.
Engine::SpritePtr UIHelper::GetEventCardTinyImage(const std::string& cardName) { return GetEventCardImage(cardName); }

}  // namespace Orvane::UI
