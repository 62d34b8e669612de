#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Orvane {

// What every scene-object singleton shares, whatever its class: the
// application's quit, which ends all of them, and the lookups that find or
// make the object a singleton lives on.
class MonoSingletonBase : public Engine::Component {
public:
    // The application is quitting: every scene-object singleton destroys its
    // object and forgets its instance, and Instance() answers null from now
    // on. The application's quit handling calls it once.
    static void ApplicationQuit();
    static bool IsApplicationQuitting();

    // Clears the quitting state so that singletons can be made again.
    // AppWorld calls it as a world ends, once the scene is gone.
    static void ResetForTests();

protected:
    MonoSingletonBase() = default;

    // Per-class actions the quit and the reset run, recorded by each
    // MonoSingleton<T> when it is first used.
    struct TypeHooks {
        void (*onApplicationQuit)();
        void (*reset)();
    };
    static void TrackType(TypeHooks hooks);

    // The object at an absolute path, building the parts that are missing;
    // null for an empty path.
    static Engine::GameObject* FindOrBuildPath(std::string_view path);

    // The class name without namespaces or template arguments.
    static std::string ShortTypeName(const std::type_info& type);
};

}  // namespace Orvane
