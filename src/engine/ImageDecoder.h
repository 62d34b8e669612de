#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace Engine {

// Decodes encoded picture bytes (PNG) into RGBA pixels. The platform
// supplies the implementation (Platform::GetImageDecoder), so engine code
// never touches the image library directly.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // The decoded texture, or null with the reason in error.
    virtual std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name,
                                            std::string& error) const = 0;
};

}  // namespace Engine
