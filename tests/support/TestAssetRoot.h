#pragma once

// A throw-away asset root for tests: a folder of its own (a TempDir),
// removed again when the fixture goes away. Files are written at
// their asset paths ("Assets/Game/GameRes/X" -> <root>/Game/GameRes/X).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Screenshot.h"
#include "support/TempDir.h"

namespace TestSupport {

struct AtlasRect {
    std::string name;
    int x, y, width, height;
};

class TestAssetRoot {
public:
    const std::filesystem::path& Path() const { return mFolder.GetPath(); }

    std::filesystem::path FileOf(std::string_view assetPath) const {
        constexpr std::string_view prefix = "Assets/";
        if (assetPath.substr(0, prefix.size()) != prefix) throw std::invalid_argument("not an asset path");
        return Path() / std::string(assetPath.substr(prefix.size()));
    }

    void Write(std::string_view assetPath, std::string_view content) const {
        const std::filesystem::path file = FileOf(assetPath);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // The store remembers what it found (and what it missed) per path.
        Engine::AssetStore::Main().Release(std::string(assetPath));
    }

    // A width x height PNG whose pixel (x, y) is 0xRRGGBBAA = pixel(x, y).
    template <typename PixelFn>
    void WritePng(std::string_view assetPath, int width, int height, PixelFn pixel) const {
        const std::filesystem::path file = FileOf(assetPath);
        std::filesystem::create_directories(file.parent_path());
        Engine::Texture picture;
        picture.width = width;
        picture.height = height;
        picture.rgba.resize(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t v = pixel(x, y);
                uint8_t* p = picture.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
                p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
            }
        }
        std::string error;
        if (!Engine::Screenshot::SavePng(picture, file, &error)) throw std::runtime_error(error);
        Engine::AssetStore::Main().Release(std::string(assetPath));
    }

    void WritePng(std::string_view assetPath, int width, int height) const {
        WritePng(assetPath, width, height, [](int, int) { return 0xFFFFFFFFu; });
    }

    // An atlas index beside a width x height page named after the atlas.
    void WriteAtlas(std::string_view atlasPath, int width, int height, const std::vector<AtlasRect>& rects) const {
        std::string path(atlasPath);
        const size_t slash = path.rfind('/');
        const size_t dot = path.rfind('.');
        const std::string stem = path.substr(slash + 1, dot - slash - 1);
        WritePng(path.substr(0, slash + 1) + stem + ".png", width, height);
        std::string json = "{\"texture\": \"" + stem + ".png\", \"sprites\": [";
        bool first = true;
        for (const AtlasRect& r : rects) {
            json += (first ? "" : ", ");
            json += "{\"name\": \"" + r.name + "\", \"x\": " + std::to_string(r.x) + ", \"y\": " +
                    std::to_string(r.y) + ", \"width\": " + std::to_string(r.width) +
                    ", \"height\": " + std::to_string(r.height) + "}";
            first = false;
        }
        Write(atlasPath, json + "]}");
    }

private:
    TempDir mFolder{"assets"};
};

}  // namespace TestSupport
