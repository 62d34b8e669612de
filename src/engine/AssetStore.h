#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/JsonFields.h"
#include "engine/PixelTarget.h"

namespace Engine {

class TextAsset;
struct Texture;

// Content by asset path. "Assets/Game/GameRes/X" is the file
// <root>/Game/GameRes/X; paths that would leave the root are refused.
//
// Loads are synchronous or asynchronous; an asynchronous load completes on
// the main thread once the caller has returned, in the same frame
// (Scheduler::Soon) and in the order asked: the file is read at once, or
// taken from a prefetch, which reads and decodes on a worker thread ahead
// of the asking. A caller never sees its callback run inside the call. Loaded assets stay cached
// by path and kind until released. A missing or refused asset gives null
// and a debug line; a malformed one gives null and a line naming the file
// and the place.
//
// Named text assets: a text asset known only by a name (the word lists,
// "WordDicEN5") is the file "Assets/Resources/<name>.txt", i.e.
// <root>/Resources/<name>.txt.
//
// Configuration objects (".asset"): a JSON object whose "type" names a
// type registered with RegisterScriptableType; the factory builds the
// object from the document.
//
// Main thread only (the prefetch worker is the store's own business).
class AssetStore {
public:
    using LoadCallback = std::function<void(AssetPtr asset, const std::string& error)>;
    // Builds a configuration object from its document; throws JsonFieldError for a bad field.
    using ScriptableFactory = std::function<AssetPtr(const JsonFields& document)>;

    static constexpr std::string_view NAMED_TEXT_FOLDER = "Assets/Resources/";
    static constexpr std::string_view NAMED_TEXT_EXTENSION = ".txt";
    // A larger file is refused as unreadable (the biggest asset, the music, is under 3 MB).
    static constexpr size_t MAX_ASSET_BYTES = 64 * 1024 * 1024;

    // The current world's store; it has no root until the program gives it
    // one (the game: --assets, else "assets" beside the executable).
    static AssetStore& Main();

    explicit AssetStore(std::filesystem::path root);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Also empties the cache: the same path may name other content now.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& GetRoot() const { return mRoot; }

    // The file of an asset path, or nothing when the path is refused.
    std::optional<std::filesystem::path> ToFile(std::string_view assetPath) const;
    bool Exists(std::string_view assetPath) const;

    // The asset, or null; *error (when given) says why.
    AssetPtr Load(const std::string& assetPath, AssetKind kind = AssetKind::Any, std::string* error = nullptr);

    // The asset when it is a T, else null.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& assetPath, AssetKind kind = AssetKind::Any) {
        return std::dynamic_pointer_cast<T>(Load(assetPath, kind));
    }

    // Calls callback after the call, in this frame, with the asset (null and the reason on failure).
    void LoadAsync(const std::string& assetPath, AssetKind kind, LoadCallback callback);

    // Reads these assets on a worker thread, ahead of their use, and decodes
    // the pictures among them there too (an atlas brings its page along):
    // the main thread goes on drawing meanwhile. A later load of one of them,
    // synchronous or not, takes the result, waiting for the worker when it
    // is not done yet, so what a load gives never depends on timing. Assets
    // cached or prefetched already are skipped.
    void Prefetch(const std::vector<std::pair<std::string, AssetKind>>& assets);

    // Where a prefetched picture is decoded to: the memory the maker lends
    // (the window's texture) when it lends some, so that the picture is
    // not held twice, decoded and uploaded, while it is first drawn. Only
    // 8-bit RGBA PNG files go there; the maker is asked on the main thread.
    void SetPixelTargets(PixelTargetMaker maker) { mPixelTargets = std::move(maker); }

    static std::string NamedTextPath(std::string_view name);
    std::shared_ptr<TextAsset> LoadTextByName(std::string_view name);

    void RegisterScriptableType(const std::string& typeName, ScriptableFactory factory);
    bool HasScriptableType(std::string_view typeName) const;

    bool IsCached(const std::string& assetPath, AssetKind kind = AssetKind::Any) const;
    // Forgets the cached asset of that path (every kind), or that it was
    // missing; holders keep theirs. A later load reads the file again.
    void Release(const std::string& assetPath);
    // Forgets every cached asset and every remembered miss.
    void ClearCache();

private:
    // What the worker made of one prefetched asset: its bytes, or for a
    // picture the decoded asset, or why neither.
    struct Prefetched {
        std::optional<std::string> bytes;
        AssetPtr decoded;
        std::string error;
        bool undecodable = false;  // read, but not a readable picture
        // A lent target the picture did not go into; it is given back on the main thread.
        std::shared_ptr<PixelTarget> unusedTarget;
    };

    static AssetKind KindFromExtension(std::string_view assetPath);
    static Prefetched ReadAhead(const std::filesystem::path& root, const std::string& assetPath, AssetKind kind,
                                std::shared_ptr<PixelTarget> target);
    std::shared_ptr<PixelTarget> LendTargetFor(const std::string& assetPath, AssetKind kind) const;
    // Waits for the worker and forgets whatever it made that nobody took.
    void DropPrefetches();
    static std::string CacheKey(const std::string& assetPath, AssetKind kind);

    static std::optional<std::string> ReadFile(const std::filesystem::path& root, const std::string& assetPath,
                                               std::string& error);
    static AssetPtr DecodeTexture(const std::filesystem::path& root, const std::string& assetPath,
                                  const std::string& bytes, std::string& error);
    static AssetPtr DecodeTextureInto(const std::filesystem::path& root, const std::string& assetPath,
                                      const std::string& bytes, const PixelTarget& target, std::string& error);
    static void ReloadsFromFile(Texture& texture, const std::filesystem::path& root, const std::string& assetPath);
    AssetPtr Decode(const std::string& assetPath, AssetKind kind, std::string bytes, std::string& error);
    AssetPtr DecodeAtlas(const std::string& assetPath, const std::string& bytes);
    AssetPtr DecodeAudio(const std::string& assetPath, std::string bytes, std::string& error) const;
    AssetPtr DecodeScriptable(const std::string& bytes) const;

    std::filesystem::path mRoot;
    std::unordered_map<std::string, AssetPtr> mCache;
    std::unordered_map<std::string, std::string> mFailures;  // cache key -> why it failed
    std::map<std::string, ScriptableFactory, std::less<>> mScriptableTypes;
    // Cache key -> the worker's result, which the main thread moves out when
    // it takes it (the worker's promise keeps the shared state alive).
    std::unordered_map<std::string, std::shared_future<std::shared_ptr<Prefetched>>> mPrefetched;
    std::vector<std::future<void>> mWorkers;
    PixelTargetMaker mPixelTargets;
};

}  // namespace Engine
