#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/PixelTarget.h"
#include "engine/Texture.h"

namespace Engine::RowByRowDecoding {

// What decoding a picture does whatever its format, given a reading of one
// picture (its header read) that offers Width(), Height() and ReadRows(rows),
// rows[y] being where row y's Width() * 4 bytes of RGBA go: a new texture
// filled whole, or a locked target's rows written in place.

inline std::vector<uint8_t*> RowsOf(uint8_t* pixels, int height, size_t pitch) {
    std::vector<uint8_t*> rows(static_cast<size_t>(height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + pitch * y;
    return rows;
}

template <typename Reading>
std::shared_ptr<Texture> IntoNewTexture(Reading& reading, const std::string& name) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = reading.Width();
    texture->height = reading.Height();
    const size_t rowBytes = static_cast<size_t>(texture->width) * 4;
    texture->rgba.resize(rowBytes * static_cast<size_t>(texture->height));
    std::vector<uint8_t*> rows = RowsOf(texture->rgba.data(), texture->height, rowBytes);
    if (!reading.ReadRows(rows.data())) return nullptr;
    return texture;
}

template <typename Reading>
bool IntoTarget(Reading& reading, const PixelTarget& target, std::string& error) {
    if (reading.Width() != target.width || reading.Height() != target.height) {
        error = "the picture is not the size of its target";
        return false;
    }
    std::vector<uint8_t*> rows = RowsOf(target.pixels, target.height, static_cast<size_t>(target.pitch));
    return reading.ReadRows(rows.data());
}

}  // namespace Engine::RowByRowDecoding
