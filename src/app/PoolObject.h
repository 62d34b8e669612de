#pragma once

#include "engine/Component.h"

namespace Orvane::Pool {

// Marks a pooled object; isRecycled is true while it waits in a pool, so
// a second return of the same object can be told apart and ignored.
// Templates may carry it as { "type": "PoolObject" }.
class PoolObject : public Engine::CloneableComponent<PoolObject> {
public:
    bool isRecycled = false;

    // Makes "PoolObject" known to window templates.
    static void RegisterTemplateComponent();
};

}  // namespace Orvane::Pool
