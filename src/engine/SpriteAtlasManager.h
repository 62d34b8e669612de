#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SpriteAtlas;

// Where the engine asks for a sprite atlas it knows only by name (an atlas
// referenced by a scene or template). The game installs a handler that
// finds the atlas and answers through the callback, now or later; with no
// handler the request is logged and left unanswered.
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using RequestHandler = std::function<void(const std::string& atlasName, AtlasCallback callback)>;

    // Replaces the handler; returns a token for RemoveHandler.
    static int SetHandler(RequestHandler handler);
    // Removes the handler only when it is still the one that token names,
    // so a handler being replaced cannot remove its successor.
    static void RemoveHandler(int token);
    static bool HasHandler();

    // True when a handler took the request.
    static bool RequestAtlas(const std::string& atlasName, AtlasCallback callback);
};

}  // namespace Engine
