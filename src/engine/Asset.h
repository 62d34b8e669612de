#pragma once

#include <memory>
#include <string>

namespace Engine {

// How a path is read. Any picks the kind from the extension: ".png" a
// texture, ".spriteatlas" a sprite atlas, ".prefab" a window template,
// ".asset" a typed configuration object, ".wav", ".mp3", ".ogg" and
// ".flac" a sound clip (its encoding told by content), anything else raw
// text/bytes.
// Naming a kind reads the file that way whatever its extension (a picture
// stored as ".bytes" can be read as a Texture).
enum class AssetKind { Any, Text, Texture, SpriteAtlas, Template, Scriptable, Audio };

// Something loaded from an asset path. Loaded assets are shared and
// immutable for their users, except configuration objects, which callers
// may edit in memory for the rest of the run.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& GetAssetPath() const { return mAssetPath; }
    void SetAssetPath(std::string path) { mAssetPath = std::move(path); }

protected:
    Asset() = default;

private:
    std::string mAssetPath;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace Engine
