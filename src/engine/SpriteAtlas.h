#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Sprite.h"

namespace Engine {

// Named sprites cut from one texture page.
//
// The asset ("…/atlas_game.spriteatlas") is a JSON index naming its page:
//
//   {
//     "texture": "atlas_game.png",      // beside the index, or a full "Assets/..." path
//     "sprites": [
//       { "name": "tex_win_word_bg",
//         "x": 0, "y": 0, "width": 64, "height": 32,  // pixels, from the page's top-left corner
//         "pivot": [0.5, 0.5],                         // optional, relative to the rectangle
//         "border": [8, 8, 8, 8] }                     // optional nine-slice left, bottom, right, top
//     ]
//   }
//
// Every rectangle must lie inside the page and every name must be unique.
class SpriteAtlas : public Asset {
public:
    using TextureLoader = std::function<std::shared_ptr<const Texture>(const std::string& assetPath)>;

    SpriteAtlas() = default;

    // Builds the atlas from its index; loadTexture gives the page for its
    // asset path (null when it cannot). Throws JsonFieldError at the place
    // that is wrong.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view indexText, const std::string& indexPath,
                                              const TextureLoader& loadTexture);

    // The sprite of that name, or null. Looking up allocates nothing.
    SpritePtr GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return GetSprite(name) != nullptr; }
    size_t GetSpriteCount() const { return mSprites.size(); }
    std::vector<std::string> GetSpriteNames() const;
    const std::shared_ptr<const Texture>& GetTexture() const { return mTexture; }

    // Adds or replaces a sprite (atlases built in code, and the parser).
    void AddSprite(SpritePtr sprite);
    void SetTexture(std::shared_ptr<const Texture> texture) { mTexture = std::move(texture); }

    // The asset path of the page an index at indexPath names as texture.
    static std::string TexturePathFor(const std::string& indexPath, const std::string& texture);

private:
    std::shared_ptr<const Texture> mTexture;
    std::map<std::string, SpritePtr, std::less<>> mSprites;
};

}  // namespace Engine
