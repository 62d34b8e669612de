/*
 * Fits an object's rectangle to its image, leaving it unchanged without a sprite.
 */
#include "engine/Image.h"

#include "engine/GameObject.h"

namespace Engine {

void Image::SetNativeSize() {
    if (!sprite || GetGameObject() == nullptr) return;
    GetGameObject()->Rect().SetSize(sprite->NativeSize());
}

}  // namespace Engine
