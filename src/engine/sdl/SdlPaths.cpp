/*
 * Wraps SDL's base path, copying it into a filesystem path before freeing SDL's string.
 */
#include "engine/sdl/SdlPaths.h"

#include <SDL.h>

namespace Engine {

std::filesystem::path SdlPaths::ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace Engine
