/*
 * Keeps one request handler for the whole program, with a counter that numbers each installation,
 * and passes atlas requests on to it.
 */
#include "engine/SpriteAtlasManager.h"

#include "engine/OrvaneLog.h"

namespace Engine {

namespace {

struct HandlerSlot {
    SpriteAtlasManager::RequestHandler handler;
    int token = 0;
};

HandlerSlot& Slot() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static HandlerSlot slot;
    return slot;
}

}  // namespace

int SpriteAtlasManager::SetHandler(RequestHandler handler) {
    HandlerSlot& slot = Slot();
    slot.handler = std::move(handler);
    return ++slot.token;
}

void SpriteAtlasManager::RemoveHandler(int token) {
    HandlerSlot& slot = Slot();
    // If A got token 1 and B then got 2, removing 1 leaves B installed.
    if (slot.token == token) slot.handler = nullptr;
}

bool SpriteAtlasManager::HasHandler() { return static_cast<bool>(Slot().handler); }

bool SpriteAtlasManager::RequestAtlas(const std::string& atlasName, AtlasCallback callback) {
    const RequestHandler handler = Slot().handler;  // a copy: the handler may replace itself
    if (!handler) {
        Orvane::OrvaneLog::LogWarning("SpriteAtlasManager: no handler for atlas ", atlasName);
        return false;
    }
    handler(atlasName, std::move(callback));
    return true;
}

}  // namespace Engine
