#include "engine/AssetStore.h"

#include "engine/AssetPath.h"
#include "engine/AudioClip.h"
#include "engine/ImageDecoder.h"
#include "engine/OrvaneLog.h"
#include "engine/Platform.h"
#include "engine/RegularFile.h"
#include "engine/Scheduler.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "engine/TextureAsset.h"
#include "engine/World.h"

namespace Engine {

using Orvane::OrvaneLog;

AssetStore& AssetStore::Main() { return World::Current().GetAssets(); }

AssetStore::AssetStore(std::filesystem::path root) : mRoot(std::move(root)) {}

void AssetStore::SetRoot(std::filesystem::path root) {
    mRoot = std::move(root);
    mCache.clear();
    mFailures.clear();
}

std::optional<std::filesystem::path> AssetStore::ToFile(std::string_view assetPath) const {
    return AssetPath::ToFile(mRoot, assetPath);
}

bool AssetStore::Exists(std::string_view assetPath) const {
    const auto file = ToFile(assetPath);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

AssetKind AssetStore::KindFromExtension(std::string_view assetPath) {
    const std::string ext = AssetPath::Extension(assetPath);
    if (ext == ".png") return AssetKind::Texture;
    if (ext == ".spriteatlas") return AssetKind::SpriteAtlas;
    if (ext == ".prefab") return AssetKind::Template;
    if (ext == ".asset") return AssetKind::Scriptable;
    if (ext == ".wav" || ext == ".mp3" || ext == ".ogg" || ext == ".flac") return AssetKind::Audio;
    return AssetKind::Text;
}

std::string AssetStore::CacheKey(const std::string& assetPath, AssetKind kind) {
    return std::to_string(static_cast<int>(kind)) + ":" + assetPath;
}

std::optional<std::string> AssetStore::ReadFile(const std::string& assetPath, std::string& error) const {
    std::string reason;
    const auto file = AssetPath::ToFile(mRoot, assetPath, &reason);
    if (!file) {
        error = "refused asset path \"" + assetPath + "\" (" + reason + ")";
        return std::nullopt;
    }
    RegularFile::Result read = RegularFile::Read(*file, MAX_ASSET_BYTES);
    if (read.status == RegularFile::Status::Missing) {
        error = "asset not found: " + assetPath;
        return std::nullopt;
    }
    if (read.status == RegularFile::Status::Refused) {
        error = "asset could not be read: " + assetPath + " " + read.problem;
        return std::nullopt;
    }
    return std::move(read.text);
}

AssetPtr AssetStore::Load(const std::string& assetPath, AssetKind kind, std::string* error) {
    if (kind == AssetKind::Any) kind = KindFromExtension(assetPath);
    const std::string key = CacheKey(assetPath, kind);
    if (const auto it = mCache.find(key); it != mCache.end()) return it->second;
    // A miss is remembered so that code asking again every frame costs one
    // lookup and writes the debug line once, not once a frame.
    if (const auto it = mFailures.find(key); it != mFailures.end()) {
        if (error != nullptr) *error = it->second;
        return nullptr;
    }

    std::string reason;
    AssetPtr asset;
    if (std::optional<std::string> bytes = ReadFile(assetPath, reason)) {
        asset = Decode(assetPath, kind, std::move(*bytes), reason);
        if (!asset) OrvaneLog::LogError("AssetStore: ", reason);
    } else {
        OrvaneLog::Log("AssetStore: ", reason);
    }
    if (error != nullptr) *error = reason;
    if (!asset) {
        mFailures.emplace(key, reason);
        return nullptr;
    }
    asset->SetAssetPath(assetPath);
    mCache.emplace(key, asset);
    return asset;
}

AssetPtr AssetStore::Decode(const std::string& assetPath, AssetKind kind, std::string bytes, std::string& error) {
    try {
        switch (kind) {
            case AssetKind::Texture: return DecodeTexture(assetPath, bytes, error);
            case AssetKind::SpriteAtlas: return DecodeAtlas(assetPath, bytes);
            case AssetKind::Template: return Template::Parse(bytes, assetPath);
            case AssetKind::Scriptable: return DecodeScriptable(bytes);
            case AssetKind::Audio: return DecodeAudio(assetPath, std::move(bytes), error);
            case AssetKind::Text:
            case AssetKind::Any: break;
        }
        return std::make_shared<TextAsset>(std::move(bytes));
    } catch (const JsonFieldError& e) {
        error = e.Describe(assetPath);
    } catch (const nlohmann::json::exception& e) {
        // Every reader checks shapes and ranges itself; this only keeps a
        // check that was forgotten from ending the game.
        error = assetPath + ": " + e.what();
    }
    return nullptr;
}

AssetPtr AssetStore::DecodeTexture(const std::string& assetPath, const std::string& bytes, std::string& error) const {
    std::string reason;
    std::shared_ptr<Texture> texture = Platform::Current().GetImageDecoder().Decode(bytes, assetPath, reason);
    if (!texture) {
        error = assetPath + ": not a readable image (" + reason + ")";
        return nullptr;
    }
    return std::make_shared<TextureAsset>(std::move(texture));
}

AssetPtr AssetStore::DecodeAudio(const std::string& assetPath, std::string bytes, std::string& error) const {
    std::string reason;
    std::shared_ptr<AudioClip> clip = AudioClip::FromBytes(std::move(bytes), reason);
    if (!clip) error = assetPath + ": " + reason;
    return clip;
}

AssetPtr AssetStore::DecodeAtlas(const std::string& assetPath, const std::string& bytes) {
    auto loadPage = [this](const std::string& pagePath) -> std::shared_ptr<const Texture> {
        auto page = Load<TextureAsset>(pagePath, AssetKind::Texture);
        return page ? page->GetTexture() : nullptr;
    };
    return SpriteAtlas::Parse(bytes, assetPath, loadPage);
}

AssetPtr AssetStore::DecodeScriptable(const std::string& bytes) const {
    const nlohmann::json document = JsonFields::ParseDocument(bytes);
    const JsonFields fields(document, "");
    const std::string type = fields.RequireString("type");
    const auto it = mScriptableTypes.find(type);
    if (it == mScriptableTypes.end()) fields.Fail("type", "unknown configuration type \"" + type + "\"");
    AssetPtr asset = it->second(fields);
    if (!asset) throw JsonFieldError("", "configuration of type \"" + type + "\" could not be built");
    return asset;
}

void AssetStore::LoadAsync(const std::string& assetPath, AssetKind kind, LoadCallback callback) {
    std::string error;
    AssetPtr asset = Load(assetPath, kind, &error);
    Scheduler::Main().Post([callback = std::move(callback), asset = std::move(asset), error = std::move(error)] {
        if (callback) callback(asset, error);
    });
}

std::string AssetStore::NamedTextPath(std::string_view name) {
    return std::string(NAMED_TEXT_FOLDER) + std::string(name) + std::string(NAMED_TEXT_EXTENSION);
}

std::shared_ptr<TextAsset> AssetStore::LoadTextByName(std::string_view name) {
    return Load<TextAsset>(NamedTextPath(name), AssetKind::Text);
}

void AssetStore::RegisterScriptableType(const std::string& typeName, ScriptableFactory factory) {
    mScriptableTypes[typeName] = std::move(factory);
}

bool AssetStore::HasScriptableType(std::string_view typeName) const {
    return mScriptableTypes.find(typeName) != mScriptableTypes.end();
}

bool AssetStore::IsCached(const std::string& assetPath, AssetKind kind) const {
    if (kind == AssetKind::Any) kind = KindFromExtension(assetPath);
    return mCache.count(CacheKey(assetPath, kind)) > 0;
}

void AssetStore::Release(const std::string& assetPath) {
    for (int kind = 0; kind <= static_cast<int>(AssetKind::Audio); ++kind) {
        mCache.erase(CacheKey(assetPath, static_cast<AssetKind>(kind)));
        mFailures.erase(CacheKey(assetPath, static_cast<AssetKind>(kind)));
    }
}

void AssetStore::ClearCache() {
    mCache.clear();
    mFailures.clear();
}

}  // namespace Engine
