#pragma once

#include <filesystem>

namespace Engine {

// Folders the platform layer knows about.
class SdlPaths {
public:
    // The folder holding the running executable; empty when the platform
    // cannot tell (mobile builds read content from their own package).
    static std::filesystem::path ExecutableFolder();
};

}  // namespace Engine
