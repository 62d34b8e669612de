/*
 * Turns asset paths into shared objects, kept by path and kind. Load looks in the cache, then
 * among the remembered failures, then takes a prefetched result or reads the file itself; Decode
 * picks the reader for the kind, and the outcome goes into the cache or the failures. Prefetch
 * files a future for each queued asset before its worker starts, so a Load that comes early waits
 * instead of reading the file again. The functions the worker runs are static and get the root as
 * a copy, which leaves the maps to the main thread.
 */
#include "engine/AssetStore.h"

#include "engine/AssetPath.h"
#include "engine/AudioClip.h"
#include "engine/ImageDecoder.h"
#include "engine/OrvaneLog.h"
#include "engine/Platform.h"
#include "engine/PngHeader.h"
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

AssetStore::~AssetStore() { DropPrefetches(); }

void AssetStore::SetRoot(std::filesystem::path root) {
    // Results under way come from the old root. They go before the root changes, or a later Load
    // could take one by its key.
    DropPrefetches();
    mRoot = std::move(root);
    mCache.clear();
    mFailures.clear();
}

std::optional<std::filesystem::path> AssetStore::ToFile(std::string_view assetPath) const {
    return AssetPath::ToFile(mRoot, assetPath);
}

// False for a refused path, a folder and a file that cannot be examined: given ec, is_regular_file
// reports an error as false instead of throwing.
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

// The number in front is the AssetKind value: a texture gets "2:Assets/a.png", the same file read
// as text "1:Assets/a.png", two separate entries. Load, Prefetch and IsCached resolve Any first,
// so Any and Texture share one entry for a ".png".
std::string AssetStore::CacheKey(const std::string& assetPath, AssetKind kind) {
    return std::to_string(static_cast<int>(kind)) + ":" + assetPath;
}

// Static, because the worker and a texture's reloadPixels call it without the store.
std::optional<std::string> AssetStore::ReadFile(const std::filesystem::path& root, const std::string& assetPath,
                                                std::string& error) {
    std::string reason;
    const auto file = AssetPath::ToFile(root, assetPath, &reason);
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
    std::optional<std::string> bytes;
    bool undecodable = false;
    if (const auto ahead = mPrefetched.find(key); ahead != mPrefetched.end()) {
        // get() blocks until the worker has finished this asset. The contents are moved out
        // because the worker's promise may keep the shared object alive; an unused target thus
        // goes when this block ends, on the main thread.
        Prefetched prefetched = std::move(*ahead->second.get());
        // Erased before any decoding, since an atlas re-enters Load for its page and may change
        // the map.
        mPrefetched.erase(ahead);
        asset = std::move(prefetched.decoded);
        bytes = std::move(prefetched.bytes);
        reason = std::move(prefetched.error);
        undecodable = prefetched.undecodable;
    } else {
        bytes = ReadFile(mRoot, assetPath, reason);
    }
    // A prefetched picture arrives decoded, or failed with its bytes gone, so it is not decoded
    // again here. Other kinds arrive as bytes.
    if (!asset && bytes) {
        asset = Decode(assetPath, kind, std::move(*bytes), reason);
        undecodable = !asset;
    }
    if (undecodable)
        OrvaneLog::LogError("AssetStore: ", reason);
    else if (!asset)
        OrvaneLog::Log("AssetStore: ", reason);
    if (error != nullptr) *error = reason;
    if (!asset) {
        // Stays until Release, ClearCache or SetRoot, even if the file turns up on the disk
        // meanwhile.
        mFailures.emplace(key, reason);
        return nullptr;
    }
    asset->SetAssetPath(assetPath);
    mCache.emplace(key, asset);
    return asset;
}

// A reader fails either by returning null with error filled or by throwing; both reach Load as
// null and a reason. Text leaves the switch for the TextAsset below it, and Load has resolved Any
// before calling.
AssetPtr AssetStore::Decode(const std::string& assetPath, AssetKind kind, std::string bytes, std::string& error) {
    try {
        switch (kind) {
            case AssetKind::Texture: return DecodeTexture(mRoot, assetPath, bytes, error);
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

AssetPtr AssetStore::DecodeTexture(const std::filesystem::path& root, const std::string& assetPath,
                                   const std::string& bytes, std::string& error) {
    std::string reason;
    std::shared_ptr<Texture> texture = Platform::Current().GetImageDecoder().Decode(bytes, assetPath, reason);
    if (!texture) {
        error = assetPath + ": not a readable image (" + reason + ")";
        return nullptr;
    }
    ReloadsFromFile(*texture, root, assetPath);
    return std::make_shared<TextureAsset>(std::move(texture));
}

AssetPtr AssetStore::DecodeTextureInto(const std::filesystem::path& root, const std::string& assetPath,
                                       const std::string& bytes, const PixelTarget& target, std::string& error) {
    if (!Platform::Current().GetImageDecoder().DecodeInto(bytes, assetPath, target, error)) return nullptr;
    // The pixels are in the backend's texture only, as if uploaded and let go.
    auto texture = std::make_shared<Texture>();
    texture->name = assetPath;
    texture->width = target.width;
    texture->height = target.height;
    texture->backendHandle = target.handle;
    ReloadsFromFile(*texture, root, assetPath);
    return std::make_shared<TextureAsset>(std::move(texture));
}

// The callback holds copies of root, path and size, so it works without the store and after
// SetRoot still reads from the root the picture came from. Width and height must be set before
// this call.
void AssetStore::ReloadsFromFile(Texture& texture, const std::filesystem::path& root, const std::string& assetPath) {
    // A renderer that has uploaded the picture lets these pixels go; they
    // come back from the file when another renderer needs them.
    texture.reloadPixels = [root, assetPath, width = texture.width, height = texture.height] {
        std::string ignored;
        const std::optional<std::string> again = ReadFile(root, assetPath, ignored);
        std::shared_ptr<Texture> decoded =
            again ? Platform::Current().GetImageDecoder().Decode(*again, assetPath, ignored) : nullptr;
        // A file that has changed from 64x64 to 128x64 since gives no pixels, because they would
        // not fit the size the texture was made with.
        if (!decoded || decoded->width != width || decoded->height != height) return std::vector<uint8_t>();
        return std::move(decoded->rgba);
    };
}

AssetPtr AssetStore::DecodeAudio(const std::string& assetPath, std::string bytes, std::string& error) const {
    std::string reason;
    std::shared_ptr<AudioClip> clip = AudioClip::FromBytes(std::move(bytes), reason);
    if (!clip) error = assetPath + ": " + reason;
    return clip;
}

// loadPage goes through Load, so it picks up a prefetched page, and two atlases naming one page
// share its texture. A page that fails to load reaches the parser as null.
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
    // Fail has to throw, since the next statement uses it. The failure is remembered like any
    // other, so a type must be registered before the first load that needs it.
    if (it == mScriptableTypes.end()) fields.Fail("type", "unknown configuration type \"" + type + "\"");
    AssetPtr asset = it->second(fields);
    // A factory may also fail by returning null; the throw sends that the same way to Load's error
    // as a bad field.
    if (!asset) throw JsonFieldError("", "configuration of type \"" + type + "\" could not be built");
    return asset;
}

void AssetStore::LoadAsync(const std::string& assetPath, AssetKind kind, LoadCallback callback) {
    std::string error;
    AssetPtr asset = Load(assetPath, kind, &error);
    // The load is done by now and only the callback waits. It holds its own reference, so a
    // Release in between does not take the asset away.
    Scheduler::Main().Soon([callback = std::move(callback), asset = std::move(asset), error = std::move(error)] {
        if (callback) callback(asset, error);
    });
}

// Runs on the worker and decodes only pictures. An atlas needs Load for its page and a
// configuration object needs the registered factories, both main-thread state, so these leave as
// bytes for Load to decode.
AssetStore::Prefetched AssetStore::ReadAhead(const std::filesystem::path& root, const std::string& assetPath,
                                             AssetKind kind, std::shared_ptr<PixelTarget> target) {
    Prefetched result;
    result.bytes = ReadFile(root, assetPath, result.error);
    if (kind != AssetKind::Texture || !result.bytes) {
        result.unusedTarget = std::move(target);
        return result;
    }
    if (target) {
        std::string ignored;  // the file is decoded once more the usual way, which says why it fails
        result.decoded = DecodeTextureInto(root, assetPath, *result.bytes, *target, ignored);
        if (!result.decoded) result.unusedTarget = std::move(target);
    }
    if (!result.decoded) result.decoded = DecodeTexture(root, assetPath, *result.bytes, result.error);
    result.undecodable = !result.decoded;
    // With the bytes gone, Load does not decode a failed picture again, and the file is not held
    // beside its pixels.
    result.bytes.reset();
    if (result.decoded) result.decoded->SetAssetPath(assetPath);
    return result;
}

void AssetStore::Prefetch(const std::vector<std::pair<std::string, AssetKind>>& assets) {
    std::vector<std::pair<std::string, AssetKind>> queued;
    auto queue = [&](const std::string& assetPath, AssetKind kind) {
        if (kind == AssetKind::Any) kind = KindFromExtension(assetPath);
        const std::string key = CacheKey(assetPath, kind);
        // Remembered failures are skipped too: Load would answer from mFailures and leave the
        // result untaken.
        if (mCache.count(key) > 0 || mFailures.count(key) > 0 || mPrefetched.count(key) > 0) return;
        for (const auto& [path, k] : queued)
            if (path == assetPath && k == kind) return;
        queued.emplace_back(assetPath, kind);
    };
    for (const auto& [assetPath, kind] : assets) {
        queue(assetPath, kind);
        const AssetKind resolved = kind == AssetKind::Any ? KindFromExtension(assetPath) : kind;
        if (resolved != AssetKind::SpriteAtlas) continue;
        // The index is small; its page is what takes the time.
        std::string ignored;
        // Read even when the atlas itself was skipped, because its page may still need loading. A
        // read error is left for Load to report.
        const std::optional<std::string> index = ReadFile(mRoot, assetPath, ignored);
        if (!index) continue;
        // With exceptions off, malformed JSON gives a discarded value, for which is_object is
        // false.
        const nlohmann::json document = nlohmann::json::parse(*index, nullptr, false);
        if (document.is_object() && document.contains("texture") && document["texture"].is_string())
            queue(SpriteAtlas::TexturePathFor(assetPath, document["texture"].get<std::string>()), AssetKind::Texture);
    }
    if (queued.empty()) return;

    auto promises = std::make_shared<std::vector<std::promise<std::shared_ptr<Prefetched>>>>(queued.size());
    auto targets = std::make_shared<std::vector<std::shared_ptr<PixelTarget>>>(queued.size());
    // Every future is in the map before the worker starts, so a Load right after this call finds
    // its asset and waits for it.
    for (size_t i = 0; i < queued.size(); ++i) {
        mPrefetched.emplace(CacheKey(queued[i].first, queued[i].second), (*promises)[i].get_future().share());
        (*targets)[i] = LendTargetFor(queued[i].first, queued[i].second);
    }
    // Each target moves into its result, so that it is given back on the
    // main thread, with the result, whatever the worker made of it.
    mWorkers.push_back(std::async(std::launch::async, [root = mRoot, queued, promises, targets] {
        // Results come in queue order: a Load of the third asset waits for the first two as well.
        for (size_t i = 0; i < queued.size(); ++i)
            (*promises)[i].set_value(std::make_shared<Prefetched>(
                ReadAhead(root, queued[i].first, queued[i].second, std::move((*targets)[i]))));
    }));
}

// Null means an ordinary decode into memory. The header alone gives the size to ask the maker for,
// before any pixel is decoded.
std::shared_ptr<PixelTarget> AssetStore::LendTargetFor(const std::string& assetPath, AssetKind kind) const {
    if (!mPixelTargets || kind != AssetKind::Texture) return nullptr;
    const std::optional<std::filesystem::path> file = ToFile(assetPath);
    const std::optional<PngHeader> header = file ? PngHeader::ReadFile(*file) : std::nullopt;
    if (!header || !header->IsPlainRgba()) return nullptr;
    return mPixelTargets(header->width, header->height);
}

void AssetStore::DropPrefetches() {
    // Dropping the finished workers first ends their hold on the promises, so clearing mPrefetched
    // then frees untaken results, lent targets included, on this thread.
    for (std::future<void>& worker : mWorkers) worker.wait();
    mWorkers.clear();
    mPrefetched.clear();
}

// A name such as "../x" passes here and is refused when Load turns the path into a file.
std::string AssetStore::NamedTextPath(std::string_view name) {
    return std::string(NAMED_TEXT_FOLDER) + std::string(name) + std::string(NAMED_TEXT_EXTENSION);
}

std::shared_ptr<TextAsset> AssetStore::LoadTextByName(std::string_view name) {
    return Load<TextAsset>(NamedTextPath(name), AssetKind::Text);
}

// A second registration of a name replaces the factory for later loads; objects already cached
// stay as they are.
void AssetStore::RegisterScriptableType(const std::string& typeName, ScriptableFactory factory) {
    mScriptableTypes[typeName] = std::move(factory);
}

bool AssetStore::HasScriptableType(std::string_view typeName) const {
    return mScriptableTypes.find(typeName) != mScriptableTypes.end();
}

// A prefetched asset does not count until a Load has taken it.
bool AssetStore::IsCached(const std::string& assetPath, AssetKind kind) const {
    if (kind == AssetKind::Any) kind = KindFromExtension(assetPath);
    return mCache.count(CacheKey(assetPath, kind)) > 0;
}

void AssetStore::Release(const std::string& assetPath) {
    // Audio must stay the last AssetKind, or the loop would miss the kinds after it. An atlas's
    // page has its own path and is not released with the atlas. The call waits if the worker is
    // not done with a prefetch of this path.
    for (int kind = 0; kind <= static_cast<int>(AssetKind::Audio); ++kind) {
        if (const auto ahead = mPrefetched.find(CacheKey(assetPath, static_cast<AssetKind>(kind)));
            ahead != mPrefetched.end()) {
            *ahead->second.get() = Prefetched{};  // what it holds goes now, here
            mPrefetched.erase(ahead);
        }
        mCache.erase(CacheKey(assetPath, static_cast<AssetKind>(kind)));
        mFailures.erase(CacheKey(assetPath, static_cast<AssetKind>(kind)));
    }
}

// Blocks until running prefetches finish; their untaken results are dropped.
void AssetStore::ClearCache() {
    DropPrefetches();
    mCache.clear();
    mFailures.clear();
}

}  // namespace Engine
