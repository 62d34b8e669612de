#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace Engine {

class GameObject;

// Pictures of the scene, off screen. With a game window open they are
// drawn by its renderer into an off-screen target; without one (headless
// runs, tests) by a software renderer that needs no display. The game area
// is fitted into the picture as on a window of that size, and the rest is
// the background colour (Display).
class Screenshot {
public:
    Screenshot() = delete;

    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    // The whole scene as RGBA pixels (rows from the top); null with the
    // reason in error when it cannot be drawn.
    static std::shared_ptr<Texture> CapturePixels(int width, int height, std::string* error = nullptr);
    // Only object and what lies below it, over background (a share card).
    static std::shared_ptr<Texture> CaptureObject(const GameObject& object, int width, int height,
                                                  const Color& background, std::string* error = nullptr);

    // Renders the scene and writes it as a PNG file; false with the reason
    // in error when it fails.
    static bool Capture(const std::filesystem::path& path, int width = REFERENCE_WIDTH,
                        int height = REFERENCE_HEIGHT, std::string* error = nullptr);

    // Writes pixels as a PNG file.
    static bool SavePng(const Texture& pixels, const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace Engine
