/*
 * Registers "PoolObject" with the template registry through two callbacks, one that applies the
 * JSON fields to an object and one that checks them.
 */
#include "app/PoolObject.h"

#include "engine/GameObject.h"
#include "engine/TemplateRegistry.h"

namespace Orvane::Pool {

void PoolObject::RegisterTemplateComponent() {
    Engine::TemplateRegistry::RegisterComponent(
        "PoolObject",
        [](Engine::GameObject& object, const Engine::JsonFields& fields) {
            // A component already on the object is reused, and a missing key sets false.
            object.GetOrAddComponent<PoolObject>()->isRecycled = fields.GetBool("isRecycled", false);
        },
        [](const Engine::JsonFields& fields) {
            fields.RejectUnknownKeys({"type", "isRecycled"});
            fields.GetBool("isRecycled", false);
        });
}

}  // namespace Orvane::Pool
