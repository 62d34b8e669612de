#pragma once

#include <memory>

#include "engine/Asset.h"
#include "engine/Texture.h"

namespace Engine {

// A decoded picture (".png", or any file read as AssetKind::Texture).
class TextureAsset : public Asset {
public:
    explicit TextureAsset(std::shared_ptr<const Texture> texture) : mTexture(std::move(texture)) {}

    const std::shared_ptr<const Texture>& GetTexture() const { return mTexture; }

private:
    std::shared_ptr<const Texture> mTexture;
};

}  // namespace Engine
