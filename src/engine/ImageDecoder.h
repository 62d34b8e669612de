#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/PixelTarget.h"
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

    // Decodes into the target, whose size must be the picture's; false
    // with the reason in error (the target's content is undefined then).
    // This one decodes and copies; a decoder that can write the rows in
    // place does so.
    virtual bool DecodeInto(std::string_view bytes, const std::string& name, const PixelTarget& target,
                            std::string& error) const;
};

}  // namespace Engine
